// A second solution for the price of a glance: four cells at the corners of a rectangle whose
// values trade places along both its rows and both its columns without changing any run, so
// every clue still holds. Many puzzles with several solutions have such a swap, and finding
// one saves the SAT back end its longest step, the search for a solution next to the first.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/domain_grid.h"

// A solution that differs from `solution` (row-major cell codes, a solution within the grid's
// sets) by one such swap within the grid's sets, the first by rows; none when there is none.
// The runs of the solution stand for the clues.
std::optional<std::vector<std::int16_t>> FindSwappedSolution(
    const DomainGrid &grid, const std::vector<std::int16_t> &solution);
