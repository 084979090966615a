// A pair of arrow buttons that step the whole number in a buddy edit field.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// The buddy stays a free text field (its text is checked when the dialog closes); the arrows
// and the Up/Down keys in the buddy read its number, step it and write it back.
class CUpDownCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CUpDownCtrl(QWidget *parent = nullptr);

    // Takes the field the arrows work on, sits at its right edge and narrows it by its width.
    void SetBuddy(QLineEdit *pBuddy);
    // The up arrow moves towards nUpper, the down arrow towards nLower; either end may be the
    // smaller one, so a range of (100, 1) makes the up arrow lower the number.
    void SetRange(int nLower, int nUpper);
    // One step of the up arrow (nDelta 1) or the down arrow (-1), stopping at the range's ends.
    void Step(int nDelta);

    QToolButton *UpButton() const { return m_pUp; }
    QToolButton *DownButton() const { return m_pDown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_pBuddy = nullptr;
    QToolButton *m_pUp = nullptr;
    QToolButton *m_pDown = nullptr;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0; // used when the buddy holds no number
};
