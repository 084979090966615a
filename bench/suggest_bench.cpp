// The suggestion benchmark: ambiguous designs made from random pictures with fixed seeds,
// 20 x 20 to 50 x 50, 1 to 4 colours, every other one with a large blank area, filled to 60%
// and (from the ninth of a size on) to 50%. For each size
// it prints how often the goals `unique` and `lines` are reached, the changes needed (median,
// and as a share of the cells) and the time (median, slowest).
//   kelmora_suggest_bench [DESIGNS_PER_SIZE] [SIZE...]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/check_engine.h"
#include "solver/random_picture.h"
#include "solver/suggestion_engine.h"

namespace {

// Per design: no goal may take longer.
constexpr double kTimeLimitSeconds = 60;

struct Design
{
    Puzzle picture; // finished: every cell decided
    int colours = 1;
    bool blankArea = false;
};

// The picture of a random design, a quarter of it blank when `blankArea`.
Puzzle PictureOf(const RandomPictureShape &shape, bool blankArea)
{
    std::vector<std::int16_t> cells = RandomPicture(shape);
    if (blankArea) {
        for (int y = shape.height / 4; y < shape.height * 3 / 4; ++y) {
            for (int x = shape.width / 4; x < shape.width * 3 / 4; ++x)
                cells[static_cast<std::size_t>(x + y * shape.width)] = CELL_BLANK;
        }
    }
    Puzzle puzzle = PuzzleOfPicture(shape, cells);
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        StoreCellCode(puzzle.cells[cell], cells[cell]);
    return puzzle;
}

// The first `count` designs of the size whose check finds several solutions.
std::vector<Design> AmbiguousDesigns(int size, int count)
{
    std::vector<Design> designs;
    for (std::uint32_t seed = 1; static_cast<int>(designs.size()) < count && seed < 10000; ++seed) {
        Design design;
        const int index = static_cast<int>(designs.size());
        design.colours = 1 + index / 2 % 4;
        design.blankArea = index % 2 == 1;
        const int fill = index / 8 % 2 ? 50 : 60; // looser pictures are more ambiguous
        const RandomPictureShape shape { size, size, design.colours, fill,
            seed * 7919u + static_cast<std::uint32_t>(size) };
        design.picture = PictureOf(shape, design.blankArea);
        Puzzle clues = design.picture;
        for (std::int16_t &cell : clues.cells)
            cell = CELL_UNDECIDED;
        CheckOptions options;
        options.timeLimitSeconds = 10;
        if (CheckPuzzle(clues, options).verdict == CheckVerdict::Multiple)
            designs.push_back(std::move(design));
    }
    return designs;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct GoalFigures
{
    int reached = 0;
    int tried = 0;
    std::vector<double> changes; // of the designs that reached the goal
    std::vector<double> seconds; // of every design
};

SuggestionResult Suggest(const Design &design, SuggestGoal goal)
{
    SuggestOptions options;
    options.goal = goal;
    options.maxChanges = design.picture.width * design.picture.height / 10;
    options.timeLimitSeconds = kTimeLimitSeconds;
    return SuggestChanges(design.picture, options);
}

void Add(GoalFigures &figures, const SuggestionResult &result)
{
    ++figures.tried;
    figures.seconds.push_back(result.seconds);
    if (result.reached) {
        ++figures.reached;
        figures.changes.push_back(static_cast<double>(result.changes.size()));
    }
}

void PrintRow(int size, const char *goal, const GoalFigures &f)
{
    const double cells = static_cast<double>(size) * size;
    std::printf("%5d x %-3d %-7s %3d/%-3d %6.1f%%  %6.1f  %5.2f%%  %8.3f  %8.3f\n", size, size,
        goal, f.reached, f.tried, f.tried ? 100.0 * f.reached / f.tried : 0.0, Median(f.changes),
        100.0 * Median(f.changes) / cells, Median(f.seconds),
        f.seconds.empty() ? 0.0 : *std::max_element(f.seconds.begin(), f.seconds.end()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const int perSize = argc > 1 ? std::max(1, std::atoi(argv[1])) : 16;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::max(2, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = { 20, 30, 40, 50 };
    std::printf("%-11s %-7s %-7s %7s  %6s  %6s  %8s  %8s\n", "size", "goal", "reached", "share",
        "median", "cells", "median s", "slowest");
    std::printf("%-27s %16s %26s\n", "", "changes (reached)", "time (all)");
    for (const int size : sizes) {
        GoalFigures unique;
        GoalFigures lines; // over the designs `unique` reached
        for (const Design &design : AmbiguousDesigns(size, perSize)) {
            const SuggestionResult result = Suggest(design, SuggestGoal::Unique);
            Add(unique, result);
            if (result.reached)
                Add(lines, Suggest(design, SuggestGoal::Lines));
        }
        PrintRow(size, "unique", unique);
        PrintRow(size, "lines", lines);
    }
    return 0;
}
