// The dialog that registers a puzzle's colours: add, delete, change and name, recorded as
// ColorOps.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "dialogs/color_list_box.h"
#include "model/color_op.h"

class QLineEdit;
class QPushButton;
class CUserPrompts;

// One line of the list.
struct ColorEntry
{
    ColorRef color = 0;
    bool inUse = false; // deleting it asks one more question
    std::string name = {}; // shown on the colour bar and in printed legends
};

// The caller fills m_entries (marking the registered colours inUse) and runs exec(). The
// dialog changes nothing outside itself: after QDialog::Accepted the caller replays m_ops in
// order. OK is disabled while a deletion has emptied the list, so an empty list is confirmed
// only if the dialog was opened with one. Its questions and warnings go through the given
// prompts.
class CUsedColorsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CUsedColorsDlg(CUserPrompts &prompts, QWidget *parent = nullptr);

    CColorListBox m_listColors;
    std::vector<ColorEntry> m_entries; // in step with the list's items
    std::vector<ColorOp> m_ops; // only grows

    void OnAddColor();
    void OnDeleteColor();
    void OnChangeColor();
    void OnSelChangeColors();
    void OnNameEdited(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInitDialog();
    bool IsRegistered(ColorRef color, int nExcept) const;

    CUserPrompts &m_prompts;
    QPushButton *m_pOk = nullptr;
    QPushButton *m_pDelete = nullptr;
    QPushButton *m_pChange = nullptr;
    QLineEdit *m_pName = nullptr;
};
