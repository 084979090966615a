// Sheets ready to hand out: the printed puzzle centred, its title above, the author and the
// copyright below, a legend of the named colours where there is room, and on request an answer
// sheet with the solved picture filled in.
#pragma once

#include <string>
#include <vector>

#include "exchange/print_layout.h"

// The label under the title of an answer sheet where no language is chosen (the command-line
// tool's exports).
constexpr const char *ANSWER_LABEL = "Answer";

struct SheetOptions
{
    // The page in layout units; 0 x 0 fits the sheet to what it holds (SVG and images).
    double pageWidth = 0;
    double pageHeight = 0;
    double margin = 0; // kept clear on every side of a page
    // A cell's size, made smaller when the page is too small for it; the title and the credit
    // line are measured in it too.
    double cell = 24;
    // On a page, a small puzzle's cells grow up to this size to fill it; at most `cell` keeps
    // them at `cell`.
    double largestCell = 0;
    std::string answerLabel = ANSWER_LABEL; // under the title of the answer sheet
};

// The puzzle's sheet; with `answer`, the answer sheet: the puzzle's decided cells filled in.
// A fitted sheet of a puzzle without credits and named colours is the printed puzzle alone.
PrintLayout LayoutSheet(const Puzzle &puzzle, const SheetOptions &options, bool answer = false);

// Paper, in millimetres: a 10 mm margin unless the paper is too small to keep one, 3 mm a
// cell, grown up to 7 mm for a small puzzle.
SheetOptions PaperSheetOptions(double widthMm, double heightMm);
// Cells smaller than this (in millimetres) are hard to read and to fill in by hand.
constexpr double PAPER_SMALL_CELL_MM = 2.5;

// Whether the sheet goes on the page turned sideways: when its cells come out larger so, or,
// as large either way, when the printed puzzle is wider than high. `portrait` gives the page
// upright (width at most height).
bool SheetWantsLandscape(const Puzzle &puzzle, const SheetOptions &portrait);

// The one-line credit under the grid: "author · copyright", either alone, or "".
std::string CreditLine(const PuzzleMetadata &credits);
