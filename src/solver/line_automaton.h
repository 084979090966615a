// The automaton of one line's clues, the shape both the SAT back end's encoding and the belief
// propagation walk along a line. Its states, in order: gap 0, the cells of clue 0, gap 1, the
// cells of clue 1, ..., gap k. A gap is entered by a blank, a clue's cell by its colour. A state
// steps to itself (a gap reading another blank), to the next state, or past the next gap
// straight into the next clue when that clue has another colour: to s, s + 1 or s + 2 only.
// Symbols are domain values (DOMAIN_BLANK, colour + 1).
#pragma once

#include <cstddef>
#include <vector>

#include "model/puzzle.h"
#include "solver/line_domain.h"

class LineAutomaton
{
public:
    explicit LineAutomaton(const ClueLine &clues)
    {
        for (std::size_t j = 0; j < clues.size(); ++j) {
            const int colour = clues[j].color + 1;
            const bool touches = j + 1 < clues.size() && clues[j + 1].color != clues[j].color;
            Add(DOMAIN_BLANK, true, false, false);
            for (int t = 1; t <= clues[j].length; ++t)
                Add(colour, false, false, t == clues[j].length && touches);
        }
        Add(DOMAIN_BLANK, true, false, false);
        m_accepting.back() = true;
        if (!clues.empty())
            m_accepting[m_symbol.size() - 2] = true; // the line ends in its last clue
    }

    int States() const { return static_cast<int>(m_symbol.size()); }
    int Symbol(int s) const { return m_symbol[static_cast<std::size_t>(s)]; }
    bool Accepting(int s) const { return m_accepting[static_cast<std::size_t>(s)]; }
    // Whether s steps to t (t - s in 0..2).
    bool Steps(int s, int t) const
    {
        const auto k = static_cast<std::size_t>(s);
        switch (t - s) {
        case 0:
            return m_loops[k];
        case 1:
            return t < States();
        case 2:
            return m_skips[k];
        default:
            return false;
        }
    }

private:
    void Add(int symbol, bool loops, bool accepting, bool skips)
    {
        m_symbol.push_back(symbol);
        m_loops.push_back(loops);
        m_accepting.push_back(accepting);
        m_skips.push_back(skips);
    }

    std::vector<int> m_symbol;
    std::vector<bool> m_loops;
    std::vector<bool> m_accepting;
    std::vector<bool> m_skips;
};
