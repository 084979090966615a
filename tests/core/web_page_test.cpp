// The web page a puzzle is published as: which puzzles get one, how large it is, that text
// from the puzzle cannot break out of its place in the page, that the answer cannot be read
// off the page by eye, and the language the command line picks.
#include "exchange/web_page_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/desktop_language.h"
#include "exchange/answer_sheet.h"
#include "exchange/exchange_error.h"
#include "exchange/puzzle_exchange.h"
#include "model/puzzle_file_io.h"
#include "shared_puzzle_files.h"
#include "solver/derive_clues.h"
#include "solver_fixtures.h"

namespace {

std::size_t Count(const std::string &text, const std::string &what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

const std::vector<std::string> kStaircase = { "A..", "AB.", "ABB" };

TEST(WebPage, OnlyPuzzlesWithOneSolutionGetAPage)
{
    struct Case
    {
        const char *name;
        Puzzle puzzle;
        std::optional<MessageId> refusal;
    };
    // Two crossing diagonals: both pictures have the same clues.
    const Case cases[] = {
        { "open, unique", PuzzleOfPicture(kStaircase, 2, { "???", "???", "???" }), {} },
        { "finished, unique", PuzzleOfPicture(kStaircase, 2, {}), {} },
        { "finished picture whose clues allow another", PuzzleOfPicture({ "A.", ".A" }, 1, {}),
            MessageId::PageSeveral },
        { "open, two solutions", MakePuzzle({ "1A", "1A" }, { "1A", "1A" }, 1),
            MessageId::PageSeveral },
        { "no solution", MakePuzzle({ "2A", "" }, { "1A", "" }, 1), MessageId::PageNone },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const ExchangePuzzle answer = WebPageAnswer({ c.puzzle });
            EXPECT_FALSE(c.refusal);
            EXPECT_EQ(GridText(answer.puzzle), kStaircase);
        } catch (const ExchangeError &e) {
            ASSERT_TRUE(c.refusal) << e.what();
            EXPECT_EQ(e.Message().id, *c.refusal);
        }
    }
}

// A finished picture's page knows the picture solves its clues: a design whose clues alone
// take the check minutes is refused at once for its second solution, not for the time.
TEST(WebPage, FinishedPictureRefusedForASecondSolutionAtOnce)
{
    ExchangePuzzle painted;
    ASSERT_EQ(LoadPuzzleFile(
                  KELMORA_PUZZLES_DIR "/hard/scattered_two_colours_50_painted.kmr", painted.puzzle),
        LoadError::None);
    ASSERT_FALSE(HasUndecidedCell(painted.puzzle));
    const ExchangePuzzle clues = CluesAlone(painted);
    EXPECT_TRUE(HasUndecidedCell(clues.puzzle));
    EXPECT_EQ(clues.clearedPicture, painted.puzzle.cells);
    try {
        WebPageAnswer(painted);
        ADD_FAILURE() << "a page was made";
    } catch (const ExchangeError &e) {
        EXPECT_EQ(e.Message().id, MessageId::PageSeveral) << e.what();
    }
}

TEST(WebPage, FiftyByFiftyStaysUnderAHundredKilobytes)
{
    Puzzle kolobok;
    ASSERT_TRUE(LoadSharedPuzzle("kolobok", kolobok));
    ASSERT_EQ(kolobok.width, 50);
    ASSERT_EQ(kolobok.height, 50);
    const std::string page = WriteWebPage(WebPageAnswer({ kolobok }).puzzle, PageLanguage::English);
    EXPECT_LT(page.size(), 100u * 1024) << page.size() << " bytes";
    EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
}

TEST(WebPage, PuzzleTextStaysText)
{
    Puzzle p = PuzzleOfPicture(kStaircase, 2, {});
    p.metadata.title = "</script><script>alert(1)</script>";
    p.metadata.author = "<b onmouseover=x>\xE2\x80\xA8&amp;";
    p.metadata.SetColorName(1, "\"red\"</style>");
    const std::string page = WriteWebPage(p, PageLanguage::Japanese);
    // The page's own two scripts and one style sheet, and nothing the texts opened.
    EXPECT_EQ(Count(page, "<script"), 2u);
    EXPECT_EQ(Count(page, "</script>"), 2u);
    EXPECT_EQ(Count(page, "</style>"), 1u);
    EXPECT_EQ(Count(page, "<b "), 0u);
    EXPECT_EQ(Count(page, "\xE2\x80\xA8"), 0u);
    EXPECT_NE(page.find("<title>&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;</title>"),
        std::string::npos);
    EXPECT_NE(page.find("\\u003c/script\\u003e\\u003cscript\\u003ealert(1)"), std::string::npos);
}

TEST(WebPage, AnswerIsNotInThePageInAnyPlainForm)
{
    Puzzle kolobok;
    ASSERT_TRUE(SolvedSharedPuzzle("kolobok", kolobok));
    const std::string page = WriteWebPage(kolobok, PageLanguage::Japanese);
    for (const std::string &row : SolutionRows(kolobok)) {
        std::string digits, commas, codes;
        for (const char c : row) {
            const int code = c == '.' ? 0 : c - '0' + 1;
            digits += static_cast<char>('0' + code);
            commas += (commas.empty() ? "" : ",") + std::to_string(code);
            codes += (codes.empty() ? "" : ",") + std::to_string(c == '.' ? -1 : c - '0');
        }
        for (const std::string &form : { row, digits, commas, codes })
            EXPECT_EQ(page.find(form), std::string::npos) << form;
    }
    // Scrambling is its own inverse, and the key follows the clues.
    const std::vector<std::uint8_t> bytes = AnswerBytes(kolobok);
    const std::string key = ClueKeyText(kolobok);
    EXPECT_EQ(ScrambleAnswer(ScrambleAnswer(bytes, key), key), bytes);
    EXPECT_NE(ScrambleAnswer(bytes, key), ScrambleAnswer(bytes, key + "/"));
}

TEST(WebPage, CommandLineSpeaksTheDesktopsLanguage)
{
    struct Case
    {
        const char *languages;
        const char *locale;
        PageLanguage expected;
    };
    const Case cases[] = {
        { "", "", PageLanguage::Japanese },
        { "", "C.UTF-8", PageLanguage::Japanese },
        { "", "POSIX", PageLanguage::Japanese },
        { "", "en_US.UTF-8", PageLanguage::English },
        { "", "ja_JP.UTF-8", PageLanguage::Japanese },
        { "", "de_DE.UTF-8", PageLanguage::English },
        { "fr:en_GB:ja", "ja_JP.UTF-8", PageLanguage::English },
        { "fr::ja_JP", "en_US.UTF-8", PageLanguage::Japanese },
        { "english", "", PageLanguage::English }, // neither language: English
        { "japan", "", PageLanguage::English },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.languages) + " | " + c.locale);
        EXPECT_EQ(LanguageOfEnvironment(c.languages, c.locale), c.expected);
    }
}

} // namespace
