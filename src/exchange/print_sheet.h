// Sheets ready to hand out: the printed puzzle centred, its title above, the author and the
// copyright below, a legend of the named colours where there is room, and on request an answer
// sheet with the solved picture filled in.
#pragma once

#include <string>
#include <vector>

#include "exchange/print_layout.h"

struct SheetOptions
{
    // The page in layout units; 0 x 0 fits the sheet to what it holds (SVG and images).
    double pageWidth = 0;
    double pageHeight = 0;
    double margin = 0; // kept clear on every side of a page
    double cell = 24; // a cell's size, made smaller when the page is too small for it
    std::string solutionHeading; // put after the title on the answer sheet, e.g. "Solution"
};

// The puzzle's sheet; with `answer`, the answer sheet: the puzzle's decided cells filled in.
// A fitted sheet of a puzzle without credits and named colours is the printed puzzle alone.
PrintLayout LayoutSheet(const Puzzle &puzzle, const SheetOptions &options, bool answer = false);

// The one-line credit under the grid: "author · copyright", either alone, or "".
std::string CreditLine(const PuzzleMetadata &credits);
