// The shared test puzzles the benchmarks run on, and one benchmark a puzzle.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "model/puzzle.h"

// Every readable ".kmr" of the test puzzles, by file name without the extension, sorted.
std::vector<std::pair<std::string, Puzzle>> LoadSharedPuzzles();

// Registers `run` on `puzzle` under `name`; the puzzle must outlive the benchmark program.
benchmark::internal::Benchmark *RegisterPuzzleBenchmark(
    const std::string &name, const Puzzle &puzzle, void (*run)(benchmark::State &, const Puzzle &));
