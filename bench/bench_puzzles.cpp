#include "bench_puzzles.h"

#include <algorithm>
#include <filesystem>

#include "model/puzzle_file_io.h"

std::vector<std::pair<std::string, Puzzle>> LoadSharedPuzzles()
{
    std::vector<std::pair<std::string, Puzzle>> puzzles;
    for (const auto &entry : std::filesystem::directory_iterator(KELMORA_PUZZLES_DIR)) {
        if (entry.path().extension() != ".kmr")
            continue;
        Puzzle puzzle;
        if (LoadPuzzleFile(entry.path().string(), puzzle) == LoadError::None)
            puzzles.emplace_back(entry.path().stem().string(), std::move(puzzle));
    }
    std::sort(puzzles.begin(), puzzles.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    return puzzles;
}

benchmark::internal::Benchmark *RegisterPuzzleBenchmark(
    const std::string &name, const Puzzle &puzzle, void (*run)(benchmark::State &, const Puzzle &))
{
    const Puzzle *p = &puzzle;
    return benchmark::RegisterBenchmark(
        name.c_str(), [p, run](benchmark::State &state) { run(state, *p); });
}
