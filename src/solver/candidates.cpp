#include "solver/candidates.h"

#include <algorithm>
#include <map>

#include "model/puzzle.h"
#include "solver/line_counts.h"
#include "solver/line_toolkit.h"

CandidateCoding::CandidateCoding(const Puzzle &puzzle)
    : m_colorCount(static_cast<int>(puzzle.colors.size()))
{
    m_valueRadix = std::max<CandidateCode>(1000, static_cast<CandidateCode>(m_colorCount) + 1);
    m_columnRadix
        = m_valueRadix * std::max<CandidateCode>(1000, static_cast<CandidateCode>(puzzle.height));
}

int CandidateCoding::CellCodeOf(CandidateCode code) const
{
    const int value = ValueOf(code);
    return value >= m_colorCount ? CELL_BLANK : value;
}

SolverResult CollectCandidates(const Puzzle &puzzle, const ManualResetEvent *stopEvent,
    std::vector<CandidateCode> &codes, std::vector<double> *scores, bool withBlank)
{
    const CandidateCoding coding(puzzle);
    const int colorCount = static_cast<int>(puzzle.colors.size());
    std::map<CandidateCode, double> candidateScores;
    LineCells current;
    LineCounts counts;

    for (const bool isColumn : { true, false }) {
        YieldTimeSlice();
        const int lineCount = isColumn ? puzzle.width : puzzle.height;
        const int length = LineLength(puzzle, isColumn);
        for (int index = 0; index < lineCount; ++index) {
            const ClueLine &clues = puzzle.LineClues(isColumn, index);
            if (length < MinLength(clues))
                return SOLVE_CONTRADICTION;
            ReadLine(isColumn, index, puzzle, current);
            if (CountCells(current, CELL_UNDECIDED) == 0)
                continue;
            if (StopRequested(stopEvent))
                return SOLVE_STOPPED;
            if (!CountLinePlacements(current, clues, colorCount, withBlank, stopEvent, counts))
                return SOLVE_STOPPED;
            if (counts.placementCount == 0)
                return SOLVE_CONTRADICTION;

            for (int value = 0; value <= colorCount; ++value) {
                for (int p = 0; p < length; ++p) {
                    // Decided cells have no candidates in either direction.
                    if (current[static_cast<std::size_t>(p)] != CELL_UNDECIDED)
                        continue;
                    const std::uint32_t hits = counts.Count(value, p);
                    const CandidateCode code = isColumn ? coding.Encode(index, p, value)
                                                        : coding.Encode(p, index, value);
                    const double lineScore = hits < counts.placementCount
                        ? static_cast<double>(hits) / counts.placementCount
                        : 1.0;
                    if (isColumn) {
                        if (hits > 0)
                            candidateScores.emplace(code, lineScore);
                        continue;
                    }
                    const auto found = candidateScores.find(code);
                    if (found == candidateScores.end())
                        continue;
                    if (hits > 0)
                        found->second = (lineScore + found->second) * 0.5;
                    else
                        candidateScores.erase(found);
                }
            }
        }
    }

    codes.reserve(codes.size() + candidateScores.size());
    for (const auto &[code, score] : candidateScores) {
        codes.push_back(code);
        if (scores)
            scores->push_back(score);
    }
    return SOLVE_COMPLETED;
}
