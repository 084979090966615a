#include "exchange/answer_sheet.h"

#include "exchange/exchange_error.h"
#include "platform/manual_reset_event.h"
#include "solver/check_engine.h"
#include "solver/derive_clues.h"

bool IsSheetFormat(FileFormat format)
{
    return format == FileFormat::Png || format == FileFormat::Svg || format == FileFormat::Pdf;
}

ExchangePuzzle WithSolution(const ExchangePuzzle &puzzle)
{
    // Without a stop event the search always ends with an answer or an error.
    return *WithSolution(puzzle, nullptr);
}

ExchangePuzzle CluesAlone(const ExchangePuzzle &puzzle)
{
    ExchangePuzzle open = puzzle;
    CheckOptions finished;
    if (TakeFinishedPicture(open.puzzle, finished)) {
        open.clearedPicture = std::move(finished.knownSolution);
        return open;
    }
    for (std::int16_t &cell : open.puzzle.cells)
        StoreCellCode(cell, CELL_UNDECIDED);
    return open;
}

ExchangeError AsWebPageError(const ExchangeError &error)
{
    switch (error.Message().id) {
    case MessageId::AnswerSeveral:
        return ExchangeError({}, 0, 0, { MessageId::PageSeveral, {} });
    case MessageId::AnswerNone:
        return ExchangeError({}, 0, 0, { MessageId::PageNone, {} });
    case MessageId::AnswerTimedOut:
        return ExchangeError({}, 0, 0, { MessageId::PageTimedOut, {} });
    default:
        return error;
    }
}

ExchangePuzzle WebPageAnswer(const ExchangePuzzle &puzzle)
{
    try {
        return WithSolution(CluesAlone(puzzle));
    } catch (const ExchangeError &e) {
        throw AsWebPageError(e);
    }
}

std::optional<ExchangePuzzle> WithSolution(
    const ExchangePuzzle &puzzle, const ManualResetEvent *stop)
{
    ExchangePuzzle out = puzzle;
    if (!HasUndecidedCell(puzzle.puzzle))
        return out;
    CheckOptions options;
    options.timeLimitSeconds = ANSWER_CHECK_SECONDS;
    options.stop = stop;
    options.knownSolution = puzzle.clearedPicture;
    const CheckResult result = CheckEngine().Run(puzzle.puzzle, options);
    switch (result.verdict) {
    case CheckVerdict::Unique:
        break;
    case CheckVerdict::Multiple:
        throw ExchangeError({}, 0, 0, { MessageId::AnswerSeveral, {} });
    case CheckVerdict::None:
        throw ExchangeError({}, 0, 0, { MessageId::AnswerNone, {} });
    default:
        if (stop && stop->IsSet())
            return std::nullopt;
        throw ExchangeError({}, 0, 0, { MessageId::AnswerTimedOut, {} });
    }
    const std::vector<std::int16_t> &cells = result.solutions.front();
    for (std::size_t i = 0; i < cells.size() && i < out.puzzle.cells.size(); ++i)
        StoreCellCode(out.puzzle.cells[i], cells[i]);
    return out;
}
