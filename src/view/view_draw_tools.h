// The pens, colours and clue font one drawing pass of the view uses.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QStaticText>
#include <vector>

#include "model/puzzle.h"

// Brightness of a clue colour: 2R + 4G + B. Numbers on colours of 896 and above are black.
constexpr int ClueBrightness(ColorRef c)
{
    return 2 * RedOf(c) + 4 * GreenOf(c) + BlueOf(c);
}
constexpr int CLUE_TEXT_BLACK_FROM = 896;

// Side of the light-grey mark in an undecided cell of the given size: the cell minus 3/8 of
// it on each side.
constexpr int UndecidedMarkSize(int cellSize)
{
    return cellSize - 2 * (3 * cellSize / 8);
}

class ViewDrawTools
{
public:
    // Colours are drawn with their exact RGB.
    ViewDrawTools(const Puzzle &puzzle, Extent cell);

    // The font of the clue numbers: as tall as a cell, half a cell wide per character.
    static QFont ClueFont(Extent cell);
    // The font for a number of `digits` digits in a cell: the clue font, condensed just enough
    // that the number keeps clear of its cell's lines (and so of its neighbours). Numbers of
    // one digit always get the clue font as it is.
    const QFont &NumberFont(int digits) const;
    // A clue number laid out once in its font (NumberFont of its digits), for fast drawing.
    const QStaticText &NumberText(int number) const;

    QPen darkPen; // every fifth grid line
    QPen lightPen; // the other grid lines
    QPen edgePen; // edges of the picture and of its areas
    QFont font;

    // Fill of colour index k, or null when k is not a registered colour.
    const QColor *ColorFill(int index) const;
    const QColor &UndecidedFill() const { return m_fills[0]; }

private:
    std::vector<QColor> m_fills; // 0: undecided mark, k + 1: colour k
    Extent m_cell;
    mutable std::vector<QFont> m_numberFonts; // index: digits - 1, filled on first use
};
