// Phases 3 and 4 on a real worker thread while another thread paints the cells.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <thread>

#include "platform/manual_reset_event.h"
#include "solver/phases.h"
#include "solver_fixtures.h"

namespace {

// Reads every cell over and over, as the window's painting does, until told to stop.
class Painter
{
public:
    explicit Painter(const Puzzle &puzzle)
        : m_thread([this, &puzzle] {
            long sum = 0;
            while (!m_stop.load())
                for (int y = 0; y < puzzle.height; ++y)
                    for (int x = 0; x < puzzle.width; ++x)
                        sum += puzzle.Cell(x, y);
            m_sum = sum;
        })
    {
    }
    ~Painter()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop { false };
    long m_sum = 0;
    std::thread m_thread;
};

// Holds the worker inside the n-th phase-5 cell announcement until the test lets it go, the
// way a busy window holds a synchronous send.
class HoldingTarget : public RecordingTarget
{
public:
    explicit HoldingTarget(int trial)
        : m_trial(trial)
    {
    }
    void Send(int msg, int wParam, long lParam) override
    {
        RecordingTarget::Send(msg, wParam, lParam);
        std::unique_lock lock(m_mutex);
        m_phaseFive = m_phaseFive || msg == WMU_PHASE_CHANGED;
        if (!m_phaseFive || msg != WMU_LINE_BEGIN || wParam != NOTIFY_CELL || --m_trial != 0)
            return;
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
    }
    bool WaitUntilHeld()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_held; });
    }
    void Release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_trial;
    bool m_phaseFive = false;
    bool m_held = false;
    bool m_released = false;
};

TEST(ThreadingSearch, StopDuringPhaseFiveRestoresTheSavedGrid)
{
    const std::vector<std::string> lines { "1A", "1A", "1A", "1A", "" };
    const std::vector<std::string> cells { "????.", "????.", "????.", "????.", "....." };
    Puzzle puzzle = MakePuzzle(lines, lines, 1, cells);
    ManualResetEvent stop(false);
    ManualResetEvent done(false);
    HoldingTarget target(2);
    SolverRequest request { 4, &stop, &done, &target, &puzzle };
    {
        Painter painter(puzzle);
        std::thread worker = StartSolverThread(&request);
        const bool held = target.WaitUntilHeld();
        // Two trials are on the grid now.
        EXPECT_NE(GridText(puzzle), cells);
        stop.Set();
        target.Release();
        EXPECT_TRUE(held);
        EXPECT_TRUE(done.Wait(60000));
        worker.join();
    }
    EXPECT_EQ(GridText(puzzle), cells);
    // A stopped phase posts nothing.
    for (const Notification &n : target.Events())
        EXPECT_FALSE(n.posted) << n;
}

TEST(ThreadingSearch, PhasesThreeAndFourPostTheirResults)
{
    // Phase 3 fixes the blank fifth row and column; the search then solves the rest.
    const std::vector<std::string> lines { "1A", "1A", "1A", "1A", "" };
    Puzzle puzzle = MakePuzzle(lines, lines, 1);
    ManualResetEvent stop(false);
    ManualResetEvent done(false);
    RecordingTarget target;
    Painter painter(puzzle);
    for (const auto &[phase, result] :
        { std::pair { 3, SOLVE_PROGRESS }, { 4, SOLVE_COMPLETED } }) {
        SolverRequest request { phase, &stop, &done, &target, &puzzle };
        done.Reset();
        target.Clear();
        std::thread worker = StartSolverThread(&request);
        EXPECT_TRUE(done.Wait(60000)) << phase;
        worker.join();
        const std::vector<Notification> events = target.Events();
        ASSERT_FALSE(events.empty()) << phase;
        EXPECT_EQ(events.back(), Finished(result)) << phase;
    }
    EXPECT_EQ(GridText(puzzle),
        (std::vector<std::string> { "A....", ".A...", "..A..", "...A.", "....." }));
}

} // namespace
