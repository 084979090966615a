#include "solver/line_memo.h"

#include <algorithm>
#include <bit>

namespace {

// Slot header: the hash with the line folded in (0: empty), then line, words and fits.
constexpr std::size_t kHeader = 2;

std::uint64_t HashOf(int line, const std::uint64_t *sets, std::size_t words)
{
    // Four lanes, so that the multiplications of a long line overlap instead of waiting on one
    // another.
    constexpr std::uint64_t kMix = 0xFF51AFD7ED558CCDull;
    std::uint64_t lane[4] = { 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(line),
        0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull };
    std::size_t w = 0;
    for (; w + 4 <= words; w += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            lane[k] = (lane[k] ^ sets[w + k]) * kMix;
            lane[k] ^= lane[k] >> 29;
        }
    }
    for (; w < words; ++w) {
        lane[0] = (lane[0] ^ sets[w]) * kMix;
        lane[0] ^= lane[0] >> 29;
    }
    std::uint64_t h = lane[0];
    for (std::size_t k = 1; k < 4; ++k) {
        h = (h ^ lane[k]) * kMix;
        h ^= h >> 29;
    }
    return h | 1u; // never 0, the empty mark
}

// The second header word but for its low bit, fits.
std::uint64_t InfoOf(int line, std::size_t words)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(line)) << 32)
        | static_cast<std::uint64_t>(words);
}

} // namespace

void LineMemo::Reset(std::size_t slots, std::size_t keyWords)
{
    m_keyWords = keyWords;
    m_stride = kHeader + 2 * keyWords;
    m_slotCount = std::bit_floor(std::max<std::size_t>(slots, 1));
    if (m_slotCount * m_stride > m_capacity) {
        m_capacity = m_slotCount * m_stride;
        m_slots = std::make_unique_for_overwrite<std::uint64_t[]>(m_capacity);
    }
    if (m_eraOf.size() < m_slotCount || ++m_era == 0) {
        m_eraOf.assign(std::max(m_eraOf.size(), m_slotCount), 0);
        m_era = 1;
    }
    m_last = 0;
    m_lastHash = 0;
}

bool LineMemo::Find(int line, const std::uint64_t *key, std::size_t words, bool &fits,
    const std::uint64_t *&allowed)
{
    m_lastHash = HashOf(line, key, words);
    m_last = static_cast<std::size_t>(m_lastHash >> 1) & (m_slotCount - 1);
    if (words > m_keyWords)
        return false;
    if (m_eraOf[m_last] != m_era)
        return false;
    const std::uint64_t *slot = &m_slots[m_last * m_stride];
    if (slot[0] != m_lastHash || (slot[1] >> 1) != InfoOf(line, words)
        || !std::equal(key, key + words, slot + kHeader))
        return false;
    fits = (slot[1] & 1u) != 0;
    allowed = slot + kHeader + m_keyWords;
    return true;
}

void LineMemo::Store(
    int line, const std::uint64_t *key, std::size_t words, bool fits, const std::uint64_t *allowed)
{
    if (words > m_keyWords)
        return;
    m_eraOf[m_last] = m_era;
    std::uint64_t *slot = &m_slots[m_last * m_stride];
    slot[0] = m_lastHash;
    slot[1] = (InfoOf(line, words) << 1) | (fits ? 1u : 0u);
    std::copy(key, key + words, slot + kHeader);
    if (fits)
        std::copy(allowed, allowed + words, slot + kHeader + m_keyWords);
}
