// Solver timings on the shared puzzles: phases 0 to 3, the whole chain, and stop latency.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "model/puzzle_file.h"
#include "platform/manual_reset_event.h"
#include "solver/phases.h"

namespace {

bool Continues(SolverResult r)
{
    return r == SOLVE_NO_PROGRESS || r == SOLVE_PROGRESS;
}

SolverResult RunPhase(int phase, Puzzle &puzzle, const ManualResetEvent *stop)
{
    switch (phase) {
    case 0:
        return CheckColourTotals(puzzle, nullptr, stop);
    case 1:
        return OverlapLines(puzzle, nullptr, stop);
    case 2:
        return SolveLines(puzzle, nullptr, stop, -1, -1);
    case 3:
        return FixSingleCandidates(puzzle, nullptr, stop);
    default:
        return SearchCandidates(puzzle, nullptr, stop);
    }
}

// Runs phases 0 up to `last` while each leaves work for the next; returns the last result.
SolverResult RunChain(Puzzle &puzzle, int last)
{
    SolverResult r = SOLVE_NO_PROGRESS;
    for (int phase = 0; phase <= last && Continues(r); ++phase)
        r = RunPhase(phase, puzzle, nullptr);
    return r;
}

void PhasesZeroToThree(benchmark::State &state, const Puzzle &original)
{
    for (auto _ : state) {
        Puzzle puzzle = original;
        benchmark::DoNotOptimize(RunChain(puzzle, 3));
    }
}

void WholeChain(benchmark::State &state, const Puzzle &original)
{
    SolverResult r = 0;
    for (auto _ : state) {
        Puzzle puzzle = original;
        r = RunChain(puzzle, 4);
    }
    state.counters["result"] = r;
}

// Finds the phase that takes longest on this puzzle and the grid it starts from.
int SlowestPhase(const Puzzle &original, Puzzle &before)
{
    Puzzle puzzle = original;
    double slowest = -1;
    int slowestPhase = 0;
    SolverResult r = SOLVE_NO_PROGRESS;
    for (int phase = 0; phase <= 4 && Continues(r); ++phase) {
        const Puzzle start = puzzle;
        const auto t0 = std::chrono::steady_clock::now();
        r = RunPhase(phase, puzzle, nullptr);
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (seconds > slowest) {
            slowest = seconds;
            slowestPhase = phase;
            before = start;
        }
    }
    return slowestPhase;
}

// A worker runs the slowest phase; after `delay` the stop event is set, and the time until
// the worker sets its done event is measured.
void StopLatency(benchmark::State &state, const Puzzle &original)
{
    Puzzle before;
    const int phase = SlowestPhase(original, before);
    const auto delay = std::chrono::microseconds(state.range(0));
    for (auto _ : state) {
        Puzzle puzzle = before;
        ManualResetEvent stop(false);
        ManualResetEvent done(false);
        SolverRequest request { phase, &stop, &done, nullptr, &puzzle };
        std::thread worker = StartSolverThread(&request);
        std::this_thread::sleep_for(delay);
        const auto t0 = std::chrono::steady_clock::now();
        stop.Set();
        done.Wait(-1);
        const auto t1 = std::chrono::steady_clock::now();
        worker.join();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["phase"] = phase;
}

std::vector<std::pair<std::string, Puzzle>> LoadSharedPuzzles()
{
    std::vector<std::pair<std::string, Puzzle>> puzzles;
    for (const auto &entry : std::filesystem::directory_iterator(KELMORA_PUZZLES_DIR)) {
        if (entry.path().extension() != ".kmr")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes(
            (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Puzzle puzzle;
        if (LoadPuzzle(bytes.data(), bytes.size(), puzzle) == LoadError::None)
            puzzles.emplace_back(entry.path().stem().string(), std::move(puzzle));
    }
    std::sort(puzzles.begin(), puzzles.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    return puzzles;
}

} // namespace

int main(int argc, char **argv)
{
    static const auto puzzles = LoadSharedPuzzles();
    for (const auto &[name, puzzle] : puzzles) {
        const Puzzle *p = &puzzle;
        benchmark::RegisterBenchmark(("Phases0to3/" + name).c_str(), [p](benchmark::State &s) {
            PhasesZeroToThree(s, *p);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("WholeChain/" + name).c_str(), [p](benchmark::State &s) {
            WholeChain(s, *p);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("StopLatency/" + name).c_str(), [p](benchmark::State &s) { StopLatency(s, *p); })
            ->Arg(2000)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
