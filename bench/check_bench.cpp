// Uniqueness check timings, with the time of each stage: per shared puzzle, over random colour
// puzzles made from random pictures, the colour families of half-filled pictures, on the hardest
// puzzles of the collection (the SAT back end's work), and the line engine alone on long lines with
// many clues.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench_puzzles.h"
#include "exchange/puzzle_exchange.h"
#include "solver/check_engine.h"
#include "solver/line_domain.h"
#include "solver/line_engine.h"
#include "solver/random_picture.h"

namespace {

// Half-filled random pictures of 50 x 50 and more can take the search very long, so no
// benchmark runs unbounded: a check that times out shows verdict 4.
void CheckWith(benchmark::State &state, const Puzzle &puzzle, CheckEngineChoice choice)
{
    CheckEngine engine;
    CheckOptions options;
    options.timeLimitSeconds = 10;
    options.engine = choice;
    CheckResult r;
    for (auto _ : state)
        r = engine.Run(puzzle, options);
    state.counters["verdict"] = static_cast<double>(r.verdict);
    state.counters["grade"] = static_cast<double>(r.grade);
    state.counters["lines"] = static_cast<double>(r.counts.lines);
    state.counters["probes"] = static_cast<double>(r.counts.probes);
    state.counters["guesses"] = static_cast<double>(r.counts.guesses);
    state.counters["backtracks"] = static_cast<double>(r.counts.backtracks);
    state.counters["conflicts"] = static_cast<double>(r.counts.conflicts);
    // Where the last run's time went, in milliseconds.
    state.counters["lines_ms"] = r.stageSeconds.lines * 1000;
    state.counters["probing_ms"] = r.stageSeconds.probing * 1000;
    state.counters["search_ms"] = r.stageSeconds.search * 1000;
    state.counters["sat_ms"] = r.stageSeconds.sat * 1000;
}

// The engine's own choice, as kelmora-cli check makes it.
void Check(benchmark::State &state, const Puzzle &puzzle)
{
    CheckWith(state, puzzle, CheckEngineChoice::Auto);
}

// Straight to the SAT back end after probing, for comparison.
void CheckSat(benchmark::State &state, const Puzzle &puzzle)
{
    CheckWith(state, puzzle, CheckEngineChoice::Sat);
}

// The search alone, as before the SAT back end, for comparison.
void CheckSearch(benchmark::State &state, const Puzzle &puzzle)
{
    CheckWith(state, puzzle, CheckEngineChoice::Search);
}

// How late the back end honours a time limit of state.range(0) ms on a puzzle it cannot settle
// by then. CaDiCaL looks at its terminate callback between its steps only, some of them long on
// a large formula, and the solver takes a while to free: the caller must not wait for either.
void CheckSatLateness(benchmark::State &state, const Puzzle &puzzle)
{
    CheckEngine engine;
    CheckOptions options;
    options.timeLimitSeconds = static_cast<double>(state.range(0)) / 1000;
    options.engine = CheckEngineChoice::Sat;
    double latest = 0;
    double total = 0;
    CheckResult r;
    for (auto _ : state) {
        r = engine.Run(puzzle, options);
        const double late = (r.seconds - options.timeLimitSeconds) * 1000;
        latest = std::max(latest, late);
        total += late;
    }
    state.counters["verdict"] = static_cast<double>(r.verdict);
    state.counters["late_ms"] = total / static_cast<double>(state.iterations());
    state.counters["latest_ms"] = latest;
}

// Lines of `length` cells, a third of them decided, with the clues of a random picture line:
// solved one after the other, reported as lines per second.
void LineEngineAlone(benchmark::State &state)
{
    const int length = static_cast<int>(state.range(0));
    const int colours = static_cast<int>(state.range(1));
    constexpr int kLines = 64;
    std::mt19937 rng(42);
    std::vector<ClueLine> clues(kLines);
    std::vector<std::vector<std::uint64_t>> cells(kLines);
    for (int k = 0; k < kLines; ++k) {
        RandomPictureShape shape { length, 1, colours, 60, static_cast<std::uint32_t>(rng()) };
        const std::vector<std::int16_t> picture = RandomPicture(shape);
        const Puzzle line = PuzzleOfPicture(shape, picture);
        clues[static_cast<std::size_t>(k)] = line.LineClues(false, 0);
        auto &bits = cells[static_cast<std::size_t>(k)];
        bits.assign(static_cast<std::size_t>(length), (std::uint64_t { 2 } << colours) - 1);
        for (int p = 0; p < length; ++p) {
            if (rng() % 3 == 0)
                bits[static_cast<std::size_t>(p)]
                    = DomainBit(DomainValueOf(picture[static_cast<std::size_t>(p)]));
        }
    }
    LineEngine<LineReach> engine;
    std::uint64_t kept = 0;
    for (auto _ : state) {
        for (int k = 0; k < kLines; ++k) {
            const WordLineDomain domain { cells[static_cast<std::size_t>(k)].data(), length };
            engine.Solve(clues[static_cast<std::size_t>(k)], domain);
            engine.Collect(
                [&](int, std::uint64_t) { ++kept; }, [&](int, int, std::uint64_t) { ++kept; });
        }
    }
    benchmark::DoNotOptimize(kept);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLines);
    state.counters["clues"] = static_cast<double>(clues[0].size());
}

// Registered before the benchmark program's main runs.
const bool kRegistered = [] {
    static const auto shared = LoadSharedPuzzles();
    for (const auto &[name, puzzle] : shared)
        RegisterPuzzleBenchmark("Check/" + name, puzzle, Check)->Unit(benchmark::kMillisecond);
    static std::vector<std::pair<std::string, Puzzle>> random;
    for (const int size : { 10, 20, 30, 50, 75, 100 }) {
        for (const int colours : { 1, 2, 4, 6 }) {
            for (const int fill : { 60, 70 }) {
                RandomPictureShape shape { size, size, colours, fill,
                    static_cast<std::uint32_t>(size * 100 + colours * 10 + fill) };
                random.emplace_back("CheckRandom/" + std::to_string(size) + "x"
                        + std::to_string(size) + "/colours:" + std::to_string(colours)
                        + "/fill:" + std::to_string(fill),
                    PuzzleOfPicture(shape, RandomPicture(shape)));
            }
        }
    }
    // Half-filled pictures of one to three colours: the search's hardest random puzzles.
    static std::vector<std::pair<std::string, Puzzle>> halfFilled;
    for (const int size : { 35, 40, 45, 50 }) {
        for (const int colours : { 1, 2, 3 }) {
            for (const std::uint32_t seed : { 1u, 2u, 3u }) {
                RandomPictureShape shape { size, size, colours, 50,
                    static_cast<std::uint32_t>(7000 + size * 100 + colours * 10) + seed };
                halfFilled.emplace_back(std::to_string(size) + "x" + std::to_string(size)
                        + "/colours:" + std::to_string(colours) + "/seed:" + std::to_string(seed),
                    PuzzleOfPicture(shape, RandomPicture(shape)));
            }
        }
    }
    // Large pictures: mostly line solving, where the check's own speed shows.
    for (const int colours : { 1, 2, 4 }) {
        for (const int fill : { 60, 70 }) {
            RandomPictureShape shape { 200, 200, colours, fill,
                static_cast<std::uint32_t>(20000 + colours * 10 + fill) };
            random.emplace_back("CheckRandom/200x200/colours:" + std::to_string(colours)
                    + "/fill:" + std::to_string(fill),
                PuzzleOfPicture(shape, RandomPicture(shape)));
        }
    }
    for (const auto &[name, puzzle] : random)
        RegisterPuzzleBenchmark(name, puzzle, Check)->Unit(benchmark::kMillisecond);
    for (const auto &[name, puzzle] : halfFilled) {
        RegisterPuzzleBenchmark("CheckHalfFilled/" + name, puzzle, Check)
            ->Unit(benchmark::kMillisecond);
        RegisterPuzzleBenchmark("CheckHalfFilledSat/" + name, puzzle, CheckSat)
            ->Unit(benchmark::kMillisecond);
    }
    // The colour families: half-filled pictures of 2 to 4 colours, 30 x 30 and 50 x 50, the
    // same seeds as bench/check_sets.sh's (kelmora_puzzle_sets colours).
    static std::vector<std::pair<std::string, Puzzle>> families;
    for (const int size : { 30, 50 }) {
        for (const int colours : { 2, 3, 4 }) {
            for (std::uint32_t seed = 1; seed <= 5; ++seed) {
                const RandomPictureShape shape { size, size, colours, 50,
                    static_cast<std::uint32_t>(size * 1000 + colours * 100) + seed };
                families.emplace_back("CheckColourFamily/" + std::to_string(size) + "x"
                        + std::to_string(size) + "/colours:" + std::to_string(colours)
                        + "/seed:" + std::to_string(seed),
                    PuzzleOfPicture(shape, RandomPicture(shape)));
            }
        }
    }
    for (const auto &[name, puzzle] : families)
        RegisterPuzzleBenchmark(name, puzzle, Check)->Unit(benchmark::kMillisecond);
    // The hardest puzzles of the collection, once each: the search alone stops at the limit.
    static std::vector<std::pair<std::string, Puzzle>> hard;
    for (const char *name : { "knotty", "faase", "webpbn-06574", "webpbn-01611" }) {
        hard.emplace_back(name,
            ImportPuzzle(std::string(KELMORA_COLLECTION_DIR) + "/webpbn-survey/" + name + ".xml",
                PuzzleReadOptions {}, nullptr)
                .puzzle);
    }
    for (const auto &[name, puzzle] : hard) {
        RegisterPuzzleBenchmark("CheckHard/" + name, puzzle, Check)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        RegisterPuzzleBenchmark("CheckHardSearchAlone/" + name, puzzle, CheckSearch)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    for (const auto &[name, puzzle] : hard) {
        if (name == "knotty" || name == "faase") {
            RegisterPuzzleBenchmark("CheckSatLateness/" + name, puzzle, CheckSatLateness)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3)
                ->Arg(1000)
                ->Arg(2000)
                ->Arg(5000)
                ->Arg(10000);
        }
    }
    benchmark::RegisterBenchmark("LineEngineAlone", LineEngineAlone)
        ->Args({ 200, 2 })
        ->Args({ 1000, 2 })
        ->Args({ 1000, 6 })
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
