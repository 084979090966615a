#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/manual_reset_event.h"
#include "shared_puzzle_files.h"
#include "solver/solver_protocol.h"
#include "solver_fixtures.h"

namespace {

// The owner's side of a run: request, events, one worker.
struct WorkerRun
{
    ManualResetEvent stop { true };
    ManualResetEvent done { true };
    SolverRequest request;

    // stopFirst: the stop request comes between the reset and the worker's start.
    void Start(int phase, Puzzle &puzzle, SolverNotifyTarget *target, bool stopFirst = false)
    {
        request.phase = phase;
        request.puzzle = &puzzle;
        request.stopEvent = &stop;
        request.doneEvent = &done;
        request.viewWindow = target;
        stop.Reset();
        done.Reset();
        if (stopFirst)
            stop.Set();
        worker = StartSolverThread(&request);
    }
    void Finish()
    {
        EXPECT_TRUE(done.Wait(-1));
        worker.join();
    }

    std::thread worker;
};

Puzzle SmallPuzzle()
{
    // Column 1 is decided by phase 1; rows 0 and 1 then by phase 2.
    return MakePuzzle({ "1A", "2A", "" }, { "2A", "1A" });
}

TEST(ThreadingSolverThread, RunsOnePhaseAndPostsItsResultLast)
{
    struct Case
    {
        int phase;
        int result;
        std::vector<std::string> grid;
        std::vector<Notification> events;
    };
    const std::vector<Notification> everyLine
        = Concat(LineEvents(NOTIFY_COLUMN, 0, 3), LineEvents(NOTIFY_ROW, 0, 2));
    const Case cases[] = {
        { 0, SOLVE_NO_PROGRESS, { "???", "???" }, { Finished(SOLVE_NO_PROGRESS) } },
        { 1, SOLVE_PROGRESS, { "?A.", "?A." }, Concat(everyLine, { Finished(SOLVE_PROGRESS) }) },
        { 2, SOLVE_COMPLETED, { "AA.", ".A." },
            Concat(Concat(everyLine, LineEvents(NOTIFY_COLUMN, 0, 1)),
                { Finished(SOLVE_COMPLETED) }) },
        { 5, 0, { "???", "???" }, { Finished(0) } },
        { -1, 0, { "???", "???" }, { Finished(0) } },
    };
    for (const Case &c : cases) {
        Puzzle puzzle = SmallPuzzle();
        RecordingTarget target;
        WorkerRun run;
        run.Start(c.phase, puzzle, &target);
        run.Finish();
        EXPECT_EQ(target.Events(), c.events) << "phase " << c.phase;
        EXPECT_EQ(GridText(puzzle), c.grid) << "phase " << c.phase;

        // Without a target the same work is done and nothing is delivered.
        Puzzle silent = SmallPuzzle();
        WorkerRun quiet;
        quiet.Start(c.phase, silent, nullptr);
        quiet.Finish();
        EXPECT_EQ(silent, puzzle) << "phase " << c.phase;
    }
}

TEST(ThreadingSolverThread, StopRequestedBeforeTheStart)
{
    struct Case
    {
        int phase;
        std::vector<Notification> events;
    };
    // Phases 1 and 2 look at column 0 only; phase 0 never polls and posts as usual.
    const Case cases[] = {
        { 1, LineEvents(NOTIFY_COLUMN, 0, 1) },
        { 2, LineEvents(NOTIFY_COLUMN, 0, 1) },
        { 0, { Finished(SOLVE_NO_PROGRESS) } },
    };
    for (const Case &c : cases) {
        Puzzle puzzle = SmallPuzzle();
        RecordingTarget target;
        WorkerRun run;
        run.Start(c.phase, puzzle, &target, true);
        run.Finish();
        EXPECT_EQ(target.Events(), c.events) << "phase " << c.phase;
        EXPECT_EQ(puzzle, SmallPuzzle()) << "phase " << c.phase;
    }
}

// A target whose sends wait for the main thread, like a window handling each message before
// the worker goes on; the main thread reads the cells meanwhile, as painting does.
class LockstepTarget : public RecordingTarget
{
public:
    void Send(int msg, int wParam, long lParam) override
    {
        RecordingTarget::Send(msg, wParam, lParam);
        std::unique_lock lock(m_mutex);
        ++m_sent;
        m_cond.notify_all();
        m_cond.wait(lock, [this] { return m_released >= m_sent; });
    }
    // Waits for the next send; false once the worker has finished.
    bool WaitForSend(ManualResetEvent &done)
    {
        std::unique_lock lock(m_mutex);
        while (m_sent <= m_released) {
            if (done.IsSet())
                return false;
            m_cond.wait_for(lock, std::chrono::milliseconds(1));
        }
        return true;
    }
    void Release()
    {
        std::lock_guard lock(m_mutex);
        ++m_released;
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    int m_sent = 0;
    int m_released = 0;
};

TEST(ThreadingSolverThread, StopFromAnotherThreadWhilePaintingCells)
{
    // A 12 x 12 two-colour pattern keeps the solver busy for many lines.
    std::vector<std::string> picture;
    for (int y = 0; y < 12; ++y) {
        std::string row;
        for (int x = 0; x < 12; ++x)
            row += (x * y + x + y) % 3 == 0 ? '.' : static_cast<char>('A' + (x + y) % 2);
        picture.push_back(row);
    }
    const Puzzle start = PuzzleOfPicture(picture, 2, std::vector<std::string>(12, "????????????"));
    Puzzle puzzle = start;
    LockstepTarget target;
    WorkerRun run;
    run.Start(2, puzzle, &target);
    int sends = 0;
    int decided = 0;
    while (target.WaitForSend(run.done)) {
        // Read every cell while the worker is blocked in its send; stop after a few lines.
        decided = 0;
        for (int y = 0; y < puzzle.height; ++y) {
            for (int x = 0; x < puzzle.width; ++x)
                decided += puzzle.Cell(x, y) != CELL_UNDECIDED;
        }
        if (++sends == 7)
            run.stop.Set();
        target.Release();
    }
    run.Finish();
    // Stopped during line 3's begin: its end is the last message and nothing is posted.
    const std::vector<Notification> events = target.Events();
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events.back(), End(NOTIFY_COLUMN, 3));
    for (const Notification &n : events)
        EXPECT_FALSE(n.posted);
    // The stopped line wrote nothing: what was decided when column 3 began is all there is.
    int after = 0;
    for (int y = 0; y < puzzle.height; ++y) {
        for (int x = 0; x < puzzle.width; ++x) {
            after += puzzle.Cell(x, y) != CELL_UNDECIDED;
            if (puzzle.Cell(x, y) != CELL_UNDECIDED) {
                EXPECT_EQ(CharOf(puzzle.Cell(x, y)), picture[y][x]);
            }
        }
    }
    EXPECT_EQ(after, decided);
}

TEST(ThreadingSolverThread, CellsReadWhileTheWorkerWritesThem)
{
    Puzzle puzzle;
    ASSERT_TRUE(LoadSharedPuzzle("kolobok", puzzle));
    const std::vector<std::string> picture = LoadSharedSolution("kolobok");
    for (const int phase : { 1, 2 }) {
        RecordingTarget target;
        WorkerRun run;
        run.Start(phase, puzzle, &target);
        // Paint while the worker runs: every value seen is undecided or the picture's.
        while (!run.done.IsSet()) {
            for (int y = 0; y < puzzle.height; ++y) {
                for (int x = 0; x < puzzle.width; ++x) {
                    const char seen = SolutionChar(puzzle.Cell(x, y));
                    ASSERT_TRUE(seen == '?' || seen == picture[y][x]) << x << "," << y;
                }
            }
        }
        run.Finish();
        EXPECT_EQ(target.Events().back(), Finished(phase == 1 ? SOLVE_PROGRESS : SOLVE_COMPLETED));
    }
    EXPECT_EQ(SolutionRows(puzzle), picture);
}

} // namespace
