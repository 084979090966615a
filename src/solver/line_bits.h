// What each cell of one line may still be, given its clues: the same exact sets a reachability
// pass of the line engine gives, worked out 64 cells at a time.
//
// Every table of the line engine's reachability pass (head, tail, fit, see line_engine.h) is
// kept here as one bit set per clue over the positions 0..L, so that a step of the programme
// is a few word operations instead of one pass per position:
//   S(j)   = gap(j) ? (H(j) & B) << 1 : H(j)      clue j may start at s
//   F(j)   = AND over k < len_j of C(colour_j) >> k  its cells all allow its colour
//   H(j+1) = (S(j) & F(j)) << len_j, carried on through blank-allowing cells
//   E(j)   = gap(j+1) ? B & T(j+1) >> 1 : T(j+1)     clues j+1.. may follow from e
//   T(j)   = F(j) & E(j) >> len_j, carried back through blank-allowing cells
// B holds the cells that may be blank and C(c) those that may take colour c. A cell may be
// blank when some H(j) & B & T(j) >> 1 holds it; it may take clue j's colour when it lies in
// len_j cells from a start of S(j) & F(j) & E(j) >> len_j. Carrying up is one addition over
// the words; carrying back goes down the words, doubling its reach within each. A line of L
// cells and n clues costs O(n * L / 64 * log len) word operations, and nothing is allocated
// once the buffers have grown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/puzzle.h"
#include "solver/line_domain.h"

class LineBits
{
public:
    // Solves the clues over the cells. Returns false when no arrangement fits; else `allowed`
    // holds `words` words for each cell (the value sets of line_domain.h) with exactly the
    // values some fitting arrangement gives it. Clue lengths must be at least 1.
    template<class Domain>
    bool Solve(const ClueLine &clues, const Domain &cells, std::size_t words,
        std::vector<std::uint64_t> &allowed)
    {
        Begin(clues, cells.Length());
        std::uint64_t *blank = m_blank.data();
        // Without branches: on a random line which values a cell allows is anyone's guess.
        for (int p = 0; p < m_length; ++p) {
            const auto at = static_cast<unsigned>(p % 64);
            blank[p / 64] |= std::uint64_t { cells.BlankOk(p) } << at;
            for (std::size_t k = 0; k < m_colours.size(); ++k)
                ColourCells(k)[p / 64] |= std::uint64_t { cells.ColourOk(p, m_colours[k]) } << at;
        }
        return Finish(words, allowed);
    }

private:
    static std::uint64_t Bit(int p) { return std::uint64_t { 1 } << (p % 64); }

    // Sizes the sets for the line and clears the cell sets; lists the clues' colours.
    void Begin(const ClueLine &clues, int length);
    // The passes over the filled cell sets, and the sets written out as cell values.
    bool Finish(std::size_t words, std::vector<std::uint64_t> &allowed);
    bool FinishOneWord(std::size_t words, std::vector<std::uint64_t> &allowed);
    // Lines of more than one word of positions; kWords is m_words, or 0 for any number of
    // words (the common counts are compiled apart so that every word loop unrolls).
    template<std::size_t kWords>
    bool FinishWords(std::size_t words, std::vector<std::uint64_t> &allowed);
    // The cells that may be blank and those each listed colour may take, as cell values.
    void Write(std::size_t words, std::vector<std::uint64_t> &allowed) const;

    std::uint64_t *ColourCells(std::size_t k) { return &m_colourCells[k * m_words]; }

    const ClueLine *m_clues = nullptr;
    int m_length = 0;
    std::size_t m_words = 0; // words of one set over the positions 0..L
    std::vector<int> m_colours; // the clues' colours, each once
    std::vector<std::size_t> m_colourOf; // clue j's index in m_colours
    std::vector<std::uint64_t> m_blank; // B
    std::vector<std::uint64_t> m_colourCells; // C of each listed colour
    std::vector<std::uint64_t> m_head; // H(0)..H(n)
    std::vector<std::uint64_t> m_startFit; // S(j) & F(j)
    std::vector<std::uint64_t> m_fit; // F(j)
    std::vector<std::uint64_t> m_cover; // cells each listed colour may take
    std::vector<std::uint64_t> m_cellBlank; // cells that may be blank
    std::vector<std::uint64_t> m_scratch; // four sets of working space
};
