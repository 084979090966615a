// The fixed 125-colour palette of the main frame, over the model's table (five levels per
// channel): the levels of the colour editor's sliders. The screen draws every colour with its
// exact RGB, so a colour read from a file or a picture shows as it is.
#pragma once

#include <QColor>

#include "model/palette_colors.h"
#include "model/puzzle.h"

class CColorPalette
{
public:
    static constexpr int ENTRY_COUNT = PALETTE_ENTRY_COUNT;

    // Channel value of level k (0..4): 0, 64, 128, 192, 255.
    static int Level(int k) { return PaletteLevel(k); }
    // Entry i: red = level(i mod 5), green = level(i / 5 mod 5), blue = level(i / 25).
    ColorRef Entry(int i) const { return PaletteEntry(i); }
    // Index of the entry closest to the colour (squared RGB distance, lowest index on ties).
    int NearestIndex(ColorRef color) const { return NearestPaletteIndex(color); }
};

// The colour as the screen shows it.
inline QColor ToQColor(ColorRef c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
