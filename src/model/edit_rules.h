// What the user's edits do to a puzzle: filling cells or clue colours, storing a line's typed
// clue numbers, and replaying the records of the used colours dialog. Every rule leaves the
// puzzle alone and returns the change it makes, for the caller to apply (and keep for undo).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/color_op.h"
#include "model/puzzle.h"
#include "model/puzzle_change.h"

// An inclusive range of lines or slots; either end may be the larger.
struct IndexRange
{
    int first = 0;
    int last = 0;
};

// The cells of columns `xs` and rows `ys` get `code`: a registered colour, CELL_BLANK or
// CELL_UNDECIDED. Refused for a code that is none of these, since a colour that is not
// registered would make a file that cannot be read back. Cells outside the grid are skipped.
std::optional<PuzzleChange> FillCells(const Puzzle &puzzle, IndexRange xs, IndexRange ys, int code);

// Clues sit against the grid, so a slot is named by its distance from the grid: 1 is the clue
// next to it. The clues of the given columns (or rows) at the given distances get colour `code`;
// slots beyond a line's clues are empty and skipped. Refused for a code that is no registered
// colour.
std::optional<PuzzleChange> FillClues(
    const Puzzle &puzzle, bool columns, IndexRange lines, IndexRange distances, int code);

// The numbers typed for one line become its clue lengths (see StoreClueNumbers).
PuzzleChange StoreClueText(const Puzzle &puzzle, bool column, int index, std::string_view text);

// The colour records replayed in order. Deleting a colour makes its cells undecided and its
// clues colour 0, and renumbers the colours above it, names too; a name is cleaned to a valid
// colour name. Records with an index outside the list as it is at that point are skipped. The
// current colour follows its cells.
struct ColorOpsOutcome
{
    PuzzleChange change;
    int currentColor = 0;
};
ColorOpsOutcome ReplayColorOps(
    const Puzzle &puzzle, const std::vector<ColorOp> &ops, int currentColor);
