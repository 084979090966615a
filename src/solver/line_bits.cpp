#include "solver/line_bits.h"

#include <algorithm>
#include <bit>

namespace {

// Working sets in m_scratch.
enum Scratch : std::size_t { kShifted, kTail, kNext, kEnd, kScratchSets };

// Calls step(k) with the shifts that, each combining a set with itself shifted by k, combine
// len positions in a row: 1, 2, 4, ... while they fit, then what is left.
template<class Step> [[gnu::always_inline]] inline void ByDoubling(int len, Step step)
{
    int covered = 1;
    for (; covered * 2 <= len; covered *= 2)
        step(covered);
    if (covered < len)
        step(len - covered);
}

} // namespace

void LineBits::Begin(const ClueLine &clues, int length)
{
    m_clues = &clues;
    m_length = length;
    m_words = static_cast<std::size_t>(length) / 64 + 1;
    m_colours.clear();
    m_colourOf.resize(clues.size());
    for (std::size_t j = 0; j < clues.size(); ++j) {
        const auto known = std::find(m_colours.begin(), m_colours.end(), clues[j].color);
        m_colourOf[j] = static_cast<std::size_t>(known - m_colours.begin());
        if (known == m_colours.end())
            m_colours.push_back(clues[j].color);
    }
    m_blank.assign(m_words, 0);
    m_colourCells.assign(m_colours.size() * m_words, 0);
}

namespace {

// The set operations of the passes, over the W words of one set of positions 0..L. Inlined
// into each FinishWords, where W is most often a constant.

// Nothing lies past position L.
[[gnu::always_inline]] inline void MaskTop(std::uint64_t *set, std::size_t W, int L)
{
    const int topBits = (L + 1) % 64;
    if (topBits != 0)
        set[W - 1] &= (std::uint64_t { 1 } << topBits) - 1;
}

[[gnu::always_inline]] inline void ShiftUp(
    std::uint64_t *out, const std::uint64_t *in, int by, std::size_t W, int L)
{
    if (by > 0 && by < 64) {
        for (std::size_t i = W - 1; i > 0; --i)
            out[i] = (in[i] << by) | (in[i - 1] >> (64 - by));
        out[0] = in[0] << by;
        MaskTop(out, W, L);
        return;
    }
    const auto wordShift = static_cast<std::ptrdiff_t>(by / 64);
    const int bitShift = by % 64;
    for (auto i = static_cast<std::ptrdiff_t>(W) - 1; i >= 0; --i) {
        const std::ptrdiff_t from = i - wordShift;
        std::uint64_t value = 0;
        if (from >= 0)
            value = in[from] << bitShift;
        if (bitShift != 0 && from >= 1)
            value |= in[from - 1] >> (64 - bitShift);
        out[i] = value;
    }
    MaskTop(out, W, L);
}

[[gnu::always_inline]] inline void ShiftDown(
    std::uint64_t *out, const std::uint64_t *in, int by, std::size_t W)
{
    const std::size_t last = W - 1;
    if (by < 64) {
        // The common case, clue lengths and single steps: no whole words move.
        for (std::size_t i = 0; i < last; ++i)
            out[i] = (in[i] >> by) | (by == 0 ? 0 : in[i + 1] << (64 - by));
        out[last] = in[last] >> by;
        return;
    }
    const auto wordShift = static_cast<std::size_t>(by / 64);
    const int bitShift = by % 64;
    for (std::size_t i = 0; i < W; ++i) {
        const std::size_t from = i + wordShift;
        std::uint64_t value = 0;
        if (from < W)
            value = in[from] >> bitShift;
        if (bitShift != 0 && from + 1 < W)
            value |= in[from + 1] << (64 - bitShift);
        out[i] = value;
    }
}

// r[q] |= pass[q - 1] & r[q - 1], carried on: what r reaches moving up through pass.
[[gnu::always_inline]] inline void CarryUp(
    std::uint64_t *r, const std::uint64_t *pass, std::size_t W)
{
    // Adding pass to the seeds inside it carries each one through the run of pass it lies in
    // and one cell past it; the bits the sum changed are the cells reached.
    bool carry = false;
    for (std::size_t w = 0; w < W; ++w) {
        std::uint64_t sum = 0;
        const bool over = __builtin_add_overflow(r[w] & pass[w], pass[w], &sum);
        const bool overCarry = __builtin_add_overflow(sum, std::uint64_t { carry }, &sum);
        carry = over || overCarry;
        r[w] |= sum ^ pass[w];
    }
}

// r[q] |= pass[q] & r[q + 1], carried on: what r reaches moving down through pass. Words from
// the top, each taking what the one above reached at its bottom, then doubling within it.
[[gnu::always_inline]] inline void CarryDown(
    std::uint64_t *r, const std::uint64_t *pass, std::size_t W)
{
    std::uint64_t below = 0; // bit 63: the next word up reached its position 0
    for (std::size_t w = W; w-- > 0;) {
        std::uint64_t open = pass[w];
        std::uint64_t x = r[w] | (below & open);
        for (int k = 1; k < 64 && open != 0; k *= 2) {
            x |= open & (x >> k);
            open &= open >> k;
        }
        r[w] = x;
        below = x << 63;
    }
}

// out[s] = in[s] & in[s + 1] & ... & in[s + len - 1].
[[gnu::always_inline]] inline void Runs(
    std::uint64_t *out, const std::uint64_t *in, int len, std::uint64_t *shifted, std::size_t W)
{
    std::copy_n(in, W, out);
    // Inlined by force: called once per clue, the step is too large for the compiler to.
    ByDoubling(
        len, [&](int by) __attribute__((always_inline)) {
            ShiftDown(shifted, out, by, W);
            for (std::size_t w = 0; w < W; ++w)
                out[w] &= shifted[w];
        });
}

// r[p] = in[p] | in[p - 1] | ... | in[p - len + 1].
[[gnu::always_inline]] inline void Spread(
    std::uint64_t *r, int len, std::uint64_t *shifted, std::size_t W, int L)
{
    ByDoubling(
        len, [&](int by) __attribute__((always_inline)) {
            ShiftUp(shifted, r, by, W, L);
            for (std::size_t w = 0; w < W; ++w)
                r[w] |= shifted[w];
        });
}

} // namespace

bool LineBits::Finish(std::size_t words, std::vector<std::uint64_t> &allowed)
{
    switch (m_words) {
    case 1:
        return FinishOneWord(words, allowed);
    case 2:
        return FinishWords<2>(words, allowed);
    case 3:
        return FinishWords<3>(words, allowed);
    case 4:
        return FinishWords<4>(words, allowed);
    default:
        return FinishWords<0>(words, allowed);
    }
}

template<std::size_t kWords>
bool LineBits::FinishWords(std::size_t words, std::vector<std::uint64_t> &allowed)
{
    const ClueLine &clues = *m_clues;
    const std::size_t n = clues.size();
    const std::size_t W = kWords != 0 ? kWords : m_words;
    const int L = m_length;
    const auto length = [&](std::size_t j) { return clues[j].length; };
    const auto gap
        = [&](std::size_t j) { return j > 0 && j < n && clues[j - 1].color == clues[j].color; };
    m_head.assign((n + 1) * W, 0);
    m_startFit.resize(n * W);
    m_fit.resize(n * W);
    m_scratch.resize(kScratchSets * W);
    const std::uint64_t *blank = m_blank.data();
    std::uint64_t *shifted = &m_scratch[kShifted * W];
    const auto set = [&](std::vector<std::uint64_t> &sets, std::size_t j) { return &sets[j * W]; };

    std::uint64_t *head = set(m_head, 0);
    head[0] = 1;
    CarryUp(head, blank, W);
    for (std::size_t j = 0; j < n; ++j) {
        const std::uint64_t *from = set(m_head, j);
        std::uint64_t *fit = set(m_fit, j);
        std::uint64_t *startFit = set(m_startFit, j);
        Runs(fit, &m_colourCells[m_colourOf[j] * W], length(j), shifted, W);
        if (gap(j)) {
            std::uint64_t *before = &m_scratch[kEnd * W];
            for (std::size_t w = 0; w < W; ++w)
                before[w] = from[w] & blank[w];
            ShiftUp(startFit, before, 1, W, L);
        } else {
            std::copy_n(from, W, startFit);
        }
        for (std::size_t w = 0; w < W; ++w)
            startFit[w] &= fit[w];
        std::uint64_t *next = set(m_head, j + 1);
        ShiftUp(next, startFit, length(j), W, L);
        CarryUp(next, blank, W);
    }
    if ((set(m_head, n)[static_cast<std::size_t>(L) / 64] & Bit(L)) == 0)
        return false;

    m_cover.assign(m_colours.size() * W, 0);
    m_cellBlank.assign(W, 0);
    std::uint64_t *cellBlank = m_cellBlank.data();
    std::uint64_t *tail = &m_scratch[kTail * W];
    std::uint64_t *next = &m_scratch[kNext * W];
    std::uint64_t *end = &m_scratch[kEnd * W];
    std::fill_n(tail, W, 0);
    tail[static_cast<std::size_t>(L) / 64] = Bit(L);
    CarryDown(tail, blank, W);
    for (std::size_t j = n + 1; j-- > 0;) {
        // tail holds T(j): cells blank between clues j - 1 and j.
        ShiftDown(next, tail, 1, W);
        const std::uint64_t *h = set(m_head, j);
        for (std::size_t w = 0; w < W; ++w)
            cellBlank[w] |= h[w] & blank[w] & next[w];
        if (j == 0)
            break;
        const std::size_t c = j - 1;
        if (gap(j)) {
            for (std::size_t w = 0; w < W; ++w)
                end[w] = blank[w] & next[w];
        } else {
            std::copy_n(tail, W, end);
        }
        ShiftDown(next, end, length(c), W);
        // Starts of clue c in a whole arrangement, spread over the cells the clue covers.
        const std::uint64_t *startFit = set(m_startFit, c);
        for (std::size_t w = 0; w < W; ++w)
            end[w] = startFit[w] & next[w];
        Spread(end, length(c), shifted, W, L);
        std::uint64_t *cover = &m_cover[m_colourOf[c] * W];
        for (std::size_t w = 0; w < W; ++w)
            cover[w] |= end[w];
        const std::uint64_t *fit = set(m_fit, c);
        for (std::size_t w = 0; w < W; ++w)
            tail[w] = fit[w] & next[w];
        CarryDown(tail, blank, W);
    }

    Write(words, allowed);
    return true;
}

bool LineBits::FinishOneWord(std::size_t words, std::vector<std::uint64_t> &allowed)
{
    // Lines of up to 63 cells, the most common: each set is one word, positions 0..L.
    const ClueLine &clues = *m_clues;
    const std::size_t n = clues.size();
    const int L = m_length;
    for (const Clue &clue : clues) {
        if (clue.length > L)
            return false;
    }
    const std::uint64_t blank = m_blank[0];
    const auto up = [blank](std::uint64_t r) { return r | (((r & blank) + blank) ^ blank); };
    const auto down = [blank](std::uint64_t r) {
        // Doubling steps; open ends with 64 blank cells in a row, which a line cannot have.
        std::uint64_t open = blank;
        for (int k = 1; open != 0; k *= 2) {
            r |= open & (r >> k);
            open &= open >> k;
        }
        return r;
    };
    const auto gap
        = [&](std::size_t j) { return j > 0 && j < n && clues[j - 1].color == clues[j].color; };
    m_head.resize(n + 1);
    m_startFit.resize(n);
    m_fit.resize(n);
    m_head[0] = up(1);
    for (std::size_t j = 0; j < n; ++j) {
        const int len = clues[j].length;
        std::uint64_t fit = m_colourCells[m_colourOf[j]];
        ByDoubling(len, [&fit](int by) { fit &= fit >> by; });
        m_fit[j] = fit;
        const std::uint64_t start = gap(j) ? (m_head[j] & blank) << 1 : m_head[j];
        m_startFit[j] = start & fit;
        m_head[j + 1] = up(m_startFit[j] << len);
    }
    if (((m_head[n] >> L) & 1u) == 0)
        return false;

    m_cellBlank.assign(1, 0);
    m_cover.assign(m_colours.size(), 0);
    std::uint64_t tail = down(std::uint64_t { 1 } << L);
    for (std::size_t j = n + 1; j-- > 0;) {
        const std::uint64_t next = tail >> 1;
        m_cellBlank[0] |= m_head[j] & blank & next;
        if (j == 0)
            break;
        const std::size_t c = j - 1;
        const int len = clues[c].length;
        const std::uint64_t after = (gap(j) ? blank & next : tail) >> len;
        std::uint64_t through = m_startFit[c] & after;
        ByDoubling(len, [&through](int by) { through |= through << by; });
        m_cover[m_colourOf[c]] |= through;
        tail = down(m_fit[c] & after);
    }
    Write(words, allowed);
    return true;
}

void LineBits::Write(std::size_t words, std::vector<std::uint64_t> &allowed) const
{
    allowed.assign(static_cast<std::size_t>(m_length) * words, 0);
    const auto write = [&](const std::uint64_t *cells, int value) {
        const std::size_t word = static_cast<std::size_t>(value) / 64;
        for (std::size_t w = 0; w < m_words; ++w) {
            for (std::uint64_t bits = cells[w]; bits != 0; bits &= bits - 1) {
                const std::size_t p = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                allowed[p * words + word] |= DomainBit(value);
            }
        }
    };
    write(m_cellBlank.data(), DOMAIN_BLANK);
    for (std::size_t k = 0; k < m_colours.size(); ++k)
        write(&m_cover[k * m_words], m_colours[k] + 1);
}
