// The dialog that asks for the width and height of a new empty puzzle.
#pragma once

#include <QDialog>

class QLineEdit;
class CUpDownCtrl;
class CUserPrompts;

// The caller sets m_nWidth and m_nHeight, runs exec() and reads both after QDialog::Accepted.
// OK checks the height, then the width, to be whole numbers in 1..100; a failing field is
// explained in a message box through the given prompts, gets the focus and the dialog stays
// open. Cancel leaves both members as the caller set them.
class CNewSizeDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int SIZE_SMALLEST = 1;
    static constexpr int SIZE_LARGEST = 100;

    explicit CNewSizeDlg(CUserPrompts &prompts, QWidget *parent = nullptr);

    int m_nHeight = 0; // number of rows
    int m_nWidth = 0; // number of columns

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInitDialog();

    CUserPrompts &m_prompts;
    QLineEdit *m_pWidth = nullptr;
    QLineEdit *m_pHeight = nullptr;
    CUpDownCtrl *m_pWidthSpin = nullptr;
    CUpDownCtrl *m_pHeightSpin = nullptr;
};
