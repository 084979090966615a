// Line solving by dynamic programming over (position, clue): which value every arrangement of
// a line's clues that fits its decided cells gives each cell, without listing arrangements.
//
// The tables, for a line of L cells and n clues (blankOk(p): cell p undecided or blank;
// colourOk(p, c): cell p undecided or colour c):
//   head[j][p]  clues 0..j-1 fit in cells [0, p), every cell they leave free blank-ok
//               (0 <= j <= n, 0 <= p <= L);
//   tail[j][p]  clues j..n-1 fit in cells [p, L) likewise.
//   StartOk(j, s): clue j may start at s after clues 0..j-1:
//               NeedsGap(j) ? s >= 1 && blankOk(s-1) && head[j][s-1] : head[j][s]
//   EndOk(j, e): clues j+1..n-1 fit after clue j ending at e:
//               NeedsGap(j+1) ? e < L && blankOk(e) && tail[j+1][e+1] : tail[j+1][e]
//   clue j at s lies in some fitting arrangement iff StartOk(j, s), its block [s, s+len) is
//   colourOk throughout, and EndOk(j, s+len). Cell p can be blank iff blankOk(p) and
//   head[j][p] && tail[j][p+1] for some j in 0..n. The line fits iff head[n][L].
// Replacing "or" by a saturating sum and "and" by a saturating product in the same
// recurrences counts the fitting arrangements instead (head counts the ways to fill a prefix,
// tail those of a suffix), which is how the per-cell arrangement counts can be built on them.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/line_toolkit.h"

class ManualResetEvent;

class LineDp
{
public:
    enum class Outcome { Fits, NoFit, Stopped };

    // Fills the tables for the clues over the cells and, when they fit, the common pattern.
    // The stop event is polled once per clue of each table and once per clue of the pattern
    // (a null event never fires). Clue lengths must be at least 1.
    Outcome Solve(const ClueLine &clues, const LineCells &cells, const ManualResetEvent *stop);

    // The accessors below read the clues and cells given to Solve, which must still exist.
    // After Fits: per cell, the value every fitting arrangement gives it, else CELL_UNDECIDED.
    const LineCells &Common() const { return m_common; }

    bool Head(int j, int p) const { return m_head[Index(j, p)] != 0; }
    bool Tail(int j, int p) const { return m_tail[Index(j, p)] != 0; }
    bool StartOk(int j, int s) const;
    bool EndOk(int j, int e) const;
    bool BlockOk(int j, int s) const; // cells [s, s+len) all colourOk for clue j
    bool BlankOk(int p) const { return m_blankOk[static_cast<std::size_t>(p)] != 0; }

private:
    std::size_t Index(int j, int p) const
    {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(m_length + 1)
            + static_cast<std::size_t>(p);
    }
    const Clue &ClueAt(int j) const { return (*m_clues)[static_cast<std::size_t>(j)]; }
    bool FillTables(const ManualResetEvent *stop);
    bool FillCommon(const ManualResetEvent *stop);

    const ClueLine *m_clues = nullptr;
    const LineCells *m_cells = nullptr;
    int m_length = 0;
    int m_count = 0;
    std::vector<std::uint8_t> m_head;
    std::vector<std::uint8_t> m_tail;
    std::vector<std::uint8_t> m_blankOk;
    // m_colourRun[j * (L + 1) + p]: colourOk cells for clue j's colour ending just before p.
    std::vector<std::int32_t> m_colourRun;
    std::vector<std::int32_t> m_cover;
    LineCells m_common;
};
