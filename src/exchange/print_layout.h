// Where everything of an exported puzzle goes: one list of filled rectangles, lines and clue
// numbers in output units, drawn alike by the SVG writer and by the Qt painter of PNG and PDF.
#pragma once

#include <string>
#include <vector>

#include "model/puzzle.h"

struct LayoutRect
{
    double x, y, width, height;
    ColorRef fill;
};

struct LayoutLine
{
    double x1, y1, x2, y2;
    ColorRef color;
    double width;
};

// A clue number, centred in its box. It is never drawn wider than `maxWidth`: a renderer whose
// text comes out wider condenses it horizontally to that width.
struct LayoutText
{
    double x, y, width, height; // the box
    double fontSize;
    double maxWidth;
    ColorRef color;
    std::string text;
};

struct PrintLayout
{
    double width = 0;
    double height = 0;
    double cell = 0; // the size of a grid cell, where the layout holds a grid
    ColorRef background = MakeColorRef(255, 255, 255);
    // Drawn in this order: rectangles, lines, texts.
    std::vector<LayoutRect> rects;
    std::vector<LayoutLine> lines;
    std::vector<LayoutText> texts;
};

// The puzzle as printed: the corner block, the clue numbers of every column and row (coloured
// cells for coloured clues) and an empty grid, `cell` units a cell; with `filled`, the grid
// shows the puzzle's decided colour cells. Clue cells of very light colours get a frame so
// that they stand apart from the plain ones.
PrintLayout LayoutPrintedPuzzle(const Puzzle &puzzle, double cell, bool filled = false);
// The picture alone: one `cell`-sized square per decided colour cell on white; blank and
// undecided cells stay white.
PrintLayout LayoutPicture(const Puzzle &puzzle, double cell);

// The clue text colour on a clue cell of `fill`: black on light colours, white on dark ones.
ColorRef ClueTextColor(ColorRef fill);
// Colours too close to white paper to be seen as a fill (every channel at least 0xE0).
bool IsNearWhite(ColorRef color);
// The mid-grey frame drawn `inset` inside a square of `size` at (x, y).
std::vector<LayoutLine> CellFrame(double x, double y, double size, double inset);
// The share of the font size a digit takes at most in the usual sans-serif faces.
constexpr double DIGIT_WIDTH_EM = 0.64;
// The width a renderer without font metrics allows for `text` (UTF-8): a digit's width for
// every narrow character, a whole em for the wide ones of East Asian scripts.
double EstimatedTextWidth(const std::string &text, double fontSize);
