#include "solver/line_dp.h"

#include <algorithm>
#include <limits>

#include "solver/solver_protocol.h"

namespace {

// Marks a cell for which no fitting arrangement has been seen yet.
constexpr std::int32_t kNoValue = std::numeric_limits<std::int32_t>::min();

void Merge(std::int32_t &common, std::int32_t value)
{
    if (common == kNoValue)
        common = value;
    else if (common != value)
        common = CELL_UNDECIDED;
}

} // namespace

bool LineDp::BlockOk(int j, int s) const
{
    const int len = ClueAt(j).length;
    return s >= 0 && s + len <= m_length && m_colourRun[Index(j, s + len)] >= len;
}

bool LineDp::StartOk(int j, int s) const
{
    if (NeedsGap(*m_clues, j))
        return s >= 1 && BlankOk(s - 1) && Head(j, s - 1);
    return Head(j, s);
}

bool LineDp::EndOk(int j, int e) const
{
    if (NeedsGap(*m_clues, j + 1))
        return e < m_length && BlankOk(e) && Tail(j + 1, e + 1);
    return Tail(j + 1, e);
}

LineDp::Outcome LineDp::Solve(
    const ClueLine &clues, const LineCells &cells, const ManualResetEvent *stop)
{
    m_clues = &clues;
    m_cells = &cells;
    m_length = static_cast<int>(cells.size());
    m_count = static_cast<int>(clues.size());
    if (!FillTables(stop))
        return Outcome::Stopped;
    if (!Head(m_count, m_length))
        return Outcome::NoFit;
    if (!FillCommon(stop))
        return Outcome::Stopped;
    return Outcome::Fits;
}

bool LineDp::FillTables(const ManualResetEvent *stop)
{
    const int L = m_length;
    const int n = m_count;
    const LineCells &cells = *m_cells;
    const std::size_t tableSize = static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(L + 1);
    m_head.assign(tableSize, 0);
    m_tail.assign(tableSize, 0);
    m_colourRun.assign(tableSize, 0);
    m_blankOk.resize(static_cast<std::size_t>(L));
    for (int p = 0; p < L; ++p) {
        const int v = cells[static_cast<std::size_t>(p)];
        m_blankOk[static_cast<std::size_t>(p)] = v == CELL_UNDECIDED || v == CELL_BLANK;
    }
    for (int j = 0; j < n; ++j) {
        if (StopRequested(stop))
            return false;
        const int colour = ClueAt(j).color;
        for (int p = 0; p < L; ++p) {
            const int v = cells[static_cast<std::size_t>(p)];
            m_colourRun[Index(j, p + 1)]
                = (v == CELL_UNDECIDED || v == colour) ? m_colourRun[Index(j, p)] + 1 : 0;
        }
    }

    m_head[Index(0, 0)] = 1;
    for (int p = 1; p <= L; ++p)
        m_head[Index(0, p)] = Head(0, p - 1) && BlankOk(p - 1);
    for (int j = 0; j < n; ++j) {
        if (StopRequested(stop))
            return false;
        const int len = ClueAt(j).length;
        for (int p = 0; p <= L; ++p) {
            bool v = p >= 1 && Head(j + 1, p - 1) && BlankOk(p - 1);
            const int s = p - len;
            if (!v && s >= 0 && BlockOk(j, s) && StartOk(j, s))
                v = true;
            m_head[Index(j + 1, p)] = v;
        }
    }

    m_tail[Index(n, L)] = 1;
    for (int p = L - 1; p >= 0; --p)
        m_tail[Index(n, p)] = BlankOk(p) && Tail(n, p + 1);
    for (int j = n - 1; j >= 0; --j) {
        if (StopRequested(stop))
            return false;
        const int len = ClueAt(j).length;
        for (int p = L; p >= 0; --p) {
            bool v = p < L && BlankOk(p) && Tail(j, p + 1);
            if (!v && p + len <= L && BlockOk(j, p) && EndOk(j, p + len))
                v = true;
            m_tail[Index(j, p)] = v;
        }
    }
    return true;
}

bool LineDp::FillCommon(const ManualResetEvent *stop)
{
    const int L = m_length;
    const int n = m_count;
    m_common.assign(static_cast<std::size_t>(L), kNoValue);

    // Cell p is blank in some fitting arrangement when, for some j, clues 0..j-1 fit before
    // it and clues j..n-1 after it.
    m_cover.assign(static_cast<std::size_t>(L) + 1, 0);
    for (int j = 0; j <= n; ++j) {
        if (StopRequested(stop))
            return false;
        for (int p = 0; p < L; ++p) {
            if (BlankOk(p) && Head(j, p) && Tail(j, p + 1))
                m_cover[static_cast<std::size_t>(p)] = 1;
        }
    }
    for (int p = 0; p < L; ++p) {
        if (m_cover[static_cast<std::size_t>(p)])
            Merge(m_common[static_cast<std::size_t>(p)], CELL_BLANK);
    }

    // Clue j colours the cells of every start where it lies in a fitting arrangement.
    for (int j = 0; j < n; ++j) {
        if (StopRequested(stop))
            return false;
        const int len = ClueAt(j).length;
        std::fill(m_cover.begin(), m_cover.end(), 0);
        for (int s = 0; s + len <= L; ++s) {
            if (BlockOk(j, s) && StartOk(j, s) && EndOk(j, s + len)) {
                ++m_cover[static_cast<std::size_t>(s)];
                --m_cover[static_cast<std::size_t>(s + len)];
            }
        }
        int covered = 0;
        for (int p = 0; p < L; ++p) {
            covered += m_cover[static_cast<std::size_t>(p)];
            if (covered > 0)
                Merge(m_common[static_cast<std::size_t>(p)], ClueAt(j).color);
        }
    }

    for (auto &value : m_common) {
        if (value == kNoValue)
            value = CELL_UNDECIDED;
    }
    return true;
}
