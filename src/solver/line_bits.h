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
// the words; carrying back is the same on the words mirrored. A line of L cells and n clues
// costs O(n * L / 64 * log len) word operations, and nothing is allocated once the buffers
// have grown.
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
        for (int p = 0; p < m_length; ++p) {
            if (cells.BlankOk(p))
                blank[p / 64] |= Bit(p);
            for (std::size_t k = 0; k < m_colours.size(); ++k) {
                if (cells.ColourOk(p, m_colours[k]))
                    ColourCells(k)[p / 64] |= Bit(p);
            }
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
    // The cells that may be blank and those each listed colour may take, as cell values.
    void Write(std::size_t words, std::vector<std::uint64_t> &allowed) const;

    std::uint64_t *ColourCells(std::size_t k) { return &m_colourCells[k * m_words]; }
    std::uint64_t *Set(std::vector<std::uint64_t> &sets, std::size_t j)
    {
        return &sets[j * m_words];
    }

    void ShiftUp(std::uint64_t *out, const std::uint64_t *in, int by) const;
    void ShiftDown(std::uint64_t *out, const std::uint64_t *in, int by) const;
    void MaskTop(std::uint64_t *set) const;
    // r[q] |= pass[q - 1] & r[q - 1], carried on: what r reaches moving up through pass.
    void CarryUp(std::uint64_t *r, const std::uint64_t *pass) const;
    // r[q] |= B[q] & r[q + 1], carried on: what r reaches moving down through blank cells.
    void CarryDown(std::uint64_t *r);
    // out[64 * words - 1 - p] = in[p].
    void Mirror(std::uint64_t *out, const std::uint64_t *in) const;
    // out[s] = in[s] & in[s + 1] & ... & in[s + len - 1].
    void Runs(std::uint64_t *out, const std::uint64_t *in, int len);
    // r[p] = in[p] | in[p - 1] | ... | in[p - len + 1].
    void Spread(std::uint64_t *r, int len);

    const ClueLine *m_clues = nullptr;
    int m_length = 0;
    std::size_t m_words = 0; // words of one set over the positions 0..L
    std::vector<int> m_colours; // the clues' colours, each once
    std::vector<std::size_t> m_colourOf; // clue j's index in m_colours
    std::vector<std::uint64_t> m_blank; // B
    std::vector<std::uint64_t> m_blankDown; // B mirrored, for carrying down
    std::vector<std::uint64_t> m_colourCells; // C of each listed colour
    std::vector<std::uint64_t> m_head; // H(0)..H(n)
    std::vector<std::uint64_t> m_startFit; // S(j) & F(j)
    std::vector<std::uint64_t> m_fit; // F(j)
    std::vector<std::uint64_t> m_cover; // cells each listed colour may take
    std::vector<std::uint64_t> m_cellBlank; // cells that may be blank
    std::vector<std::uint64_t> m_scratch; // five sets of working space
};
