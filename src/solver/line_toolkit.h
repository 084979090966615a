// The line toolkit: reading and writing a column or row, clue arithmetic, arrangements
// (placements) of a line's clues in lexicographic order, and cell-wise combinators.
#pragma once

#include <cstdint>
#include <vector>

#include "model/puzzle.h"

// The cell codes of one line in line order (top to bottom, left to right).
using LineCells = std::vector<std::int32_t>;

// One arrangement of n clues: shifts[j] free cells lie before clue j, with
// 0 <= shifts[0] <= ... <= shifts[n-1] <= slack. Clue j starts at
// (lengths of clues 0..j-1) + (NeedsGap for clues 0..j) + shifts[j].
struct Placement
{
    std::int32_t slack = 0;
    std::vector<std::int32_t> shifts;

    // n shifts, all 0 (first arrangement) when fromLeft, all slack (last) otherwise.
    void Reset(int count, int newSlack, bool fromLeft);
    // Lexicographic successor / predecessor; false (and unchanged) at the last / first.
    bool Next();
    bool Prev();
};

// First non-zero a.shifts[i] - b.shifts[i], or 0 when equal (same clue count).
int ComparePlacements(const Placement &a, const Placement &b);

// Length of a column (isColumn) or row of the puzzle.
inline int LineLength(const Puzzle &puzzle, bool isColumn)
{
    return isColumn ? puzzle.height : puzzle.width;
}

// 1 when clue j must be kept apart from clue j-1 by a blank (same colour), else 0.
int NeedsGap(const ClueLine &clues, int j);
// Fewest cells the clues fit into.
int MinLength(const ClueLine &clues);

// The line's cells, sign-extended; out is resized to the line's length.
void ReadLine(bool isColumn, int index, const Puzzle &puzzle, LineCells &out);
// Stores every entry back into the line's cells.
void WriteLine(const LineCells &cells, bool isColumn, int index, Puzzle &puzzle);

// Paints the arrangement: out becomes MinLength + slack cells, blank except the clue blocks.
void RenderPlacement(const ClueLine &clues, const Placement &placement, LineCells &out);

// left and right are the renderings of the first and last arrangement of the same clues.
// Clears (to undecided) every position of left that does not lie in the same block or the
// same blank stretch in both. Returns the number of positions cleared.
int OverlapExtremes(LineCells &left, const LineCells &right);
// Copies source into the undecided cells where source is decided; returns cells filled.
int FillUndecided(LineCells &cells, const LineCells &source);
// True when candidate and cells agree wherever both are decided.
bool IsCompatible(const LineCells &candidate, const LineCells &cells);
// Clears (to undecided) the decided positions of common that differ from candidate;
// returns positions cleared.
int IntersectInto(LineCells &common, const LineCells &candidate);
// Fills the undecided cells where common is decided, marking them in changed (0/1 per
// position); returns cells filled.
int ApplyCommon(LineCells &cells, const LineCells &common, std::vector<std::int32_t> &changed);

// The clue list the cells show: maximal single-colour runs, undecided cells skipped.
void RunsOf(const LineCells &cells, ClueLine &out);
bool SameClues(const ClueLine &a, const ClueLine &b);
int CountCells(const LineCells &cells, int value);
