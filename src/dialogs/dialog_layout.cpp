// Fixed placement of dialog controls in dialog units of the dialogs' common font.
#include "dialogs/dialog_layout.h"

#include <QDialog>
#include <QFontMetrics>
#include <QStringList>

QFont DialogFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
        QStringLiteral("IPAexGothic"), QStringLiteral("IPAGothic") });
    font.setPointSize(9);
    return font;
}

CDialogLayout::CDialogLayout(QDialog *pDialog, int cx, int cy)
{
    const QFont font = DialogFont();
    pDialog->setFont(font);
    const QFontMetrics fm(font);
    const int letters = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_nBaseX = (letters / 26 + 1) / 2;
    m_nBaseY = fm.height();
    const QRect client = ToPixels(0, 0, cx, cy);
    pDialog->setFixedSize(client.size());
}

QRect CDialogLayout::ToPixels(int x, int y, int cx, int cy) const
{
    const int left = x * m_nBaseX / 4;
    const int top = y * m_nBaseY / 8;
    const int right = (x + cx) * m_nBaseX / 4;
    const int bottom = (y + cy) * m_nBaseY / 8;
    return QRect(left, top, right - left, bottom - top);
}

void CDialogLayout::Place(QWidget *pWidget, int x, int y, int cx, int cy) const
{
    pWidget->setGeometry(ToPixels(x, y, cx, cy));
}
