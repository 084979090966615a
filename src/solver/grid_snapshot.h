// A copy of a puzzle's grid (size and cells) to return to after a trial.
#pragma once

#include <cstdint>
#include <vector>

struct Puzzle;

struct GridSnapshot
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::int16_t> cells;

    // Copies the grid of `puzzle`, reusing this snapshot's buffer.
    void Take(const Puzzle &puzzle);
    // Writes the grid back. Clue lines and colours are left alone: solving never changes them.
    void RestoreTo(Puzzle &puzzle) const;
};
