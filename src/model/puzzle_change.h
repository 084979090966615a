// One edit of a puzzle as the cells, clue lines and colour list it changes, each with its value
// before and after, so that it can be applied again or taken back.
#pragma once

#include <cstdint>
#include <vector>

#include "model/puzzle.h"

struct CellChange
{
    std::int32_t index = 0; // into Puzzle::cells
    std::int16_t before = CELL_UNDECIDED;
    std::int16_t after = CELL_UNDECIDED;

    friend bool operator==(const CellChange &, const CellChange &) = default;
};

struct LineChange
{
    std::int32_t line = 0; // into Puzzle::lines
    ClueLine before;
    ClueLine after;

    friend bool operator==(const LineChange &, const LineChange &) = default;
};

// Only what differs is listed; the puzzle's size never changes. Applying it to the puzzle it
// was made from gives the edited puzzle, reverting it there gives the original back.
struct PuzzleChange
{
    std::vector<CellChange> cells;
    std::vector<LineChange> lines;
    bool colorsChanged = false;
    std::vector<ColorRef> colorsBefore;
    std::vector<ColorRef> colorsAfter;
    bool metadataChanged = false;
    PuzzleMetadata metadataBefore;
    PuzzleMetadata metadataAfter;

    bool IsEmpty() const
    {
        return cells.empty() && lines.empty() && !colorsChanged && !metadataChanged;
    }

    friend bool operator==(const PuzzleChange &, const PuzzleChange &) = default;
};

// Writes the after values.
void ApplyChange(Puzzle &puzzle, const PuzzleChange &change);
// Writes the before values.
void RevertChange(Puzzle &puzzle, const PuzzleChange &change);
// What turns `before` into `after`; both must have the same width and height.
PuzzleChange ChangeBetween(const Puzzle &before, const Puzzle &after);
