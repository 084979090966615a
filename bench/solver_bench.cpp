// Solver timings on the shared puzzles: phases 0 to 3, the whole chain, and stop latency.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench_puzzles.h"
#include "platform/manual_reset_event.h"
#include "solver/analysis_runner.h"

namespace {

void PhasesZeroToThree(benchmark::State &state, const Puzzle &original)
{
    for (auto _ : state) {
        Puzzle puzzle = original;
        benchmark::DoNotOptimize(RunAnalysis(puzzle, 3).result);
    }
}

void WholeChain(benchmark::State &state, const Puzzle &original)
{
    SolverResult r = 0;
    for (auto _ : state) {
        Puzzle puzzle = original;
        r = RunAnalysis(puzzle).result;
    }
    state.counters["result"] = r;
}

// Notes when each phase of a run finishes.
class PhaseClock : public SolverNotifyTarget
{
public:
    std::vector<std::chrono::steady_clock::time_point> finished;

    void Send(int, int, long) override { }
    void Post(int msg, int, long) override
    {
        if (msg == WMU_SOLVE_FINISHED)
            finished.push_back(std::chrono::steady_clock::now());
    }
};

// Finds the phase that takes longest on this puzzle and the grid it starts from.
int SlowestPhase(const Puzzle &original, Puzzle &before)
{
    Puzzle puzzle = original;
    PhaseClock clock;
    auto start = std::chrono::steady_clock::now();
    RunAnalysis(puzzle, 4, &clock);
    std::chrono::steady_clock::duration slowest {};
    int slowestPhase = 0;
    // The phases run 0, 1, 2, ... in order, each finishing once.
    for (std::size_t phase = 0; phase < clock.finished.size(); ++phase) {
        if (clock.finished[phase] - start > slowest) {
            slowest = clock.finished[phase] - start;
            slowestPhase = static_cast<int>(phase);
        }
        start = clock.finished[phase];
    }
    before = original;
    if (slowestPhase > 0)
        RunAnalysis(before, slowestPhase - 1);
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

} // namespace

int main(int argc, char **argv)
{
    static const auto puzzles = LoadSharedPuzzles();
    for (const auto &[name, puzzle] : puzzles) {
        RegisterPuzzleBenchmark("Phases0to3/" + name, puzzle, PhasesZeroToThree)
            ->Unit(benchmark::kMillisecond);
        RegisterPuzzleBenchmark("WholeChain/" + name, puzzle, WholeChain)
            ->Unit(benchmark::kMillisecond);
        RegisterPuzzleBenchmark("StopLatency/" + name, puzzle, StopLatency)
            ->Arg(2000)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
