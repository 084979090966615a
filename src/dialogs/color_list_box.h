// A list of colours, each drawn as a swatch with its "R, G, B" values or a cell state's name.
#pragma once

#include <QListWidget>

#include "model/puzzle.h"

// Item data that stands for a cell state rather than a colour. Both carry the flag byte 0x02,
// which a registered colour never has, so a registered grey or white stays a colour.
constexpr ColorRef COLORREF_UNDECIDED = 0x02808080;
constexpr ColorRef COLORREF_BLANK = 0x02FFFFFF;

// Each item holds only its colour reference (item data); the text is drawn from it. One item
// at most is selected; CurSel() is -1 when none is.
class CColorListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CColorListBox(QWidget *parent = nullptr);

    int AddItem(ColorRef color); // returns the new item's index
    void DeleteItem(int index); // the list has no selection afterwards
    ColorRef ItemData(int index) const;
    void SetItemData(int index, ColorRef color);
    int CurSel() const;
    void SetCurSel(int index); // -1 or an index outside the list clears the selection

    // "未確定", "空白", or red, green and blue as "%d, %d, %d".
    static QString ItemText(ColorRef color);
    // What the swatch is filled with: white for both markers, else the colour itself.
    QColor SwatchColor(ColorRef color) const;
};
