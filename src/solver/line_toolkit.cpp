#include "solver/line_toolkit.h"

#include <algorithm>

namespace {

std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

bool IsColour(int code)
{
    return code >= 0;
}

} // namespace

void Placement::Reset(int count, int newSlack, bool fromLeft)
{
    slack = newSlack;
    shifts.assign(At(count), fromLeft ? 0 : newSlack);
}

bool Placement::Next()
{
    const int n = static_cast<int>(shifts.size());
    if (n == 0 || shifts[0] >= slack)
        return false;
    int k = n - 1;
    while (shifts[At(k)] >= slack)
        --k;
    const std::int32_t v = shifts[At(k)] + 1;
    std::fill(shifts.begin() + k, shifts.end(), v);
    return true;
}

bool Placement::Prev()
{
    const int n = static_cast<int>(shifts.size());
    if (n == 0 || shifts[At(n - 1)] <= 0)
        return false;
    int k = n - 1;
    while ((k == 0 ? shifts[0] : shifts[At(k)] - shifts[At(k - 1)]) <= 0)
        --k;
    --shifts[At(k)];
    std::fill(shifts.begin() + k + 1, shifts.end(), slack);
    return true;
}

int ComparePlacements(const Placement &a, const Placement &b)
{
    const std::size_t n = std::min(a.shifts.size(), b.shifts.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a.shifts[i] != b.shifts[i])
            return a.shifts[i] - b.shifts[i];
    }
    return 0;
}

int NeedsGap(const ClueLine &clues, int j)
{
    const int n = static_cast<int>(clues.size());
    return j > 0 && j < n && clues[At(j)].color == clues[At(j - 1)].color ? 1 : 0;
}

int MinLength(const ClueLine &clues)
{
    int total = 0;
    for (int j = 0; j < static_cast<int>(clues.size()); ++j)
        total += clues[At(j)].length + NeedsGap(clues, j);
    return total;
}

void ReadLine(bool isColumn, int index, const Puzzle &puzzle, LineCells &out)
{
    const int length = LineLength(puzzle, isColumn);
    out.resize(At(length));
    for (int p = 0; p < length; ++p)
        out[At(p)] = isColumn ? puzzle.Cell(index, p) : puzzle.Cell(p, index);
}

void WriteLine(const LineCells &cells, bool isColumn, int index, Puzzle &puzzle)
{
    for (int p = 0; p < static_cast<int>(cells.size()); ++p) {
        if (isColumn)
            puzzle.SetCell(index, p, cells[At(p)]);
        else
            puzzle.SetCell(p, index, cells[At(p)]);
    }
}

void RenderPlacement(const ClueLine &clues, const Placement &placement, LineCells &out)
{
    out.assign(At(MinLength(clues) + placement.slack), CELL_BLANK);
    int pos = 0;
    for (int j = 0; j < static_cast<int>(clues.size()); ++j) {
        pos += NeedsGap(clues, j) + placement.shifts[At(j)]
            - (j == 0 ? 0 : placement.shifts[At(j - 1)]);
        const Clue &clue = clues[At(j)];
        std::fill_n(out.begin() + pos, clue.length, clue.color);
        pos += clue.length;
    }
}

int OverlapExtremes(LineCells &left, const LineCells &right)
{
    struct Walk
    {
        int segment = 0;
        int previous = CELL_BLANK;

        void Step(int v)
        {
            if (v == CELL_UNDECIDED || v == previous)
                return;
            segment += IsColour(v) && IsColour(previous) ? 2 : 1;
            previous = v;
        }
    };
    Walk l;
    Walk r;
    int cleared = 0;
    for (std::size_t p = 0; p < left.size(); ++p) {
        l.Step(left[p]);
        r.Step(right[p]);
        if (l.segment != r.segment && left[p] != CELL_UNDECIDED) {
            left[p] = CELL_UNDECIDED;
            ++cleared;
        }
    }
    return cleared;
}

int FillUndecided(LineCells &cells, const LineCells &source)
{
    int filled = 0;
    for (std::size_t p = 0; p < cells.size(); ++p) {
        if (cells[p] == CELL_UNDECIDED && source[p] != CELL_UNDECIDED) {
            cells[p] = source[p];
            ++filled;
        }
    }
    return filled;
}

bool IsCompatible(const LineCells &candidate, const LineCells &cells)
{
    for (std::size_t p = 0; p < cells.size(); ++p) {
        if (candidate[p] != cells[p] && candidate[p] != CELL_UNDECIDED
            && cells[p] != CELL_UNDECIDED)
            return false;
    }
    return true;
}

int IntersectInto(LineCells &common, const LineCells &candidate)
{
    int cleared = 0;
    for (std::size_t p = 0; p < common.size(); ++p) {
        if (common[p] != CELL_UNDECIDED && common[p] != candidate[p]) {
            common[p] = CELL_UNDECIDED;
            ++cleared;
        }
    }
    return cleared;
}

int ApplyCommon(LineCells &cells, const LineCells &common, std::vector<std::int32_t> &changed)
{
    int filled = 0;
    for (std::size_t p = 0; p < cells.size(); ++p) {
        if (cells[p] == CELL_UNDECIDED && common[p] != CELL_UNDECIDED) {
            cells[p] = common[p];
            changed[p] = 1;
            ++filled;
        }
    }
    return filled;
}

void RunsOf(const LineCells &cells, ClueLine &out)
{
    out.clear();
    int previous = CELL_BLANK;
    int run = 0;
    const auto step = [&](int value) {
        if (value == CELL_UNDECIDED)
            return;
        if (value == previous) {
            ++run;
            return;
        }
        if (IsColour(previous) && run > 0)
            out.push_back(Clue { run, previous });
        previous = value;
        run = 1;
    };
    for (const std::int32_t value : cells)
        step(value);
    step(CELL_BLANK);
}

bool SameClues(const ClueLine &a, const ClueLine &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

int CountCells(const LineCells &cells, int value)
{
    return static_cast<int>(std::count(cells.begin(), cells.end(), value));
}
