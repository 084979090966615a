// Cell candidates: the values each undecided cell can still take, with their scores.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/solver_protocol.h"

struct Puzzle;

// One value of one cell: x * columnRadix + y * valueRadix + value, where value is a colour
// index or the colour count for blank. Ascending order is by column, then row, then value,
// so the candidates of one cell are adjacent. The radixes are 1000000 and 1000 while the
// puzzle has at most 1000 rows and 999 colours, and grow with larger puzzles so that codes
// never collide; 64 bits hold every puzzle that fits in memory.
using CandidateCode = std::uint64_t;

class CandidateCoding
{
public:
    explicit CandidateCoding(const Puzzle &puzzle);

    CandidateCode Encode(int x, int y, int value) const
    {
        return static_cast<CandidateCode>(x) * m_columnRadix
            + static_cast<CandidateCode>(y) * m_valueRadix + static_cast<CandidateCode>(value);
    }
    int ColumnOf(CandidateCode code) const { return static_cast<int>(code / m_columnRadix); }
    int RowOf(CandidateCode code) const
    {
        return static_cast<int>((code / m_valueRadix) % (m_columnRadix / m_valueRadix));
    }
    int ValueOf(CandidateCode code) const { return static_cast<int>(code % m_valueRadix); }
    // The cell code a candidate stands for: its colour, or CELL_BLANK for the blank value.
    int CellCodeOf(CandidateCode code) const;
    bool SameCell(CandidateCode a, CandidateCode b) const
    {
        return a / m_valueRadix == b / m_valueRadix;
    }

private:
    int m_colorCount;
    CandidateCode m_valueRadix;
    CandidateCode m_columnRadix;
};

// Appends to `codes`, in ascending order, every (cell, value) that both the cell's column
// and its row allow, judged by the arrangements of each line that fit its decided cells;
// only undecided cells get candidates, and blank only when `withBlank`. When `scores` is not
// null each candidate's score is appended in step: the mean over its column and row of the
// share of fitting arrangements that give the cell that value. Returns SOLVE_COMPLETED,
// SOLVE_STOPPED, or SOLVE_CONTRADICTION when a line's clues need more cells than it has or a
// line with undecided cells has no fitting arrangement. Reads the puzzle only.
SolverResult CollectCandidates(const Puzzle &puzzle, const ManualResetEvent *stopEvent,
    std::vector<CandidateCode> &codes, std::vector<double> *scores, bool withBlank);
