// The line engine against a listing of every arrangement, on random short lines with random
// cell domains, for both the reachability and the counting passes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "solver/line_bits.h"
#include "solver/line_domain.h"
#include "solver/line_engine.h"

namespace {

// For each cell and value (0 blank, c + 1 colour c), how many fitting arrangements give it.
struct Listing
{
    std::uint64_t total = 0;
    std::vector<std::vector<std::uint64_t>> ways; // [cell][value]
};

// Lists every arrangement of the clues in a line of `length` cells by trying each start of
// each clue, and counts those every cell of which allows its value.
Listing ListArrangements(
    const ClueLine &clues, int length, int values, const std::function<bool(int, int)> &allows)
{
    Listing out;
    out.ways.assign(static_cast<std::size_t>(length), std::vector<std::uint64_t>(values, 0));
    std::vector<int> line(static_cast<std::size_t>(length), 0);
    std::function<void(std::size_t, int)> place = [&](std::size_t j, int from) {
        if (j == clues.size()) {
            for (int p = 0; p < length; ++p) {
                if (!allows(p, line[static_cast<std::size_t>(p)]))
                    return;
            }
            ++out.total;
            for (int p = 0; p < length; ++p)
                ++out.ways[static_cast<std::size_t>(p)][line[static_cast<std::size_t>(p)]];
            return;
        }
        const Clue &clue = clues[j];
        const int gap = j > 0 && clues[j - 1].color == clue.color ? 1 : 0;
        for (int s = from + gap; s + clue.length <= length; ++s) {
            for (int p = s; p < s + clue.length; ++p)
                line[static_cast<std::size_t>(p)] = clue.color + 1;
            place(j + 1, s + clue.length);
            for (int p = s; p < s + clue.length; ++p)
                line[static_cast<std::size_t>(p)] = 0;
        }
    };
    place(0, 0);
    return out;
}

// Runs the engine and gathers the same table from its passes.
template<class Ring, class Domain>
Listing EngineListing(
    LineEngine<Ring> &engine, const ClueLine &clues, const Domain &domain, int values)
{
    Listing out;
    const int length = domain.Length();
    out.ways.assign(static_cast<std::size_t>(length), std::vector<std::uint64_t>(values, 0));
    out.total = engine.Solve(clues, domain);
    if (out.total == 0)
        return out;
    engine.Collect(
        [&](int p, std::uint64_t ways) { out.ways[static_cast<std::size_t>(p)][0] += ways; },
        [&](int j, int p, std::uint64_t ways) {
            out.ways[static_cast<std::size_t>(p)][clues[static_cast<std::size_t>(j)].color + 1]
                += ways;
        });
    return out;
}

// Each cell allows each value with 3 in 4 odds.
std::vector<std::uint64_t> RandomSets(std::mt19937 &rng, int length, int values, std::size_t words)
{
    std::vector<std::uint64_t> bits(static_cast<std::size_t>(length) * words, 0);
    for (int p = 0; p < length; ++p) {
        for (int v = 0; v < values; ++v) {
            if (rng() % 4 != 0)
                bits[static_cast<std::size_t>(p) * words + static_cast<std::size_t>(v) / 64]
                    |= DomainBit(v);
        }
    }
    return bits;
}

// The bit-parallel solver's sets beside those of a listing (any value with a way is allowed).
void ExpectSameSets(LineBits &bits, const ClueLine &clues, const BitsetLineDomain &domain,
    int values, const Listing &expected)
{
    std::vector<std::uint64_t> allowed;
    ASSERT_EQ(bits.Solve(clues, domain, domain.words, allowed), expected.total != 0);
    if (expected.total == 0)
        return;
    for (int p = 0; p < domain.length; ++p) {
        for (int v = 0; v < values; ++v) {
            const bool has = (allowed[static_cast<std::size_t>(p) * domain.words
                                  + static_cast<std::size_t>(v) / 64]
                                 & DomainBit(v))
                != 0;
            EXPECT_EQ(has, expected.ways[static_cast<std::size_t>(p)][v] != 0)
                << "cell " << p << " value " << v;
        }
    }
}

ClueLine RandomClues(std::mt19937 &rng, int length, int colours)
{
    ClueLine clues;
    const int count = static_cast<int>(rng() % 5);
    for (int j = 0; j < count; ++j)
        clues.push_back(
            Clue { 1 + static_cast<int>(rng() % 3), static_cast<int>(rng() % colours) });
    if (rng() % 8 == 0 && length > 0)
        clues.push_back(Clue { length, 0 }); // often too long
    return clues;
}

// A short random line of 0 to 10 cells: 1 to 3 colours, or every fourth round 70 colours with
// the clues' colours in both words of a set, and its cells' sets.
struct ShortLine
{
    int values;
    int length;
    std::size_t words;
    ClueLine clues;
    std::vector<std::uint64_t> sets;

    bool Allows(int p, int v) const
    {
        return (sets[static_cast<std::size_t>(p) * words + static_cast<std::size_t>(v) / 64]
                   & DomainBit(v))
            != 0;
    }
};

ShortLine DrawShortLine(std::mt19937 &rng, int round)
{
    const int colours = round % 4 == 3 ? 70 : 1 + static_cast<int>(rng() % 3);
    ShortLine line { colours + 1, static_cast<int>(rng() % 11), DomainWords(colours), {}, {} };
    line.clues = RandomClues(rng, line.length, colours == 70 ? 3 : colours);
    if (colours == 70) {
        for (Clue &clue : line.clues)
            clue.color += 63 * (clue.color % 2); // odd colours lie beyond the first word
    }
    line.sets = RandomSets(rng, line.length, line.values, line.words);
    return line;
}

TEST(LineEngine, AgreesWithEveryArrangementOnRandomBitsetLines)
{
    std::mt19937 rng(11);
    LineEngine<LineReach> reach;
    LineEngine<LineCount> count;
    int fitting = 0;
    for (int round = 0; round < 4000; ++round) {
        const ShortLine line = DrawShortLine(rng, round);
        const auto &[values, length, words, clues, bits] = line;
        const auto allows = [&](int p, int v) { return line.Allows(p, v); };
        const Listing expected = ListArrangements(clues, length, values, allows);
        const BitsetLineDomain domain { bits.data(), words, length };
        SCOPED_TRACE(round);
        const Listing counted = EngineListing(count, clues, domain, values);
        EXPECT_EQ(counted.total, expected.total);
        EXPECT_EQ(counted.ways, expected.ways);

        const Listing reached = EngineListing(reach, clues, domain, values);
        ASSERT_EQ(reached.total != 0, expected.total != 0);
        for (int p = 0; p < length; ++p) {
            for (int v = 0; v < values; ++v) {
                EXPECT_EQ(reached.ways[static_cast<std::size_t>(p)][v] != 0,
                    expected.ways[static_cast<std::size_t>(p)][v] != 0)
                    << "cell " << p << " value " << v;
            }
        }
        if (words == 1) {
            const WordLineDomain fast { bits.data(), length };
            EXPECT_EQ(EngineListing(count, clues, fast, values).ways, expected.ways);
        }
        fitting += expected.total != 0;
    }
    EXPECT_GT(fitting, 500); // the random lines are not mostly contradictions
}

TEST(LineEngine, AgreesWithEveryArrangementOnCodeLines)
{
    std::mt19937 rng(5);
    LineEngine<LineCount> count;
    for (int round = 0; round < 2000; ++round) {
        const int colours = 1 + static_cast<int>(rng() % 3);
        const int length = static_cast<int>(rng() % 11);
        const ClueLine clues = RandomClues(rng, length, colours);
        std::vector<std::int32_t> cells(static_cast<std::size_t>(length));
        for (auto &code : cells) {
            const int pick = static_cast<int>(rng() % (colours + 4));
            code = pick >= colours + 1 ? CELL_UNDECIDED : pick == colours ? CELL_BLANK : pick;
        }
        auto allows = [&](int p, int v) {
            const int code = cells[static_cast<std::size_t>(p)];
            return code == CELL_UNDECIDED || DomainValueOf(code) == v;
        };
        SCOPED_TRACE(round);
        const Listing expected = ListArrangements(clues, length, colours + 1, allows);
        const Listing counted
            = EngineListing(count, clues, CodeLineDomain { cells.data(), length }, colours + 1);
        EXPECT_EQ(counted.total, expected.total);
        EXPECT_EQ(counted.ways, expected.ways);
    }
}

TEST(LineEngine, LongLinesAndSaturatedCounts)
{
    LineEngine<LineCount> count;
    // 60 single cells in 200 free cells: far more than 2^32 arrangements.
    ClueLine clues(60, Clue { 1, 0 });
    std::vector<std::int32_t> cells(200, CELL_UNDECIDED);
    EXPECT_EQ(count.Solve(clues, CodeLineDomain { cells.data(), 200 }), 0xFFFFFFFFu);

    // The longest line a file can hold, one clue filling it.
    std::vector<std::int32_t> full(65535, CELL_UNDECIDED);
    const ClueLine whole { Clue { 65535, 2 } };
    EXPECT_EQ(count.Solve(whole, CodeLineDomain { full.data(), 65535 }), 1u);
    const ClueLine tooLong { Clue { 65535, 2 }, Clue { 1, 1 } };
    EXPECT_EQ(count.Solve(tooLong, CodeLineDomain { full.data(), 65535 }), 0u);
    full[40000] = CELL_BLANK;
    EXPECT_EQ(count.Solve(whole, CodeLineDomain { full.data(), 65535 }), 0u);
}

TEST(LineBits, AgreesWithEveryArrangementOnShortLines)
{
    std::mt19937 rng(23);
    LineBits bits;
    int fitting = 0;
    for (int round = 0; round < 4000; ++round) {
        const ShortLine line = DrawShortLine(rng, round);
        const auto &[values, length, words, clues, sets] = line;
        const auto allows = [&](int p, int v) { return line.Allows(p, v); };
        SCOPED_TRACE(round);
        const Listing expected = ListArrangements(clues, length, values, allows);
        ExpectSameSets(
            bits, clues, BitsetLineDomain { sets.data(), words, length }, values, expected);
        fitting += expected.total != 0;
    }
    EXPECT_GT(fitting, 500);
}

// Random lines of `shortest` to shortest + span - 1 cells with up to 40 clues of up to
// `longestClue` cells, against the line engine; returns how many fit.
int CompareLongLines(std::uint32_t seed, int rounds, int shortest, int span, int longestClue)
{
    std::mt19937 rng(seed);
    LineBits bits;
    LineEngine<LineReach> reach;
    int fitting = 0;
    for (int round = 0; round < rounds; ++round) {
        const int colours = 1 + static_cast<int>(rng() % 3);
        const int values = colours + 1;
        const int length = shortest + static_cast<int>(rng() % static_cast<unsigned>(span));
        ClueLine clues;
        const int count = static_cast<int>(rng() % 40);
        int used = 0;
        for (int j = 0; j < count; ++j) {
            const Clue clue { 1 + static_cast<int>(rng() % static_cast<unsigned>(longestClue)),
                static_cast<int>(rng() % colours) };
            used += clue.length + 1;
            if (used > length)
                break;
            clues.push_back(clue);
        }
        // One arrangement, some of its cells decided and a few cells decided against it: the
        // lines the check meets, fitting or not.
        std::vector<int> picture(static_cast<std::size_t>(length), DOMAIN_BLANK);
        int p = 0;
        for (std::size_t j = 0; j < clues.size(); ++j) {
            p += static_cast<int>(rng() % 3) + (j > 0 && clues[j - 1].color == clues[j].color);
            for (int k = 0; k < clues[j].length && p < length; ++k, ++p)
                picture[static_cast<std::size_t>(p)] = clues[j].color + 1;
        }
        std::vector<std::uint64_t> sets(
            static_cast<std::size_t>(length), (std::uint64_t { 1 } << values) - 1);
        for (std::size_t c = 0; c < sets.size(); ++c) {
            if (rng() % 4 == 0)
                sets[c] = DomainBit(picture[c]);
            else if (rng() % 60 == 0)
                sets[c] = DomainBit(static_cast<int>(rng() % static_cast<unsigned>(values)));
        }
        SCOPED_TRACE(round);
        const BitsetLineDomain domain { sets.data(), 1, length };
        const Listing expected = EngineListing(reach, clues, domain, values);
        ExpectSameSets(bits, clues, domain, values, expected);
        fitting += expected.total != 0;
    }
    return fitting;
}

// Lines across word boundaries: 62 to 200 cells (two to four words, each count compiled
// apart), and 250 to 449 cells with clues longer than a word.
TEST(LineBits, AgreesWithTheLineEngineOnLongLines)
{
    const int fitting = CompareLongLines(31, 600, 62, 139, 9);
    EXPECT_GT(fitting, 100);
    EXPECT_LT(fitting, 600);
    const int fittingLonger = CompareLongLines(37, 200, 250, 200, 80);
    EXPECT_GT(fittingLonger, 10);
    EXPECT_LT(fittingLonger, 200);
}

} // namespace
