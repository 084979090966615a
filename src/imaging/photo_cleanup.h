// Tidying a photograph's cells: its colours smoothed within regions before they are reduced,
// and the regions too small to draw merged into their surroundings after.
#pragma once

#include <vector>

#include "model/puzzle.h"

// Smooths the cells' colours (row by row, `size` of them) while keeping the edges between
// regions, so that noise does not split a surface into speckles of several colours.
void SmoothCellColors(std::vector<ColorRef> &colors, Extent size);

// Every region (cells of one value joined side to side) of fewer than `minCells` cells takes
// the value that borders it most; the blank, any negative value, counts as a value too.
// Regions are visited value by value, in ascending order, until none is left to merge.
void MergeSmallRegions(std::vector<int> &cells, Extent size, int minCells);
