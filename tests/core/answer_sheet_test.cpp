// The picture of an answer sheet: what the search for it gives, and that a stop event ends it
// with nothing rather than with a failure.
#include "exchange/answer_sheet.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>

#include "exchange/exchange_error.h"
#include "exchange/puzzle_exchange.h"
#include "platform/manual_reset_event.h"
#include "solver_fixtures.h"

namespace {

enum class Outcome { Picture, Nothing, Several };

struct AnswerCase
{
    const char *name;
    Puzzle puzzle;
    bool stopFirst; // the stop event is set before the search starts
    Outcome outcome;
    std::vector<std::string> picture; // for Outcome::Picture
};

// Rows of a staircase: row y dark from column 0 to y.
const std::vector<std::string> kStaircase = { "A..", "AA.", "AAA" };

// Frans Faase (80 x 95): its check runs into the time limit.
ExchangePuzzle LongSearch()
{
    return ImportPuzzle(KELMORA_COLLECTION_DIR "/webpbn-survey/faase.xml", {}, nullptr);
}

std::vector<AnswerCase> Cases()
{
    return {
        { "open puzzle, no stop", PuzzleOfPicture(kStaircase, 1, { "???", "???", "???" }), false,
            Outcome::Picture, kStaircase },
        { "long search, stopped", LongSearch().puzzle, true, Outcome::Nothing, {} },
        // Nothing is left to search for: the stop does not matter.
        { "decided puzzle, stopped", PuzzleOfPicture(kStaircase, 1, {}), true, Outcome::Picture,
            kStaircase },
        { "two solutions", MakePuzzle({ "1A", "1A" }, { "1A", "1A" }, 1), false, Outcome::Several,
            {} },
    };
}

TEST(AnswerSheet, SearchEndsWithThePictureNothingOrTheFailure)
{
    for (const AnswerCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        ManualResetEvent stop(c.stopFirst);
        if (c.outcome == Outcome::Several) {
            try {
                WithSolution(ExchangePuzzle { c.puzzle }, &stop);
                ADD_FAILURE() << "no failure";
            } catch (const ExchangeError &e) {
                EXPECT_EQ(e.Message().id, MessageId::AnswerSeveral);
            }
            continue;
        }
        const std::optional<ExchangePuzzle> solved
            = WithSolution(ExchangePuzzle { c.puzzle }, &stop);
        ASSERT_EQ(solved.has_value(), c.outcome == Outcome::Picture);
        if (solved) {
            EXPECT_EQ(GridText(solved->puzzle), c.picture);
        }
    }
}

// The stop comes from another thread while a search that would run into its time limit
// works: it ends with nothing, not with the time-limit failure.
TEST(AnswerSheet, StopFromAnotherThreadEndsALongSearch)
{
    const ExchangePuzzle faase = LongSearch();
    ManualResetEvent stop;
    std::future<std::optional<ExchangePuzzle>> search
        = std::async(std::launch::async, [&] { return WithSolution(faase, &stop); });
    stop.Set();
    EXPECT_FALSE(search.get().has_value());
}

} // namespace
