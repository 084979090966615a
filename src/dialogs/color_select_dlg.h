// The dialog in which the user picks the colour (or cell state) to fill the selection with.
#pragma once

#include <QDialog>
#include <vector>

#include "dialogs/color_list_box.h"

// The caller fills m_colors (for the grid the two markers come first), may set m_nSel, and
// runs exec(). After QDialog::Accepted, m_nSel is the index of the chosen entry of m_colors,
// or -1 if none is selected. A double-click does not close it.
class CColorSelectDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CColorSelectDlg(QWidget *parent = nullptr);

    CColorListBox m_listColors;
    int m_nSel = 0;
    std::vector<ColorRef> m_colors;

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInitDialog();
};
