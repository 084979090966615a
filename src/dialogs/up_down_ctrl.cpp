// A pair of arrow buttons that step the whole number in a buddy edit field.
#include "dialogs/up_down_ctrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

CUpDownCtrl::CUpDownCtrl(QWidget *parent)
    : QWidget(parent)
{
    auto makeArrow = [this](Qt::ArrowType arrow, int nDelta) {
        auto *pButton = new QToolButton(this);
        pButton->setArrowType(arrow);
        pButton->setAutoRepeat(true);
        pButton->setFocusPolicy(Qt::NoFocus);
        connect(pButton, &QToolButton::clicked, this, [this, nDelta] { Step(nDelta); });
        return pButton;
    };
    m_pUp = makeArrow(Qt::UpArrow, 1);
    m_pDown = makeArrow(Qt::DownArrow, -1);
}

void CUpDownCtrl::SetBuddy(QLineEdit *pBuddy)
{
    if (m_pBuddy)
        m_pBuddy->removeEventFilter(this);
    m_pBuddy = pBuddy;
    m_pBuddy->installEventFilter(this);
    QRect field = m_pBuddy->geometry();
    field.setWidth(std::max(1, field.width() - width()));
    m_pBuddy->setGeometry(field);
    move(field.right() + 1, field.top());
    resize(width(), field.height());
}

void CUpDownCtrl::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
}

void CUpDownCtrl::Step(int nDelta)
{
    const int lo = std::min(m_nLower, m_nUpper);
    const int hi = std::max(m_nLower, m_nUpper);
    if (m_pBuddy) {
        bool ok = false;
        const int value = m_pBuddy->text().trimmed().toInt(&ok);
        if (ok)
            m_nPos = value;
    }
    const int direction = m_nUpper >= m_nLower ? 1 : -1;
    m_nPos = std::clamp(m_nPos, lo, hi);
    m_nPos = std::clamp(m_nPos + direction * nDelta, lo, hi);
    if (m_pBuddy) {
        m_pBuddy->setText(QString::number(m_nPos));
        m_pBuddy->selectAll();
    }
}

bool CUpDownCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pBuddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CUpDownCtrl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    m_pUp->setGeometry(0, 0, width(), half);
    m_pDown->setGeometry(0, half, width(), height() - half);
}
