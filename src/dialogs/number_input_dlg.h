// The clue number entry dialog for one column or row, with buttons to walk to its neighbours.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// exec() returns QDialog::Accepted for "終了(&E)", QDialog::Rejected for Cancel, IDC_PREV_LINE
// (6) or IDC_NEXT_LINE (7) for the line buttons. After all but Cancel m_strNumbers holds the
// field's text; the dialog neither builds nor parses the numbers. The caller sets every member
// before each run; one object may be run many times.
class CNumberInputDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CNumberInputDlg(QWidget *parent = nullptr);

    QString m_strNumbers; // the clue lengths as text
    bool m_bColumn = true; // the line is a column (else a row)
    bool m_bPrevEnabled = true; // the previous-line button is usable
    bool m_bNextEnabled = true; // the next-line button is usable
    int m_nLine = 0; // index of the line, 0-based (shown plus 1)
    int m_nFirstDigit = -1; // a digit 0..9 typed to open the dialog, or -1

    // Walking without closing the dialog. When set, the line buttons first move the field's
    // text into m_strNumbers and then call this with IDC_PREV_LINE or IDC_NEXT_LINE. The owner
    // stores the numbers of the line shown, moves to the neighbouring line, frames it, sets the
    // members for the new line and returns true; the dialog then shows that line and stays
    // open. Returning false, or leaving this empty, ends the dialog with the button's id, and
    // the owner runs it again for the neighbouring line.
    std::function<bool(int nButton)> m_onWalk;

    void accept() override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInitDialog();
    void OnLineButton(int nButton);
    void FocusField();

    QLabel *m_pLabel = nullptr;
    QLineEdit *m_pEdit = nullptr;
    QPushButton *m_pPrev = nullptr;
    QPushButton *m_pNext = nullptr;
};
