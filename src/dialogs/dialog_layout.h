// Fixed placement of dialog controls in dialog units of the dialogs' common font.
#pragma once

#include <QFont>
#include <QRect>

class QDialog;
class QWidget;

// "ＭＳ Ｐゴシック" 9 points, falling back to the installed Japanese gothic fonts.
QFont DialogFont();

// Dialog units are quarters of the font's average character width horizontally and eighths
// of its height vertically, so the layout grows with the font.
class CDialogLayout
{
public:
    // Gives the dialog the common font and a fixed client size of cx × cy dialog units.
    CDialogLayout(QDialog *pDialog, int cx, int cy);

    QRect ToPixels(int x, int y, int cx, int cy) const;
    void Place(QWidget *pWidget, int x, int y, int cx, int cy) const;

private:
    int m_nBaseX = 0;
    int m_nBaseY = 0;
};
