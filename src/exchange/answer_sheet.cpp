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

ExchangePuzzle WebPageAnswer(const ExchangePuzzle &puzzle)
{
    ExchangePuzzle open = puzzle;
    for (std::int16_t &cell : open.puzzle.cells)
        StoreCellCode(cell, CELL_UNDECIDED);
    try {
        return WithSolution(open);
    } catch (const ExchangeError &e) {
        switch (e.Message().id) {
        case MessageId::AnswerSeveral:
            throw ExchangeError({}, 0, 0, { MessageId::PageSeveral, {} });
        case MessageId::AnswerNone:
            throw ExchangeError({}, 0, 0, { MessageId::PageNone, {} });
        case MessageId::AnswerTimedOut:
            throw ExchangeError({}, 0, 0, { MessageId::PageTimedOut, {} });
        default:
            throw;
        }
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
