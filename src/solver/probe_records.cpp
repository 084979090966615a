#include "solver/probe_records.h"

#include <algorithm>
#include <bit>

namespace {

// Words of group sets for all cells together, at most: 16 MiB.
constexpr std::size_t kMostSetWords = std::size_t { 1 } << 21;

} // namespace

void ProbeRecords::Reset(std::size_t cells, int lines)
{
    const std::size_t lineWords = (static_cast<std::size_t>(std::max(lines, 1)) + 63) / 64;
    m_words
        = std::clamp<std::size_t>(kMostSetWords / std::max<std::size_t>(cells, 1), 1, lineWords);
    m_groups = std::min(m_words * 64, static_cast<std::size_t>(std::max(lines, 1)));
    m_groupChanged.assign(m_groups, 0);
    m_probedAt.assign(cells, 0);
    m_gains.assign(2 * cells, 0);
    m_solved.assign(cells * m_words, 0);
    m_current.assign(m_words, 0);
    m_level = 0; // no mark taken: nothing to save
    m_recordSavedAt.assign(cells, 0);
    m_groupSavedAt.assign(m_groups, 0);
    m_recordTrail.clear();
    m_groupTrail.clear();
}

void ProbeRecords::LineChanged(int line)
{
    const std::size_t group = static_cast<std::size_t>(line) % m_groups;
    if (m_level != 0 && m_groupSavedAt[group] != m_level) {
        m_groupSavedAt[group] = m_level;
        m_groupTrail.push_back(group);
        m_groupTrail.push_back(m_groupChanged[group]);
    }
    m_groupChanged[group] = ++m_clock;
}

void ProbeRecords::BeginProbe()
{
    std::fill(m_current.begin(), m_current.end(), 0);
}

void ProbeRecords::EndProbe(std::size_t cell, std::uint32_t weakest, std::uint32_t second)
{
    SaveRecord(cell);
    m_probedAt[cell] = ++m_clock;
    m_gains[2 * cell] = weakest;
    m_gains[2 * cell + 1] = second;
    std::copy(m_current.begin(), m_current.end(),
        m_solved.begin() + static_cast<std::ptrdiff_t>(cell * m_words));
}

bool ProbeRecords::Stale(std::size_t cell) const
{
    const std::uint64_t probed = m_probedAt[cell];
    if (probed == 0)
        return true;
    const std::uint64_t *solved = &m_solved[cell * m_words];
    for (std::size_t w = 0; w < m_words; ++w) {
        for (std::uint64_t bits = solved[w]; bits != 0; bits &= bits - 1) {
            const std::size_t group = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            if (m_groupChanged[group] > probed)
                return true;
        }
    }
    return false;
}

ProbeRecords::Mark ProbeRecords::Take()
{
    m_level = ++m_levelClock;
    return { m_recordTrail.size(), m_groupTrail.size() };
}

void ProbeRecords::Undo(const Mark &mark)
{
    const std::size_t recordSize = 4 + m_words;
    while (m_recordTrail.size() > mark.records) {
        const std::size_t from = m_recordTrail.size() - recordSize;
        const auto cell = static_cast<std::size_t>(m_recordTrail[from]);
        m_probedAt[cell] = m_recordTrail[from + 1];
        m_gains[2 * cell] = static_cast<std::uint32_t>(m_recordTrail[from + 2]);
        m_gains[2 * cell + 1] = static_cast<std::uint32_t>(m_recordTrail[from + 3]);
        std::copy_n(m_recordTrail.begin() + static_cast<std::ptrdiff_t>(from + 4), m_words,
            m_solved.begin() + static_cast<std::ptrdiff_t>(cell * m_words));
        m_recordTrail.resize(from);
    }
    while (m_groupTrail.size() > mark.groups) {
        const std::size_t from = m_groupTrail.size() - 2;
        m_groupChanged[static_cast<std::size_t>(m_groupTrail[from])] = m_groupTrail[from + 1];
        m_groupTrail.resize(from);
    }
    // What changes from here on must be saved again, even where it was saved before the Undo.
    m_level = ++m_levelClock;
}

void ProbeRecords::SaveRecord(std::size_t cell)
{
    if (m_level == 0 || m_recordSavedAt[cell] == m_level)
        return;
    m_recordSavedAt[cell] = m_level;
    m_recordTrail.push_back(cell);
    m_recordTrail.push_back(m_probedAt[cell]);
    m_recordTrail.push_back(m_gains[2 * cell]);
    m_recordTrail.push_back(m_gains[2 * cell + 1]);
    const auto solved = m_solved.begin() + static_cast<std::ptrdiff_t>(cell * m_words);
    m_recordTrail.insert(
        m_recordTrail.end(), solved, solved + static_cast<std::ptrdiff_t>(m_words));
}
