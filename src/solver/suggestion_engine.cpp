#include "solver/suggestion_engine.h"

#include <algorithm>
#include <chrono>
#include <tuple>

#include "platform/manual_reset_event.h"
#include "solver/derive_clues.h"
#include "solver/line_toolkit.h"

namespace {

// Candidates measured by the goal's own logic after line solving ranked them all.
constexpr std::size_t kMeasuredBest = 6;
// When no single change helps: the first changes of the pairs tried.
constexpr std::size_t kPairFirsts = 3;

struct Candidate
{
    std::size_t cell = 0;
    int to = CELL_BLANK;
    int preference = 0; // 0 alters the picture least, 2 most
    std::int64_t lines = 0; // undecided after line solving
    std::int64_t measure = 0; // undecided after the goal's logic

    auto Key() const { return std::tie(measure, preference, cell, to); }
    auto LinesKey() const { return std::tie(lines, preference, cell, to); }
};

std::int64_t UndecidedOf(const CheckResult &result, std::size_t cells)
{
    if (result.verdict == CheckVerdict::Unique)
        return 0;
    if (result.settled.empty())
        return static_cast<std::int64_t>(cells); // no solution: cannot happen for a picture
    return std::count(result.settled.begin(), result.settled.end(), CELL_UNDECIDED);
}

class SuggestionSearch
{
public:
    SuggestionSearch(const Puzzle &puzzle, const SuggestOptions &options);
    SuggestionResult Run();

private:
    // Refuses what is no finished picture; true when the picture can be searched.
    bool Screen();
    // Checks the current clues with logic up to `deepest`; false when the search must halt.
    bool Check(CheckGrade deepest, CheckResult &result);
    bool Halted();
    // Gives the picture's cell a new code and derives its column's and row's clues again.
    void SetCell(std::size_t cell, int code);
    std::vector<Candidate> Candidates(const std::vector<std::int16_t> &settled,
        const std::vector<std::pair<int, int>> &differing, std::size_t skip) const;
    void AddValues(std::size_t cell, std::vector<Candidate> &out) const;
    int CodeAt(int x, int y) const; // outside the grid is blank
    // Ranks the candidates by line solving and measures the best few by the goal's logic;
    // `best` holds those, best first. False when the search must halt.
    bool Rank(std::vector<Candidate> &candidates, std::vector<Candidate> &best);
    bool Measure(Candidate &candidate, CheckGrade deepest, std::int64_t &undecided);
    // The best single change, or pair when no single one helps; false when halted.
    bool Step(std::vector<Candidate> &chosen);
    // The goal's logic and, unless the measure shows uniqueness, the full check, of the
    // current picture.
    bool Judge();
    bool Reached() const;
    void Apply(const Candidate &candidate, std::int64_t before);

    const Puzzle &m_source;
    SuggestOptions m_options;
    CheckGrade m_deepest;
    std::chrono::steady_clock::time_point m_started;
    std::chrono::steady_clock::time_point m_deadline;
    SuggestOutcome m_halt = SuggestOutcome::Finished;
    std::uint64_t m_lines = 0;
    CheckEngine m_engine;
    std::vector<std::int16_t> m_picture;
    Puzzle m_check; // the clues of m_picture over undecided cells
    LineCells m_lineCells;
    CheckResult m_logic; // the goal's logic on the current picture
    CheckResult m_full; // the full check, when m_logic left cells open
    std::int64_t m_measure = 0;
    SuggestionResult m_result;
};

SuggestionSearch::SuggestionSearch(const Puzzle &puzzle, const SuggestOptions &options)
    : m_source(puzzle)
    , m_options(options)
    , m_deepest(options.goal == SuggestGoal::Lines ? CheckGrade::Lines : CheckGrade::Probing)
    , m_started(std::chrono::steady_clock::now())
{
    m_deadline = m_started
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(std::max(options.timeLimitSeconds, 0.0)));
    m_result.goal = options.goal;
}

bool SuggestionSearch::Screen()
{
    const Puzzle &p = m_source;
    if (p.width < 1 || p.height < 1) {
        m_result.outcome = SuggestOutcome::Empty;
        return false;
    }
    if (p.cells.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height)) {
        m_result.outcome = SuggestOutcome::Malformed;
        return false;
    }
    const int colours = static_cast<int>(p.colors.size());
    std::size_t firstUndecided = p.cells.size();
    for (std::size_t cell = 0; cell < p.cells.size(); ++cell) {
        const int code = LoadCellCode(p.cells[cell]);
        if (code == CELL_UNDECIDED)
            firstUndecided = std::min(firstUndecided, cell);
        else if (code < CELL_BLANK || code >= colours) {
            m_result.outcome = SuggestOutcome::Malformed;
            return false;
        }
    }
    if (firstUndecided < p.cells.size()) {
        m_result.outcome = SuggestOutcome::Undecided;
        m_result.firstUndecidedColumn
            = static_cast<int>(firstUndecided % static_cast<std::size_t>(p.width));
        m_result.firstUndecidedRow
            = static_cast<int>(firstUndecided / static_cast<std::size_t>(p.width));
        return false;
    }
    return true;
}

bool SuggestionSearch::Halted()
{
    if (m_halt != SuggestOutcome::Finished)
        return true;
    if (m_options.stop && m_options.stop->IsSet())
        m_halt = SuggestOutcome::Stopped;
    else if (m_options.lineLimit != 0 && m_lines >= m_options.lineLimit)
        m_halt = SuggestOutcome::Stopped;
    else if (m_options.timeLimitSeconds > 0 && std::chrono::steady_clock::now() >= m_deadline)
        m_halt = SuggestOutcome::TimedOut;
    return m_halt != SuggestOutcome::Finished;
}

bool SuggestionSearch::Check(CheckGrade deepest, CheckResult &result)
{
    if (Halted())
        return false;
    CheckOptions options;
    options.stop = m_options.stop;
    options.deepest = deepest;
    if (m_options.timeLimitSeconds > 0) {
        options.timeLimitSeconds
            = std::chrono::duration<double>(m_deadline - std::chrono::steady_clock::now()).count();
        if (options.timeLimitSeconds <= 0) {
            m_halt = SuggestOutcome::TimedOut;
            return false;
        }
    }
    if (m_options.lineLimit != 0)
        options.lineLimit = m_options.lineLimit - m_lines;
    // The picture solves its own clues: a full check looks only for another solution.
    if (deepest == CheckGrade::Guessing)
        options.knownSolution = m_picture;
    result = m_engine.Run(m_check, options);
    m_lines += result.counts.lines;
    if (result.verdict == CheckVerdict::TimedOut)
        m_halt = SuggestOutcome::TimedOut;
    else if (result.verdict == CheckVerdict::Stopped && result.settled.empty())
        m_halt = SuggestOutcome::Stopped;
    return m_halt == SuggestOutcome::Finished;
}

void SuggestionSearch::SetCell(std::size_t cell, int code)
{
    m_picture[cell] = static_cast<std::int16_t>(code);
    const auto width = static_cast<std::size_t>(m_check.width);
    const int x = static_cast<int>(cell % width);
    const int y = static_cast<int>(cell / width);
    for (const bool isColumn : { true, false }) {
        const int length = isColumn ? m_check.height : m_check.width;
        m_lineCells.resize(static_cast<std::size_t>(length));
        for (int p = 0; p < length; ++p) {
            m_lineCells[static_cast<std::size_t>(p)] = m_picture[isColumn
                    ? static_cast<std::size_t>(x) + static_cast<std::size_t>(p) * width
                    : static_cast<std::size_t>(p) + static_cast<std::size_t>(y) * width];
        }
        RunsOf(m_lineCells, m_check.LineClues(isColumn, isColumn ? x : y));
    }
}

int SuggestionSearch::CodeAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_check.width || y >= m_check.height)
        return CELL_BLANK;
    return m_picture[static_cast<std::size_t>(x)
        + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_check.width)];
}

void SuggestionSearch::AddValues(std::size_t cell, std::vector<Candidate> &out) const
{
    const auto width = static_cast<std::size_t>(m_check.width);
    const int x = static_cast<int>(cell % width);
    const int y = static_cast<int>(cell / width);
    const int from = m_picture[cell];
    bool edge = false;
    std::vector<int> beside; // the codes of the four neighbours
    for (const auto &[dx, dy] : { std::pair { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } }) {
        beside.push_back(CodeAt(x + dx, y + dy));
        edge = edge || beside.back() != from;
    }
    std::vector<int> values; // blank, then the colours of the eight neighbours
    if (from != CELL_BLANK)
        values.push_back(CELL_BLANK);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int code = CodeAt(x + dx, y + dy);
            if (code != CELL_BLANK && code != from)
                values.push_back(code);
        }
    }
    if (values.empty()) {
        // A blank cell among blanks: any colour, the picture's own.
        for (int colour = 0; colour < static_cast<int>(m_source.colors.size()); ++colour)
            values.push_back(colour);
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    for (const int to : values) {
        const bool touches = std::find(beside.begin(), beside.end(), to) != beside.end();
        out.push_back(Candidate { cell, to, (edge ? 0 : 1) + (touches ? 0 : 1) });
    }
}

std::vector<Candidate> SuggestionSearch::Candidates(const std::vector<std::int16_t> &settled,
    const std::vector<std::pair<int, int>> &differing, std::size_t skip) const
{
    const std::size_t cells = m_picture.size();
    const auto width = static_cast<std::size_t>(m_check.width);
    const auto open
        = [&](std::size_t cell) { return !settled.empty() && settled[cell] == CELL_UNDECIDED; };
    std::vector<char> chosen(cells, 0);
    const auto forNeighbours = [&](std::size_t cell, auto &&visit) {
        const std::size_t x = cell % width;
        if (x > 0)
            visit(cell - 1);
        if (x + 1 < width)
            visit(cell + 1);
        if (cell >= width)
            visit(cell - width);
        if (cell + width < cells)
            visit(cell + width);
    };
    for (const auto &[x, y] : differing) {
        const std::size_t cell = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width;
        chosen[cell] = 1;
        forNeighbours(cell, [&](std::size_t next) {
            if (open(next))
                chosen[next] = 1;
        });
    }
    if (differing.empty()) {
        // One solution that the logic does not reach: where the open cells meet decided ones.
        for (std::size_t cell = 0; cell < cells; ++cell) {
            if (!open(cell))
                continue;
            forNeighbours(cell, [&](std::size_t next) {
                if (!open(next))
                    chosen[cell] = 1;
            });
        }
    }
    std::vector<Candidate> out;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        if (chosen[cell] && cell != skip)
            AddValues(cell, out);
    }
    return out;
}

bool SuggestionSearch::Measure(Candidate &candidate, CheckGrade deepest, std::int64_t &undecided)
{
    const int from = m_picture[candidate.cell];
    SetCell(candidate.cell, candidate.to);
    CheckResult result;
    const bool fine = Check(deepest, result);
    SetCell(candidate.cell, from);
    if (fine) {
        undecided = UndecidedOf(result, m_picture.size());
        if (m_options.progress)
            m_options.progress->tried.fetch_add(1, std::memory_order_relaxed);
    }
    return fine;
}

bool SuggestionSearch::Rank(std::vector<Candidate> &candidates, std::vector<Candidate> &best)
{
    for (Candidate &candidate : candidates) {
        if (!Measure(candidate, CheckGrade::Lines, candidate.lines))
            return false;
        candidate.measure = candidate.lines;
    }
    std::sort(candidates.begin(), candidates.end(),
        [](const Candidate &a, const Candidate &b) { return a.LinesKey() < b.LinesKey(); });
    best.assign(candidates.begin(),
        candidates.begin()
            + static_cast<std::ptrdiff_t>(std::min(kMeasuredBest, candidates.size())));
    if (m_deepest != CheckGrade::Lines) {
        for (Candidate &candidate : best) {
            if (!Measure(candidate, m_deepest, candidate.measure))
                return false;
        }
    }
    std::sort(best.begin(), best.end(),
        [](const Candidate &a, const Candidate &b) { return a.Key() < b.Key(); });
    return true;
}

bool SuggestionSearch::Step(std::vector<Candidate> &chosen)
{
    chosen.clear();
    std::vector<Candidate> candidates
        = Candidates(m_logic.settled, m_full.differing, m_picture.size());
    std::vector<Candidate> best;
    if (!Rank(candidates, best))
        return false;
    if (!best.empty() && best.front().measure < m_measure) {
        chosen.push_back(best.front());
        return true;
    }
    if (m_options.goal == SuggestGoal::Unique) {
        // A change that leaves probing as many cells may still end the ambiguity.
        for (const Candidate &candidate : best) {
            const int from = m_picture[candidate.cell];
            SetCell(candidate.cell, candidate.to);
            CheckResult full;
            const bool fine = Check(CheckGrade::Guessing, full);
            SetCell(candidate.cell, from);
            if (!fine)
                return false;
            if (full.verdict == CheckVerdict::Unique) {
                chosen.push_back(candidate);
                return true;
            }
        }
    }
    if (static_cast<int>(m_result.changes.size()) + 2 > m_options.maxChanges)
        return true;
    // No single change helps: try the best few with a second change each.
    std::int64_t pairMeasure = m_measure;
    for (std::size_t k = 0; k < std::min(kPairFirsts, best.size()); ++k) {
        const Candidate first = best[k];
        const int from = m_picture[first.cell];
        SetCell(first.cell, first.to);
        CheckResult logic;
        std::vector<Candidate> seconds;
        bool fine = Check(m_deepest, logic);
        if (fine) {
            std::vector<Candidate> next = Candidates(logic.settled, m_full.differing, first.cell);
            fine = Rank(next, seconds);
        }
        SetCell(first.cell, from);
        if (!fine)
            return false;
        if (!seconds.empty() && seconds.front().measure < pairMeasure) {
            pairMeasure = seconds.front().measure;
            chosen = { first, seconds.front() };
        }
    }
    return true;
}

bool SuggestionSearch::Judge()
{
    if (!Check(m_deepest, m_logic))
        return false;
    m_measure = UndecidedOf(m_logic, m_picture.size());
    if (m_options.progress)
        m_options.progress->undecided.store(m_measure, std::memory_order_relaxed);
    if (m_measure == 0) {
        m_full = m_logic;
        return true;
    }
    return Check(CheckGrade::Guessing, m_full);
}

bool SuggestionSearch::Reached() const
{
    return m_measure == 0
        || (m_options.goal == SuggestGoal::Unique && m_full.verdict == CheckVerdict::Unique);
}

void SuggestionSearch::Apply(const Candidate &candidate, std::int64_t before)
{
    const auto width = static_cast<std::size_t>(m_check.width);
    m_result.changes.push_back(SuggestedChange { static_cast<int>(candidate.cell % width),
        static_cast<int>(candidate.cell / width), m_picture[candidate.cell], candidate.to, before,
        candidate.measure });
    SetCell(candidate.cell, candidate.to);
    if (m_options.progress) {
        m_options.progress->changes.store(
            static_cast<int>(m_result.changes.size()), std::memory_order_relaxed);
    }
}

SuggestionResult SuggestionSearch::Run()
{
    if (!Screen())
        return m_result;
    m_check.width = m_source.width;
    m_check.height = m_source.height;
    m_check.colors = m_source.colors;
    m_check.lines.assign(static_cast<std::size_t>(m_check.width + m_check.height), {});
    m_picture.resize(m_source.cells.size());
    for (std::size_t cell = 0; cell < m_picture.size(); ++cell)
        m_picture[cell] = LoadCellCode(m_source.cells[cell]);
    m_check.cells = m_picture;
    DeriveClues(m_check);
    m_check.cells.assign(m_picture.size(), CELL_UNDECIDED);

    bool fine = Judge();
    m_result.undecidedBefore = m_measure;
    std::vector<Candidate> chosen;
    while (fine && !Reached()
        && static_cast<int>(m_result.changes.size()) < std::max(m_options.maxChanges, 0)) {
        if (!Step(chosen) || chosen.empty())
            break;
        std::int64_t before = m_measure;
        for (const Candidate &candidate : chosen) {
            Apply(candidate, before);
            before = candidate.measure;
        }
        fine = Judge();
    }
    m_result.outcome = m_halt;
    m_result.reached = m_halt == SuggestOutcome::Finished && Reached();
    m_result.undecidedAfter = m_measure;
    if (m_halt == SuggestOutcome::Finished) {
        m_result.verdict = m_full.verdict;
        m_result.grade = m_full.grade;
    }
    m_result.seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
    return m_result;
}

} // namespace

const char *SuggestGoalName(SuggestGoal goal)
{
    switch (goal) {
    case SuggestGoal::Unique:
        return "unique";
    case SuggestGoal::Probing:
        return "probing";
    case SuggestGoal::Lines:
        break;
    }
    return "lines";
}

bool ParseSuggestGoal(std::string_view word, SuggestGoal &goal)
{
    for (const SuggestGoal each :
        { SuggestGoal::Unique, SuggestGoal::Probing, SuggestGoal::Lines }) {
        if (word == SuggestGoalName(each)) {
            goal = each;
            return true;
        }
    }
    return false;
}

SuggestionResult SuggestChanges(const Puzzle &puzzle, const SuggestOptions &options)
{
    SuggestionSearch search(puzzle, options);
    return search.Run();
}

void ApplyChanges(Puzzle &puzzle, const std::vector<SuggestedChange> &changes)
{
    for (const SuggestedChange &change : changes)
        puzzle.SetCell(change.column, change.row, change.to);
    puzzle.lines.resize(static_cast<std::size_t>(puzzle.width + puzzle.height));
    DeriveClues(puzzle);
}
