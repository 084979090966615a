// Outcomes of recent line solves, looked up by the line and a key of its cells' sets (the sets
// themselves, or packed a few bits a cell). Probing undoes every try, so the same line with the
// same sets comes back again and again; the remembered outcome is exact, so a hit changes
// nothing but the time. A fixed number of slots, each for one line of the grid's longest
// length, so memory grows with the grid only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class LineMemo
{
public:
    // About `slots` entries (rounded down to a power of two) for keys of up to `keyWords` words,
    // all empty; an outcome is stored as its key is, in as many words. Cheap however many
    // slots: the slots' memory is neither cleared nor touched until a Store writes it.
    void Reset(std::size_t slots, std::size_t keyWords);

    // The remembered outcome of `line` under `key` (`words` words): true when there is one,
    // with `fits` false for a line without arrangement and `allowed` (`words` words) the values
    // its arrangements allow, as stored. Keeps the slot for a Store after a miss.
    bool Find(int line, const std::uint64_t *key, std::size_t words, bool &fits,
        const std::uint64_t *&allowed);
    // Remembers the outcome of the line of the last Find, replacing the slot's entry.
    void Store(int line, const std::uint64_t *key, std::size_t words, bool fits,
        const std::uint64_t *allowed);

private:
    std::size_t m_stride = 0; // words per slot: header, then key, then allowed
    std::size_t m_keyWords = 0;
    // A slot holds an entry when its era is the current one; a slot never written is never
    // read, so the slots' words need no clearing.
    std::unique_ptr<std::uint64_t[]> m_slots;
    std::size_t m_capacity = 0; // words in m_slots
    std::vector<std::uint32_t> m_eraOf;
    std::uint32_t m_era = 0;
    std::size_t m_slotCount = 0;
    std::size_t m_last = 0; // the slot of the last Find
    std::uint64_t m_lastHash = 0;
};
