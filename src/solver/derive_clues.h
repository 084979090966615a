// Reverse analysis: the clue lists a finished picture shows.
#pragma once

struct Puzzle;

// True when some cell of the grid is still undecided.
bool HasUndecidedCell(const Puzzle &puzzle);

// Replaces every column's and row's clues by the runs of colour its cells show. Cells, size
// and colours stay as they are. The grid must hold no undecided cell.
void DeriveClues(Puzzle &puzzle);
