/*
 * Decides whether a puzzle has no solution, one or several, by stages of rising cost that stop as
 * soon as the answer is known. Run screens the clues, solves lines from a queue, probes single
 * cells, then looks for a four-cell swap of a known solution before it searches or calls the SAT
 * back end. These stages share one grid of value sets: a try fixes a cell, propagates, and is
 * rolled back through the grid's trail to a mark taken beforehand. A narrowed cell queues the line
 * that crosses it, so effects spread until the queue is empty. A halt sets m_halted, which stays
 * set for the rest of the run and overrides the verdict at the end.
 */
#include "solver/check_engine.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#include "platform/manual_reset_event.h"
#include "solver/clue_screen.h"
#include "solver/derive_clues.h"
#include "solver/memory_watch.h"
#include "solver/sat_backend.h"
#include "solver/swap_neighbour.h"

namespace {

// Lines solved between looks at the clock and updates of the shown counts.
constexpr std::uint64_t kPollEvery = 32;
// Remembered line outcomes: slots per line, at most kMemoMostWords words (8 MB) in all. A long
// search meets each line of a 25 x 25 grid in thousands of states, where a memo of a few hundred
// slots a line misses half the time; a short one does with a small memo, and is spared the cost
// of touching a large one (a page fault every few slots at first): the memo starts small and
// grows as the search goes on.
constexpr std::size_t kMemoPerLineAtFirst = 64;
constexpr std::size_t kMemoPerLine = 4096;
// The search grows the memo this many times over once it has solved this many lines a slot.
constexpr std::size_t kMemoGrowth = 8;
// With 3200 slots the memo is due to grow once another 12800 lines have been solved.
constexpr std::uint64_t kMemoLinesPerSlot = 4;

constexpr std::size_t kMemoMostWords = std::size_t { 1 } << 20;
// Probing's findings handed to the SAT back end at most, each a clause of two literals.
constexpr std::size_t kMostImplications = std::size_t { 1 } << 19;

// A line's one-word sets, `step` words apart from `first` on, packed `bits` bits a cell into
// `out`: cell after cell into a word, spilling into the next one where a cell's bits cross.
void PackLine(
    const std::uint64_t *first, std::size_t step, int length, std::size_t bits, std::uint64_t *out)
{
    // With 3 bits a cell, cell 21 starts at bit 63: one bit goes into the first word, used becomes
    // 66 and then 2, and the other two bits start the next word. A set must have no bits at or
    // above `bits`, or it would run into its neighbour's.
    std::uint64_t word = 0;
    std::size_t used = 0;
    for (int p = 0; p < length; ++p, first += step) {
        const std::uint64_t set = *first;
        word |= set << used;
        used += bits;
        if (used >= 64) {
            *out++ = word;
            used -= 64;
            // When the word filled exactly nothing is carried over; the test also avoids a shift
            // by 64, which is undefined, when a cell takes all 64 bits.
            word = used != 0 ? set >> (bits - used) : 0;
        }
    }
    // A line that ended on a word boundary has been written in full, and another write would pass
    // the end of `out`.
    if (used != 0)
        *out = word;
}

// Cell p's set read back from a packed line.
std::uint64_t PackedSet(const std::uint64_t *packed, std::size_t p, std::size_t bits)
{
    // The reverse of PackLine: with 3 bits a cell, cell 21 takes bit 63 of word 0 as its lowest
    // bit and the two low bits of word 1 above it. The second word is read only when the cell
    // crosses into it, so the last cell does not read past the end.
    const std::size_t at = p * bits;
    std::uint64_t set = packed[at / 64] >> (at % 64);
    if (at % 64 + bits > 64)
        set |= packed[at / 64 + 1] << (64 - at % 64);
    // Shifting a 64-bit one by 64 is undefined, so a full-word set is returned without a mask.
    return bits == 64 ? set : set & ((std::uint64_t { 1 } << bits) - 1);
}

} // namespace

// A stop and a timeout share one name here; CheckStopName tells the causes apart.
const char *CheckVerdictName(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Unique:
        return "unique";
    case CheckVerdict::Multiple:
        return "multiple";
    case CheckVerdict::None:
        return "none";
    case CheckVerdict::Stopped:
    case CheckVerdict::TimedOut:
        break;
    }
    return "stopped";
}

// Gives null when nothing stopped the check, so a caller must test the result before using it as
// text.
const char *CheckStopName(CheckStop stop)
{
    switch (stop) {
    case CheckStop::Time:
        return "time";
    case CheckStop::Memory:
        return "memory";
    case CheckStop::Request:
        return "request";
    case CheckStop::None:
        break;
    }
    return nullptr;
}

const char *CheckGradeName(CheckGrade grade)
{
    switch (grade) {
    case CheckGrade::Lines:
        return "lines";
    case CheckGrade::Probing:
        return "probing";
    case CheckGrade::Guessing:
        break;
    }
    return "guessing";
}

CheckResult CheckPuzzle(const Puzzle &puzzle, const CheckOptions &options)
{
    CheckEngine engine;
    return engine.Run(puzzle, options);
}

bool TakeFinishedPicture(Puzzle &puzzle, CheckOptions &options)
{
    if (HasUndecidedCell(puzzle))
        return false;
    // Reached only when each cell is decided, so a false return has changed nothing. The picture
    // is not judged here: Run keeps it as a solution only if it fits the clues.
    options.knownSolution.resize(puzzle.cells.size());
    for (std::size_t cell = 0; cell < puzzle.cells.size(); ++cell) {
        options.knownSolution[cell] = LoadCellCode(puzzle.cells[cell]);
        StoreCellCode(puzzle.cells[cell], CELL_UNDECIDED);
    }
    return true;
}

CheckResult CheckEngine::Run(const Puzzle &puzzle, const CheckOptions &options)
{
    const auto started = std::chrono::steady_clock::now();
    m_puzzle = &puzzle;
    m_options = options;
    m_hasDeadline = options.timeLimitSeconds > 0;
    if (m_hasDeadline) {
        m_deadline = started
            + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(options.timeLimitSeconds));
    }
    // The members are reset by hand because an engine may be run more than once; a halt left over
    // from an earlier run would end this one at its first line.
    m_halted = false;
    m_outOfMemory = false;
    m_counts = {};
    m_stages = {};
    m_failedLine = -1;

    CheckResult result;
    // Each return goes through here, so that a halt replaces whatever verdict the caller passes,
    // the stage times and counts are copied, and the final counts reach the progress display.
    auto finish = [&](CheckVerdict verdict, CheckGrade grade) {
        result.verdict = m_halted ? m_haltVerdict : verdict;
        if (result.verdict == CheckVerdict::TimedOut)
            result.stopped = CheckStop::Time;
        else if (result.verdict == CheckVerdict::Stopped)
            result.stopped = m_outOfMemory ? CheckStop::Memory : CheckStop::Request;
        result.stageSeconds = m_stages;
        result.grade = grade;
        result.counts = m_counts;
        result.seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        Publish();
        return result;
    };

    // Clues that cannot work end the check before the grid, queue and memo are set up.
    const ScreenResult screen = ScreenPuzzle(puzzle);
    if (screen.outcome != ScreenOutcome::Fine) {
        if (screen.outcome == ScreenOutcome::BadLine)
            result.impossibleLine = screen.line;
        else if (screen.outcome == ScreenOutcome::ColourTotals)
            result.differingTotals = screen.totals;
        return finish(CheckVerdict::None, CheckGrade::Lines);
    }

    // A known solution that does not fit the puzzle is dropped without notice. One that fits
    // counts as the first solution, so a single different one is then enough for Multiple.
    if (!options.knownSolution.empty() && IsSolutionOf(puzzle, options.knownSolution))
        result.solutions.push_back(options.knownSolution);

    m_width = puzzle.width;
    m_height = puzzle.height;
    m_grid.Reset(m_width, m_height, static_cast<int>(puzzle.colors.size()));
    const std::size_t cells = m_grid.CellCount();
    // One slot a line is enough, because m_queued keeps a line from being queued twice.
    m_queue.assign(static_cast<std::size_t>(LineCount()), 0);
    m_queued.assign(static_cast<std::size_t>(LineCount()), 0);
    m_queueHead = 0;
    m_queueSize = 0;
    m_union.assign(cells * m_grid.Words(), 0);
    m_hits.assign(cells, 0);
    // Stamps and m_try start at 0 together; m_try is raised before each try, so a fresh stamp does
    // not match the first one.
    m_stamp.assign(cells, 0);
    m_try = 0;
    m_records.Reset(cells, LineCount());
    // With one word of sets a cell, a line's key is its sets packed a few bits a cell.
    m_packBits = m_grid.Words() == 1 ? static_cast<int>(puzzle.colors.size()) + 1 : 0;
    // Must follow the grid sizes, m_packBits and the reset of the counts, since the slot size and
    // the point of growth are worked out from them.
    SizeMemo(kMemoPerLineAtFirst);
    m_inTry = false;

    for (std::size_t cell = 0; cell < cells; ++cell) {
        const int code = LoadCellCode(puzzle.cells[cell]);
        if (code != CELL_UNDECIDED)
            m_grid.Fix(cell, DomainValueOf(code));
    }
    // No line has been solved yet, so all are queued once; after this only lines with a changed
    // cell come back.
    for (int line = 0; line < LineCount(); ++line)
        Enqueue(line);

    auto stageStart = std::chrono::steady_clock::now();
    // Adds the time since the last stage ended to `stage`.
    const auto endStage = [&](double &stage) {
        const auto now = std::chrono::steady_clock::now();
        stage += std::chrono::duration<double>(now - stageStart).count();
        stageStart = now;
    };
    State state = Propagate();
    endStage(m_stages.lines);
    // Tries set m_failedLine too, so it names a line that is impossible in the puzzle itself only
    // here, before any probing.
    if (state == State::Contradiction && m_failedLine >= 0) {
        result.impossibleLine
            = ImpossibleLine { m_grid.IsColumn(m_failedLine), m_grid.LineIndex(m_failedLine) };
    }
    bool probed = false;
    if (state == State::Open && options.deepest != CheckGrade::Lines) {
        state = Settle(probed);
        endStage(m_stages.probing);
    }
    const CheckGrade settled = probed ? CheckGrade::Probing : CheckGrade::Lines;
    // The caller wants no guessing, so the open puzzle is handed back as far as it was settled,
    // with the undecided cells marked as such.
    if (state == State::Open && options.deepest != CheckGrade::Guessing) {
        result.settled.resize(cells);
        for (std::size_t cell = 0; cell < cells; ++cell) {
            result.settled[cell] = static_cast<std::int16_t>(m_grid.Count(cell) == 1
                    ? CodeOfDomainValue(m_grid.OnlyValue(cell))
                    : CELL_UNDECIDED);
        }
        return finish(CheckVerdict::Stopped, settled);
    }
    switch (state) {
    case State::Solved:
        RecordSolution(result);
        return finish(CheckVerdict::Unique, settled);
    case State::Contradiction:
        return finish(CheckVerdict::None, settled);
    case State::Halted:
        return finish(CheckVerdict::Stopped, settled);
    case State::Open:
    case State::OverBudget:
        break;
    }

    // With a solution known before the check, a second one by a swap of four cells costs a
    // glance, and spares the search and the SAT back end.
    if (result.solutions.size() == 1) {
        std::optional<std::vector<std::int16_t>> swapped
            = FindSwappedSolution(m_grid, result.solutions[0]);
        // The verdict below counts solutions, so two equal pictures must not both enter the list.
        if (swapped && *swapped != result.solutions[0])
            result.solutions.push_back(std::move(*swapped));
    }
    if (result.solutions.size() < 2) {
        bool toSat = m_options.engine == CheckEngineChoice::Sat;
        if (!toSat) {
            // The back end times itself, also when the search hands over from within.
            const double satBefore = m_stages.sat;
            toSat = Search(result) == State::OverBudget;
            endStage(m_stages.search);
            // The lap just added includes time the back end booked for itself during the search.
            // If the lap was 10 s and m_stages.sat grew by 4 s, 6 s are left for the search.
            m_stages.search -= m_stages.sat - satBefore;
        }
        if (toSat)
            SettleWithSat(result);
    }
    // An empty list means no solution only when the search or the back end ran to its end; after a
    // halt, finish puts the halt verdict in its place.
    CheckVerdict verdict = CheckVerdict::None;
    if (result.solutions.size() == 1)
        verdict = CheckVerdict::Unique;
    else if (result.solutions.size() == 2) {
        verdict = CheckVerdict::Multiple;
        const auto &a = result.solutions[0];
        const auto &b = result.solutions[1];
        for (std::size_t cell = 0; cell < a.size(); ++cell) {
            if (a[cell] != b[cell]) {
                // Cells are numbered row by row: in a grid 25 wide, cell 57 is x 7, y 2.
                result.differing.emplace_back(
                    static_cast<int>(cell % static_cast<std::size_t>(m_width)),
                    static_cast<int>(cell / static_cast<std::size_t>(m_width)));
            }
        }
    }
    if (m_halted && verdict == CheckVerdict::Unique)
        verdict = CheckVerdict::Stopped; // one solution found, the rest not searched
    return finish(verdict, CheckGrade::Guessing);
}

// The queue is a ring: with 50 lines, the head at 48 and 3 waiting, the next goes into slot 51 %
// 50 = 1. A line already waiting is not added again, since it will be solved with the newest sets
// anyway.
void CheckEngine::Enqueue(int line)
{
    if (m_queued[static_cast<std::size_t>(line)])
        return;
    m_queued[static_cast<std::size_t>(line)] = 1;
    m_queue[(m_queueHead + m_queueSize) % m_queue.size()] = line;
    ++m_queueSize;
}

void CheckEngine::EnqueueCell(std::size_t cell)
{
    Enqueue(m_grid.ColumnOf(cell));
    Enqueue(m_grid.RowOf(cell));
}

void CheckEngine::MarkChanged(std::size_t cell)
{
    // What a try changes is rolled back afterwards, so it must not make the records of other
    // probes stale.
    if (m_inTry)
        return;
    m_records.LineChanged(m_grid.ColumnOf(cell));
    m_records.LineChanged(m_grid.RowOf(cell));
}

// Drops the flags along with the lines: a flag left set would make Enqueue pass over that line
// from then on. Propagate calls this when it ends early, so that the next try starts with an empty
// queue.
void CheckEngine::ClearQueue()
{
    for (; m_queueSize > 0; --m_queueSize) {
        m_queued[static_cast<std::size_t>(m_queue[m_queueHead])] = 0;
        m_queueHead = (m_queueHead + 1) % m_queue.size();
    }
}

// Relaxed stores give a reader on another thread no order between the counters, so it may see them
// from slightly different moments.
void CheckEngine::Publish()
{
    if (CheckProgress *progress = m_options.progress) {
        progress->lines.store(m_counts.lines, std::memory_order_relaxed);
        progress->probes.store(m_counts.probes, std::memory_order_relaxed);
        progress->guesses.store(m_counts.guesses, std::memory_order_relaxed);
        progress->backtracks.store(m_counts.backtracks, std::memory_order_relaxed);
        progress->conflicts.store(m_counts.conflicts, std::memory_order_relaxed);
    }
}

// Looks at the stop event before each line but at the clock only every 32 lines. Since Propagate
// asks before it counts the next line, a limit of 1000 lets exactly 1000 lines be solved. A line
// limit of 0 means none.
bool CheckEngine::Halted()
{
    if (m_halted || StopAsked(false))
        return true;
    if (m_options.lineLimit != 0 && m_counts.lines >= m_options.lineLimit) {
        m_halted = true;
        m_haltVerdict = CheckVerdict::Stopped;
    } else if (m_counts.lines % kPollEvery == 0) {
        Publish();
        StopAsked(true);
    }
    return m_halted;
}

// The first cause found is kept: once m_halted is set, a later timeout cannot replace the verdict
// of a stop request.
bool CheckEngine::StopAsked(bool lookAtClock)
{
    if (!m_halted && m_options.stop && m_options.stop->IsSet()) {
        m_halted = true;
        m_haltVerdict = CheckVerdict::Stopped;
    }
    if (!m_halted && lookAtClock && m_hasDeadline
        && std::chrono::steady_clock::now() >= m_deadline) {
        m_halted = true;
        m_haltVerdict = CheckVerdict::TimedOut;
    }
    return m_halted;
}

template<class Domain> bool CheckEngine::AllowedBy(const ClueLine &clues, const Domain &domain)
{
    return m_lineSolver.Solve(clues, domain, m_grid.Words(), m_allowed);
}

// Keys are sized for the longer side so that both rows and columns fit. A 25 x 25 grid of one
// colour packs 2 bits a cell: 50 bits make a key of one word and a slot of 4 words. That gives 50
// * 64 = 3200 slots at first, well below the cap of 262144.
void CheckEngine::SizeMemo(std::size_t slotsPerLine)
{
    const std::size_t longest = static_cast<std::size_t>(std::max(m_width, m_height));
    const std::size_t keyWords = m_packBits != 0
        ? (longest * static_cast<std::size_t>(m_packBits) + 63) / 64
        : longest * m_grid.Words();
    const std::size_t slotWords = 2 * keyWords + 2; // header, key and outcome
    m_memoPerLine = slotsPerLine;
    const std::size_t slots = std::min(
        static_cast<std::size_t>(LineCount()) * slotsPerLine, kMemoMostWords / slotWords);
    m_memo.Reset(slots, keyWords);
    // At full size the threshold is the largest count there is, which turns growth off.
    m_memoGrowsAt = slotsPerLine < kMemoPerLine ? m_counts.lines + kMemoLinesPerSlot * slots
                                                : std::numeric_limits<std::uint64_t>::max();
}

// Steps from 64 to 512 to 4096 slots a line. Growing empties the memo, so outcomes found earlier
// must be worked out again; the wait between steps keeps that rare.
void CheckEngine::GrowMemo()
{
    if (m_counts.lines > m_memoGrowsAt)
        SizeMemo(std::min(m_memoPerLine * kMemoGrowth, kMemoPerLine));
}

// Looks the line's present sets up in the memo, solves the line only on a miss, then narrows its
// cells to the outcome. Lines without an arrangement are remembered too, so a repeated
// contradiction is also cheap.
bool CheckEngine::SolveLine(int line)
{
    const bool isColumn = m_grid.IsColumn(line);
    const int length = m_grid.LineLength(line);
    const std::size_t words = m_grid.Words();
    const std::size_t lineWords = static_cast<std::size_t>(length) * words;
    const std::size_t stride = m_grid.LineStride(line);
    const std::size_t start = m_grid.LineStart(line);
    const auto bits = static_cast<std::size_t>(m_packBits);
    m_lineBits.resize(lineWords);
    const std::uint64_t *key = m_lineBits.data();
    std::size_t keyWords = lineWords;
    if (bits != 0) {
        keyWords = (static_cast<std::size_t>(length) * bits + 63) / 64;
        m_key.resize(keyWords);
        // A line of no cells (a grid 0 wide or high) has no set to start from.
        PackLine(length > 0 ? m_grid.Set(start) : nullptr, stride, length, bits, m_key.data());
        key = m_key.data();
    } else {
        m_grid.CopyLine(line, m_lineBits.data());
    }

    bool fits = false;
    const std::uint64_t *allowed = nullptr;
    // On a hit `allowed` comes from the memo, so nothing may be stored there until the narrowing
    // below is done.
    if (!m_memo.Find(line, key, keyWords, fits, allowed)) {
        if (bits != 0)
            m_grid.CopyLine(line, m_lineBits.data());
        const ClueLine &clues = m_puzzle->LineClues(isColumn, m_grid.LineIndex(line));
        fits = words == 1 ? AllowedBy(clues, WordLineDomain { m_lineBits.data(), length })
                          : AllowedBy(clues, BitsetLineDomain { m_lineBits.data(), words, length });
        allowed = m_allowed.data();
        if (bits != 0 && fits) {
            m_packedAllowed.resize(keyWords);
            PackLine(m_allowed.data(), 1, length, bits, m_packedAllowed.data());
            allowed = m_packedAllowed.data();
        }
        m_memo.Store(line, key, keyWords, fits, allowed);
    }
    if (!fits)
        return false;
    if (bits != 0) {
        // Only the cells whose packed sets differ from the key's can narrow.
        for (std::size_t w = 0; w < keyWords; ++w) {
            for (std::uint64_t differ = key[w] ^ allowed[w]; differ != 0;) {
                // The lowest differing bit gives the cell: with 3 bits a cell, bit 7 belongs to
                // cell 2, and the search for the next difference goes on from bit 9.
                const std::size_t p
                    = (w * 64 + static_cast<std::size_t>(std::countr_zero(differ))) / bits;
                const std::uint64_t keep = PackedSet(allowed, p, bits);
                const std::size_t cell = start + p * stride;
                if (m_grid.Narrow(cell, &keep)) {
                    Enqueue(isColumn ? m_width + static_cast<int>(p) : static_cast<int>(p));
                    MarkChanged(cell);
                }
                // On past this cell's bits, which may reach into the next word.
                const std::size_t next = (p + 1) * bits;
                // Nothing of this word is left past the cell, and the shift below would reach 64
                // or more, which is undefined.
                if (next >= (w + 1) * 64)
                    break;
                differ &= ~std::uint64_t { 0 } << (next - w * 64);
            }
        }
        return true;
    }
    std::size_t cell = start;
    for (int p = 0; p < length; ++p, cell += stride) {
        if (m_grid.Narrow(cell, &allowed[static_cast<std::size_t>(p) * words])) {
            Enqueue(isColumn ? m_width + p : p);
            MarkChanged(cell);
        }
    }
    return true;
}

CheckEngine::State CheckEngine::Propagate()
{
    while (m_queueSize > 0) {
        if (Halted()) {
            ClearQueue();
            return State::Halted;
        }
        const int line = m_queue[m_queueHead];
        m_queueHead = (m_queueHead + 1) % m_queue.size();
        --m_queueSize;
        // Cleared before the solve, so that the line can be queued again by later changes.
        m_queued[static_cast<std::size_t>(line)] = 0;
        ++m_counts.lines;
        // Notes which lines a probe's tries relied on; a lasting change to one of them is what
        // makes that probe worth repeating.
        if (m_inTry)
            m_records.LineSolved(line);
        if (!SolveLine(line)) {
            m_failedLine = line;
            ClearQueue();
            return State::Contradiction;
        }
    }
    // With the queue empty, no line has a change it has not been solved for, so a fully decided
    // grid meets all clues and is a solution.
    return m_grid.DecidedCells() == m_grid.CellCount() ? State::Solved : State::Open;
}

// The propagation at the start handles lines still waiting in the queue. `probed` turns true as
// soon as a round begins, even one that finds nothing, and so decides the reported grade.
CheckEngine::State CheckEngine::Settle(bool &probed)
{
    State state = Propagate();
    for (bool changed = true; state == State::Open && changed;) {
        probed = true;
        state = ProbeRound(changed);
    }
    return state;
}

CheckEngine::State CheckEngine::ProbeRound(bool &changed)
{
    // First the cells beside decided ones, again as long as they find something: their tries
    // meet decided cells soonest, so they contradict most often. Then all the others, so that a
    // round that finds nothing has tried every cell it should.
    changed = false;
    const std::size_t cells = m_grid.CellCount();
    // A cell is tried at most once a round, which is what ends the repeated passes below.
    m_probedInRound.assign(cells, 0);
    for (const bool besideOnly : { true, false }) {
        for (bool again = true; again;) {
            again = false;
            for (std::size_t cell = 0; cell < cells; ++cell) {
                if (m_probedInRound[cell] || m_grid.Count(cell) < 2 || !m_records.Stale(cell)
                    || (besideOnly && !BesideDecided(cell)))
                    continue;
                m_probedInRound[cell] = 1;
                bool found = false;
                const State state = ProbeCell(cell, found);
                // A solved grid ends the round as much as a contradiction or a halt does.
                if (state != State::Open)
                    return state;
                if (found) {
                    changed = true;
                    // A find may have decided cells and so given others a decided neighbour, hence
                    // another pass. The pass over all cells is not repeated; the next round takes
                    // over with the cells beside decided ones.
                    again = besideOnly;
                }
            }
        }
    }
    return State::Open;
}

// The edge tests keep neighbours in the same row: in a grid 25 wide, cell 50 starts row 2, and
// cell 49 before it is the far end of row 1.
bool CheckEngine::BesideDecided(std::size_t cell) const
{
    const auto width = static_cast<std::size_t>(m_width);
    const std::size_t x = cell % width;
    const std::size_t y = cell / width;
    const auto decided = [&](std::size_t c) { return m_grid.Count(c) < 2; };
    return (x > 0 && decided(cell - 1)) || (x + 1 < width && decided(cell + 1))
        || (y > 0 && decided(cell - width))
        || (y + 1 < static_cast<std::size_t>(m_height) && decided(cell + width));
}

// Tries each value of the cell in turn, rolling the grid back after each, and gathers what the
// tries without a contradiction have in common. If a neighbour ends up black whether this cell is
// blank or black, it must be black. Only after the last try are these findings applied for good
// and propagated.
CheckEngine::State CheckEngine::ProbeCell(std::size_t cell, bool &changed)
{
    const std::size_t words = m_grid.Words();
    // Fix overwrites the cell's set, so the values to try are read from a copy.
    m_saved.assign(m_grid.Set(cell), m_grid.Set(cell) + words);
    const std::size_t mark = m_grid.Mark();
    const std::size_t valuesBefore = m_grid.ValueCount();
    m_inTry = true;
    m_records.BeginProbe();
    m_touched.clear();
    std::uint32_t survivors = 0;
    // What the two tries that took the fewest values took: the guide to the search.
    std::uint32_t weakest = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t second = weakest;
    const int values = static_cast<int>(words * 64);
    for (int value = 0; value < values; ++value) {
        if ((m_saved[static_cast<std::size_t>(value) / 64] & DomainBit(value)) == 0)
            continue;
        ++m_counts.probes;
        ++m_try;
        m_grid.Fix(cell, value);
        EnqueueCell(cell);
        const State state = Propagate();
        if (state == State::Halted) {
            m_grid.Undo(mark);
            m_inTry = false;
            return state;
        }
        if (state != State::Contradiction) {
            const auto took = static_cast<std::uint32_t>(
                std::min<std::size_t>(valuesBefore - m_grid.ValueCount(), UINT32_MAX));
            // `second` must be updated first, as it needs the old `weakest`. Tries that take 12, 5
            // and 9 values give weakest 12, 5, 5 and second unset, 12, 9.
            second = std::min(second, std::max(weakest, took));
            weakest = std::min(weakest, took);
            // Fold this try's sets into the union of the cells every earlier try changed.
            const std::size_t changes = m_grid.Mark() - mark;
            const std::uint32_t *changed = m_grid.ChangedSince(mark);
            for (std::size_t k = 0; k < changes; ++k) {
                const std::uint32_t c = changed[k];
                // The trail can list a cell more than once, and the stamp lets it count once a
                // try. A cell with fewer hits than survivors was left alone by an earlier one,
                // which allows its whole set, so nothing can be taken from it.
                if (m_stamp[c] == m_try || m_hits[c] != survivors)
                    continue;
                m_stamp[c] = m_try;
                if (survivors == 0) {
                    m_touched.push_back(c);
                    std::fill_n(&m_union[c * words], words, 0);
                }
                ++m_hits[c];
                for (std::size_t w = 0; w < words; ++w)
                    m_union[c * words + w] |= m_grid.Set(c)[w];
            }
            ++survivors;
        }
        // Brings back the sets from before the try, so that the next value starts from the same
        // grid.
        m_grid.Undo(mark);
    }
    // Must come before the narrowing below, or MarkChanged would take these lasting changes for
    // part of a try.
    m_inTry = false;
    // With a single survivor `second` still holds its starting maximum, so `weakest` stands in for
    // it.
    m_records.EndProbe(cell, weakest, survivors < 2 ? weakest : second);

    // Cells every surviving try changed keep only what some try allowed.
    State state = survivors == 0 ? State::Contradiction : State::Open;
    // Goes through all touched cells even after a contradiction, because m_hits has to be zero
    // again for the next probe.
    for (const std::uint32_t c : m_touched) {
        if (state == State::Open && m_hits[c] == survivors
            && m_grid.Narrow(c, &m_union[c * words])) {
            changed = true;
            EnqueueCell(c);
            MarkChanged(c);
        }
        m_hits[c] = 0;
    }
    if (state == State::Open)
        state = Propagate();
    return state;
}

// Needs a grid with each cell decided. The same picture can turn up again, for one when it was
// known beforehand, and counting it twice would make a unique puzzle look like one with several
// solutions.
bool CheckEngine::RecordSolution(CheckResult &result) const
{
    std::vector<std::int16_t> grid(m_grid.CellCount());
    for (std::size_t cell = 0; cell < grid.size(); ++cell)
        grid[cell] = static_cast<std::int16_t>(CodeOfDomainValue(m_grid.OnlyValue(cell)));
    if (std::find(result.solutions.begin(), result.solutions.end(), grid) != result.solutions.end())
        return false;
    result.solutions.push_back(std::move(grid));
    return true;
}

void CheckEngine::SettleWithSat(CheckResult &result)
{
    const auto started = std::chrono::steady_clock::now();
    const auto endStage = [&] {
        m_stages.sat
            += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    std::vector<SatImplication> implications;
    if (!CollectImplications(implications)) {
        endStage();
        return; // halted
    }
    // The limit is given in units of 2^20 bytes: 512 becomes 536870912 bytes.
    MemoryWatch memory(m_options.memoryLimitMB * (std::uint64_t { 1 } << 20));
    const SatLimits limits { m_options.stop, m_hasDeadline, m_deadline, m_options.satConflictLimit,
        m_options.progress ? &m_options.progress->conflicts : nullptr, &memory };
    SatAnswer answer = SolveWithSat(*m_puzzle, m_grid, result.solutions, limits, implications);
    endStage();
    m_counts.conflicts += answer.conflicts;
    for (auto &solution : answer.solutions)
        result.solutions.push_back(std::move(solution));
    // An unfinished answer proves nothing about further solutions, so it is treated as a halt.
    // Running out of memory gives the verdict Stopped, and m_outOfMemory lets finish name the
    // cause.
    if (answer.end != SatAnswer::End::Finished) {
        m_halted = true;
        m_haltVerdict = answer.end == SatAnswer::End::TimedOut ? CheckVerdict::TimedOut
                                                               : CheckVerdict::Stopped;
        m_outOfMemory = answer.end == SatAnswer::End::OutOfMemory;
    }
}

bool CheckEngine::CollectImplications(std::vector<SatImplication> &implications)
{
    const std::size_t words = m_grid.Words();
    const std::size_t cells = m_grid.CellCount();
    const int values = static_cast<int>(words * 64);
    std::vector<std::uint32_t> changed;
    std::vector<std::uint64_t> after; // the changed cells' sets at the end of a try
    m_inTry = true;
    // The limit is looked at between cells, so the findings of the last cell go in whole.
    for (std::size_t cell = 0; cell < cells && implications.size() < kMostImplications; ++cell) {
        if (m_grid.Count(cell) < 2)
            continue;
        m_saved.assign(m_grid.Set(cell), m_grid.Set(cell) + words);
        for (int value = 0; value < values; ++value) {
            if ((m_saved[static_cast<std::size_t>(value) / 64] & DomainBit(value)) == 0)
                continue;
            const std::size_t mark = m_grid.Mark();
            ++m_try;
            m_grid.Fix(cell, value);
            EnqueueCell(cell);
            const State state = Propagate();
            if (state == State::Halted) {
                m_grid.Undo(mark);
                m_inTry = false;
                return false;
            }
            changed.clear();
            after.clear();
            if (state != State::Contradiction) {
                const std::uint32_t *trail = m_grid.ChangedSince(mark);
                for (std::size_t k = 0; k < m_grid.Mark() - mark; ++k) {
                    const std::uint32_t c = trail[k];
                    if (c == cell || m_stamp[c] == m_try)
                        continue;
                    m_stamp[c] = m_try;
                    changed.push_back(c);
                    // Copied before the rollback, which would wipe out what the try did; the grid
                    // then holds the sets from before, and the loop below compares the two.
                    after.insert(after.end(), m_grid.Set(c), m_grid.Set(c) + words);
                }
            }
            m_grid.Undo(mark);
            // Every value a try took from another cell: the two cannot go together.
            for (std::size_t k = 0; k < changed.size(); ++k) {
                const std::uint32_t c = changed[k];
                for (int u = 0; u < values; ++u) {
                    // A value allowed before the try and gone after it cannot stand beside the
                    // tried one. If trying value 0 in cell 10 takes value 1 from cell 12, the
                    // entry is 10, 12, 0, 1. A contradicting try leaves `changed` empty and adds
                    // nothing.
                    if (m_grid.Allows(c, u)
                        && (after[k * words + static_cast<std::size_t>(u) / 64] & DomainBit(u))
                            == 0) {
                        implications.push_back({ static_cast<std::uint32_t>(cell), c,
                            static_cast<std::int16_t>(value), static_cast<std::int16_t>(u) });
                    }
                }
            }
        }
    }
    m_inTry = false;
    return true;
}
