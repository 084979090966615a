// Clue numbers: formatting a line, reading typed text, storing the numbers into a line.
#include <gtest/gtest.h>

#include "model/clue_text.h"

namespace {

ClueLine LineOf(std::initializer_list<Clue> clues)
{
    return ClueLine(clues);
}

} // namespace

TEST(ClueText, FormatJoinsLengthsWithCommaAndSpace)
{
    EXPECT_EQ(LineOf({ { 3, 0 }, { 1, 2 }, { 2, 1 } }).FormatClues(), "3, 1, 2");
    EXPECT_EQ(LineOf({ { 12, 0 } }).FormatClues(), "12");
    EXPECT_EQ(ClueLine {}.FormatClues(), "");
}

TEST(ClueText, ParseTable)
{
    struct Case
    {
        const char *text;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        { "3, 1, 2", { 3, 1, 2 } },
        { "3 1 2", { 3, 1, 2 } },
        { "3-1/2", { 3, 1, 2 } },
        { "1,,0,5", { 1, 5 } },
        { "0", {} },
        { "", {} },
        { "-4", { 4 } },
        { "007", { 7 } },
        { "  10,20  ", { 10, 20 } },
        { "1\uFF0C2", { 1, 2 } }, // a full-width comma separates like any other character
        { "65535", { 65535 } },
        { "65536", { CLUE_LENGTH_MAX } },
        { "99999999999999999999999, 3", { CLUE_LENGTH_MAX, 3 } },
        { "0000000000000000000000000001", { 1 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseClueNumbers(c.text), c.numbers) << "text: " << c.text;
}

TEST(ClueText, FormatThenParseGivesTheLengthsBack)
{
    const ClueLine line = LineOf({ { 5, 1 }, { 1, 0 }, { 40, 3 } });
    EXPECT_EQ(ParseClueNumbers(line.FormatClues()), (std::vector<int> { 5, 1, 40 }));
}

TEST(ClueText, StoreKeepsColoursOnlyWhenTheCountStays)
{
    struct Case
    {
        ClueLine before;
        std::vector<int> numbers;
        ClueLine after;
    };
    const Case cases[] = {
        { LineOf({ { 4, 2 }, { 1, 3 } }), { 2, 3 }, LineOf({ { 2, 2 }, { 3, 3 } }) },
        { LineOf({ { 4, 2 }, { 1, 3 } }), { 2, 3, 1 }, LineOf({ { 2, 0 }, { 3, 0 }, { 1, 0 } }) },
        { LineOf({ { 4, 2 }, { 1, 3 } }), { 7 }, LineOf({ { 7, 0 } }) },
        { LineOf({ { 4, 2 } }), {}, ClueLine {} },
        { ClueLine {}, { 1, 1 }, LineOf({ { 1, 0 }, { 1, 0 } }) },
    };
    for (const Case &c : cases) {
        ClueLine line = c.before;
        StoreClueNumbers(line, c.numbers);
        EXPECT_EQ(line, c.after) << c.before.FormatClues() << " <- " << c.after.FormatClues();
    }
}
