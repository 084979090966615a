// What each cell's latest probe found, and whether probing it again could find anything new.
// A probe's tries solve some lines; as long as none of those lines has changed since, trying
// the cell again would solve the same lines with the same sets and find the same, so the probe
// is skipped. What a probe found also guides the search: how many values each try took away
// from the other cells.
//
// The search takes records back with the grid: Mark and Undo work like the grid's, so a cell
// probed below a node is again as it was at the node when the search returns there.
//
// Lines are kept in at most a fixed number of groups per cell (line number modulo the groups):
// on grids with more lines than that a change to a line counts as a change to its whole group,
// which only makes a probe run again when it need not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ProbeRecords
{
public:
    struct Mark
    {
        std::size_t records = 0;
        std::size_t groups = 0;
    };

    // Every cell unprobed; `cells` cells on `lines` lines.
    void Reset(std::size_t cells, int lines);

    // A line's cells changed (not inside a probe's try): probes that solved it are stale.
    void LineChanged(int line);

    // Starts collecting the lines a probe's tries solve.
    void BeginProbe();
    void LineSolved(int line)
    {
        const std::size_t group = static_cast<std::size_t>(line) % m_groups;
        m_current[group / 64] |= std::uint64_t { 1 } << (group % 64);
    }
    // Ends the probe of `cell`: it took away `weakest` values in the try that took the fewest,
    // `second` in the one after (equal to `weakest` when one try survived). Changes made after
    // this call make the record stale.
    void EndProbe(std::size_t cell, std::uint32_t weakest, std::uint32_t second);

    // True when the cell was never probed or a line its probe solved changed since.
    bool Stale(std::size_t cell) const;
    std::uint32_t Weakest(std::size_t cell) const { return m_gains[2 * cell]; }
    std::uint32_t Second(std::size_t cell) const { return m_gains[2 * cell + 1]; }

    Mark Take();
    // Restores every record and line change time to what they were at the mark.
    void Undo(const Mark &mark);

private:
    void SaveRecord(std::size_t cell);

    std::size_t m_words = 1; // words of a cell's set of groups
    std::size_t m_groups = 64;
    std::uint64_t m_clock = 0; // never goes back, not even on Undo
    std::vector<std::uint64_t> m_groupChanged; // per group, when a line of it last changed
    std::vector<std::uint64_t> m_probedAt; // per cell; 0: never
    std::vector<std::uint32_t> m_gains; // per cell, weakest then second
    std::vector<std::uint64_t> m_solved; // per cell, m_words words: the groups its probe solved
    std::vector<std::uint64_t> m_current; // the probe under way

    // Each record and group time is saved once per level: the span since the latest Take or
    // Undo. Saved records are the cell then its time, gains and groups; saved groups the group
    // then its time.
    std::uint64_t m_level = 1;
    std::uint64_t m_levelClock = 1;
    std::vector<std::uint64_t> m_recordSavedAt;
    std::vector<std::uint64_t> m_groupSavedAt;
    std::vector<std::uint64_t> m_recordTrail;
    std::vector<std::uint64_t> m_groupTrail;
};
