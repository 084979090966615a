// Every solution of a small puzzle by trying each row arrangement against the columns: the
// reference the check and its SAT back end are measured against.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "grid_solves.h"
#include "model/puzzle.h"

// Every grid of row arrangements, counting those whose columns fit too (at most 2 kept).
struct BruteCount
{
    int count = 0;
    std::vector<std::vector<std::int16_t>> solutions;
};

inline BruteCount BruteForce(const Puzzle &puzzle)
{
    const int w = puzzle.width;
    const int h = puzzle.height;
    // Each row's arrangements that keep its givens.
    std::vector<std::vector<std::vector<std::int16_t>>> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const ClueLine &clues = puzzle.LineClues(false, y);
        std::vector<std::int16_t> line(static_cast<std::size_t>(w), CELL_BLANK);
        std::function<void(std::size_t, int)> place = [&](std::size_t j, int from) {
            if (j == clues.size()) {
                for (int x = 0; x < w; ++x) {
                    const int given = puzzle.Cell(x, y);
                    if (given != CELL_UNDECIDED && given != line[static_cast<std::size_t>(x)])
                        return;
                }
                rows[static_cast<std::size_t>(y)].push_back(line);
                return;
            }
            const int gap = j > 0 && clues[j - 1].color == clues[j].color ? 1 : 0;
            for (int s = from + gap; s + clues[j].length <= w; ++s) {
                std::fill_n(line.begin() + s, clues[j].length, clues[j].color);
                place(j + 1, s + clues[j].length);
                std::fill_n(line.begin() + s, clues[j].length, CELL_BLANK);
            }
        };
        place(0, 0);
    }
    BruteCount out;
    std::size_t product = 1;
    for (const auto &choices : rows)
        product *= std::max<std::size_t>(choices.size(), 1);
    if (product > 50000) {
        out.count = -1; // too many to list
        return out;
    }
    std::vector<std::int16_t> grid(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::function<void(int)> fill = [&](int y) {
        if (y == h) {
            if (Solves(puzzle, grid)) {
                ++out.count;
                if (out.solutions.size() < 2)
                    out.solutions.push_back(grid);
            }
            return;
        }
        for (const auto &row : rows[static_cast<std::size_t>(y)]) {
            std::copy(row.begin(), row.end(), grid.begin() + static_cast<std::ptrdiff_t>(y) * w);
            fill(y + 1);
        }
    };
    fill(0);
    return out;
}
