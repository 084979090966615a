#include "solver/search_pruning.h"

#include <algorithm>
#include <bit>

#include "model/puzzle.h"
#include "platform/manual_reset_event.h"
#include "solver/line_toolkit.h"

namespace {

std::uint64_t Bit(int value)
{
    return std::uint64_t { 1 } << (value % 64);
}

// Which values the arrangements of one line allow, given the cells' sets.
class DomainLine
{
public:
    // `sets` holds `length` cells of `words` words each. Returns false when no arrangement fits;
    // otherwise `allowed` gets the union of the values the fitting arrangements give each cell.
    bool Solve(const ClueLine &clues, const std::vector<std::uint64_t> &sets, int length,
        std::size_t words, int blank, std::vector<std::uint64_t> &allowed)
    {
        const auto len = static_cast<std::size_t>(length);
        const std::size_t n = clues.size();
        auto has = [&](std::size_t p, int value) {
            return (sets[p * words + static_cast<std::size_t>(value) / 64] & Bit(value)) != 0;
        };
        m_blankOk.assign(len + 1, 0);
        for (std::size_t p = 0; p < len; ++p)
            m_blankOk[p] = has(p, blank);

        const std::size_t width = len + 2;
        m_before.assign((n + 1) * width, 0);
        m_after.assign((n + 1) * width, 0);
        m_fits.assign(n * width, 0);
        for (std::size_t j = 0; j < n; ++j) {
            const auto clueLength = static_cast<std::size_t>(clues[j].length);
            const int color = clues[j].color;
            std::size_t run = 0;
            for (std::size_t p = 0; p < len; ++p) {
                run = color >= 0 && color < blank && has(p, color) ? run + 1 : 0;
                if (clueLength > 0 && run >= clueLength)
                    m_fits[j * width + p + 1 - clueLength] = 1;
            }
        }

        auto before
            = [&](std::size_t j, std::size_t p) -> char & { return m_before[j * width + p]; };
        auto after = [&](std::size_t j, std::size_t p) -> char & { return m_after[j * width + p]; };
        auto startOk = [&](std::size_t j, std::size_t s) {
            if (!NeedsGap(clues, static_cast<int>(j)))
                return before(j, s) != 0;
            return s >= 1 && m_blankOk[s - 1] && before(j, s - 1);
        };
        auto endOk = [&](std::size_t j, std::size_t e) {
            if (!NeedsGap(clues, static_cast<int>(j + 1)))
                return after(j + 1, e) != 0;
            return e < len && m_blankOk[e] && after(j + 1, e + 1);
        };

        before(0, 0) = 1;
        for (std::size_t p = 1; p <= len; ++p)
            before(0, p) = m_blankOk[p - 1] && before(0, p - 1);
        for (std::size_t j = 0; j < n; ++j) {
            const auto clueLength = static_cast<std::size_t>(clues[j].length);
            for (std::size_t p = 0; p <= len; ++p) {
                bool ok = p > 0 && m_blankOk[p - 1] && before(j + 1, p - 1);
                if (!ok && p >= clueLength) {
                    const std::size_t s = p - clueLength;
                    ok = m_fits[j * width + s] && startOk(j, s);
                }
                before(j + 1, p) = ok;
            }
        }
        if (!before(n, len))
            return false;

        after(n, len) = 1;
        for (std::size_t p = len; p-- > 0;)
            after(n, p) = m_blankOk[p] && after(n, p + 1);
        for (std::size_t j = n; j-- > 0;) {
            const auto clueLength = static_cast<std::size_t>(clues[j].length);
            for (std::size_t p = len + 1; p-- > 0;) {
                bool ok = p < len && m_blankOk[p] && after(j, p + 1);
                if (!ok && p + clueLength <= len)
                    ok = m_fits[j * width + p] && endOk(j, p + clueLength);
                after(j, p) = ok;
            }
        }

        allowed.assign(len * words, 0);
        m_cover.assign(len + 1, 0);
        for (std::size_t j = 0; j < n; ++j) {
            const auto clueLength = static_cast<std::size_t>(clues[j].length);
            std::fill(m_cover.begin(), m_cover.end(), 0);
            for (std::size_t s = 0; s + clueLength <= len; ++s) {
                if (m_fits[j * width + s] && startOk(j, s) && endOk(j, s + clueLength)) {
                    ++m_cover[s];
                    --m_cover[s + clueLength];
                }
            }
            const int color = clues[j].color;
            int depth = 0;
            for (std::size_t p = 0; p < len; ++p) {
                depth += m_cover[p];
                if (depth > 0)
                    allowed[p * words + static_cast<std::size_t>(color) / 64] |= Bit(color);
            }
        }
        for (std::size_t p = 0; p < len; ++p) {
            if (!m_blankOk[p])
                continue;
            for (std::size_t j = 0; j <= n; ++j) {
                if (before(j, p) && after(j, p + 1)) {
                    allowed[p * words + static_cast<std::size_t>(blank) / 64] |= Bit(blank);
                    break;
                }
            }
        }
        return true;
    }

private:
    std::vector<char> m_blankOk;
    std::vector<char> m_before;
    std::vector<char> m_after;
    std::vector<char> m_fits;
    std::vector<int> m_cover;
};

} // namespace

void CellDomains::Reset(const Puzzle &puzzle)
{
    m_width = puzzle.width;
    m_height = puzzle.height;
    m_values = static_cast<int>(puzzle.colors.size()) + 1;
    m_words = (static_cast<std::size_t>(m_values) + 63) / 64;
    m_bits.assign(puzzle.cells.size() * m_words, 0);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            std::uint64_t *set = &m_bits[Slot(x, y)];
            for (int v = 0; v < m_values; ++v)
                set[static_cast<std::size_t>(v) / 64] |= Bit(v);
        }
    }
    m_dirty.assign(static_cast<std::size_t>(m_width) + static_cast<std::size_t>(m_height), 1);
    Restrict(puzzle);
}

void CellDomains::Restrict(const Puzzle &puzzle)
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const int code = puzzle.Cell(x, y);
            if (code == CELL_UNDECIDED)
                continue;
            const int value = code == CELL_BLANK ? m_values - 1 : code;
            const bool had = value >= 0 && value < m_values && Allows(x, y, value);
            std::uint64_t *set = &m_bits[Slot(x, y)];
            std::size_t count = 0;
            for (std::size_t w = 0; w < m_words; ++w)
                count += std::popcount(set[w]);
            if (had && count == 1)
                continue;
            // A value the set had lost leaves it empty: no solution has that cell so.
            std::fill(set, set + m_words, 0);
            if (had)
                set[static_cast<std::size_t>(value) / 64] = Bit(value);
            m_dirty[static_cast<std::size_t>(x)] = 1;
            m_dirty[static_cast<std::size_t>(m_width + y)] = 1;
        }
    }
}

void CellDomains::Exclude(int x, int y, int value)
{
    if (!Allows(x, y, value))
        return;
    m_bits[Slot(x, y) + static_cast<std::size_t>(value) / 64] &= ~Bit(value);
    m_dirty[static_cast<std::size_t>(x)] = 1;
    m_dirty[static_cast<std::size_t>(m_width + y)] = 1;
}

bool CellDomains::Allows(int x, int y, int value) const
{
    return (m_bits[Slot(x, y) + static_cast<std::size_t>(value) / 64] & Bit(value)) != 0;
}

bool CellDomains::Propagate(const Puzzle &puzzle, const ManualResetEvent *stopEvent, bool &stopped)
{
    stopped = false;
    DomainLine line;
    std::vector<std::uint64_t> sets;
    std::vector<std::uint64_t> allowed;
    for (bool again = true; again;) {
        again = false;
        for (const bool isColumn : { true, false }) {
            const int lineCount = isColumn ? m_width : m_height;
            const int length = isColumn ? m_height : m_width;
            for (int index = 0; index < lineCount; ++index) {
                const std::size_t lineId
                    = static_cast<std::size_t>(isColumn ? index : m_width + index);
                if (!m_dirty[lineId])
                    continue;
                if (stopEvent && stopEvent->IsSet()) {
                    stopped = true;
                    return false;
                }
                m_dirty[lineId] = 0;
                sets.resize(static_cast<std::size_t>(length) * m_words);
                for (int p = 0; p < length; ++p) {
                    const std::size_t slot = isColumn ? Slot(index, p) : Slot(p, index);
                    std::copy_n(
                        &m_bits[slot], m_words, &sets[static_cast<std::size_t>(p) * m_words]);
                }
                if (!line.Solve(puzzle.LineClues(isColumn, index), sets, length, m_words,
                        m_values - 1, allowed))
                    return false;
                for (int p = 0; p < length; ++p) {
                    const std::size_t slot = isColumn ? Slot(index, p) : Slot(p, index);
                    bool narrowed = false;
                    for (std::size_t w = 0; w < m_words; ++w) {
                        const std::uint64_t kept
                            = m_bits[slot + w] & allowed[static_cast<std::size_t>(p) * m_words + w];
                        narrowed |= kept != m_bits[slot + w];
                        m_bits[slot + w] = kept;
                    }
                    if (!narrowed)
                        continue;
                    m_dirty[static_cast<std::size_t>(isColumn ? m_width + p : p)] = 1;
                    again = true;
                }
            }
        }
    }
    return true;
}

int CellDomains::ValueCount(int x, int y) const
{
    int count = 0;
    for (std::size_t w = 0; w < m_words; ++w)
        count += std::popcount(m_bits[Slot(x, y) + w]);
    return count;
}

bool CellDomains::Probe(const Puzzle &puzzle, const ManualResetEvent *stopEvent, bool &stopped)
{
    if (!Propagate(puzzle, stopEvent, stopped))
        return false;
    CellDomains trial;
    for (bool again = true; again;) {
        again = false;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (ValueCount(x, y) < 2)
                    continue;
                for (int value = 0; value < m_values; ++value) {
                    if (!Allows(x, y, value))
                        continue;
                    trial = *this;
                    for (int other = 0; other < m_values; ++other) {
                        if (other != value)
                            trial.Exclude(x, y, other);
                    }
                    const bool fits = trial.Propagate(puzzle, stopEvent, stopped);
                    if (stopped)
                        return false;
                    if (fits)
                        continue;
                    Exclude(x, y, value);
                    if (!Propagate(puzzle, stopEvent, stopped))
                        return false;
                    again = true;
                }
            }
        }
    }
    return true;
}
