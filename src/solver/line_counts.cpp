#include "solver/line_counts.h"

#include <algorithm>

#include "platform/manual_reset_event.h"

namespace {

// Every count is kept capped at this value. The capped sums and products stay exact up to the
// cap, which is all the saturated results need; two capped values multiply within 64 bits.
constexpr std::uint64_t CAP = 0xFFFFFFFFu;

std::uint64_t CapAdd(std::uint64_t a, std::uint64_t b)
{
    return std::min(a + b, CAP);
}
std::uint64_t CapMul(std::uint64_t a, std::uint64_t b)
{
    return std::min(a * b, CAP);
}

bool Stopped(const ManualResetEvent *stopEvent)
{
    return stopEvent && stopEvent->IsSet();
}

int GapBefore(const ClueLine &clues, std::size_t j)
{
    return j > 0 && j < clues.size() && clues[j].color == clues[j - 1].color ? 1 : 0;
}

// A table of (rows) x (length + 2) capped counts.
class CountTable
{
public:
    CountTable(std::size_t rows, std::size_t length)
        : m_width(length + 2)
        , m_values(rows * m_width, 0)
    {
    }
    std::uint32_t &At(std::size_t row, std::size_t p) { return m_values[row * m_width + p]; }

private:
    std::size_t m_width;
    std::vector<std::uint32_t> m_values;
};

} // namespace

bool CountLinePlacements(std::span<const std::int32_t> cells, const ClueLine &clues, int colorCount,
    bool withBlank, const ManualResetEvent *stopEvent, LineCounts &out)
{
    const std::size_t len = cells.size();
    const std::size_t n = clues.size();
    out.length = static_cast<int>(len);
    out.colorCount = colorCount;
    out.placementCount = 0;
    out.valueCounts.assign(static_cast<std::size_t>(colorCount + 1) * len, 0);

    std::vector<char> canBlank(len + 1, 0);
    for (std::size_t p = 0; p < len; ++p)
        canBlank[p] = cells[p] == CELL_UNDECIDED || cells[p] == CELL_BLANK;

    // fits[s]: clue `clue` may start at s (all its cells accept its colour).
    std::vector<char> fits(len + 1, 0);
    auto computeFits = [&](const Clue &clue) {
        std::fill(fits.begin(), fits.end(), 0);
        std::size_t run = 0;
        const auto length = static_cast<std::size_t>(clue.length);
        for (std::size_t p = 0; p < len; ++p) {
            run = cells[p] == CELL_UNDECIDED || cells[p] == clue.color ? run + 1 : 0;
            if (run >= length && length > 0)
                fits[p + 1 - length] = 1;
        }
    };

    // before.At(j, p): ways to place clues 0..j-1 inside cells 0..p-1 with the rest of them
    // blank. after.At(j, p): ways to place clues j..n-1 inside cells p..len-1 likewise.
    // starts.At(j, s): ways to complete both sides with clue j starting at s.
    CountTable before(n + 1, len);
    CountTable after(n + 1, len);
    CountTable starts(n == 0 ? 1 : n, len);

    before.At(0, 0) = 1;
    for (std::size_t p = 1; p <= len; ++p)
        before.At(0, p) = canBlank[p - 1] ? before.At(0, p - 1) : 0;
    for (std::size_t j = 0; j < n; ++j) {
        if (Stopped(stopEvent))
            return false;
        const auto length = static_cast<std::size_t>(clues[j].length);
        const int gap = GapBefore(clues, j);
        computeFits(clues[j]);
        for (std::size_t p = 0; p <= len; ++p) {
            std::uint64_t ways = 0;
            if (p >= length && fits[p - length]) {
                const std::size_t s = p - length;
                if (!gap)
                    ways = before.At(j, s);
                else if (s >= 1 && canBlank[s - 1])
                    ways = before.At(j, s - 1);
            }
            if (p > 0 && canBlank[p - 1])
                ways = CapAdd(ways, before.At(j + 1, p - 1));
            before.At(j + 1, p) = static_cast<std::uint32_t>(ways);
        }
    }

    after.At(n, len) = 1;
    for (std::size_t p = len; p-- > 0;)
        after.At(n, p) = canBlank[p] ? after.At(n, p + 1) : 0;
    for (std::size_t j = n; j-- > 0;) {
        if (Stopped(stopEvent))
            return false;
        const auto length = static_cast<std::size_t>(clues[j].length);
        const int gap = GapBefore(clues, j);
        const int gapAfter = GapBefore(clues, j + 1);
        computeFits(clues[j]);
        for (std::size_t p = len + 1; p-- > 0;) {
            std::uint64_t startingHere = 0;
            if (p + length <= len && fits[p]) {
                const std::size_t e = p + length;
                std::uint64_t tail = 0;
                if (!gapAfter)
                    tail = after.At(j + 1, e);
                else if (e < len && canBlank[e])
                    tail = after.At(j + 1, e + 1);
                std::uint64_t head = 0;
                if (!gap)
                    head = before.At(j, p);
                else if (p >= 1 && canBlank[p - 1])
                    head = before.At(j, p - 1);
                starts.At(j, p) = static_cast<std::uint32_t>(CapMul(head, tail));
                startingHere = tail;
            }
            std::uint64_t ways = startingHere;
            if (p < len && canBlank[p])
                ways = CapAdd(ways, after.At(j, p + 1));
            after.At(j, p) = static_cast<std::uint32_t>(ways);
        }
    }

    out.placementCount = before.At(n, len);
    if (out.placementCount == 0)
        return true;

    auto store = [&](int value, std::size_t p, std::uint64_t count) {
        if (cells[p] != CELL_UNDECIDED)
            return;
        auto &slot = out.valueCounts[static_cast<std::size_t>(value) * len + p];
        slot = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(std::uint64_t { slot } + count, VALUE_COUNT_LIMIT));
    };

    // Clue j covers cell p in the arrangements that start it at p-length+1 .. p; the window
    // sums of capped counts stay exact in 64 bits and are capped afterwards.
    std::vector<std::uint64_t> prefix(len + 1, 0);
    for (std::size_t j = 0; j < n; ++j) {
        const int color = clues[j].color;
        if (color < 0 || color >= colorCount)
            continue;
        if (Stopped(stopEvent))
            return false;
        const auto length = static_cast<std::size_t>(clues[j].length);
        for (std::size_t s = 0; s < len; ++s)
            prefix[s + 1] = prefix[s] + starts.At(j, s);
        for (std::size_t p = 0; p < len; ++p) {
            const std::size_t first = p + 1 >= length ? p + 1 - length : 0;
            store(color, p, std::min(prefix[p + 1] - prefix[first], CAP));
        }
    }

    if (withBlank) {
        for (std::size_t p = 0; p < len; ++p) {
            if (!canBlank[p] || cells[p] != CELL_UNDECIDED)
                continue;
            std::uint64_t ways = 0;
            for (std::size_t j = 0; j <= n; ++j)
                ways = CapAdd(ways, CapMul(before.At(j, p), after.At(j, p + 1)));
            store(colorCount, p, ways);
        }
    }
    return true;
}
