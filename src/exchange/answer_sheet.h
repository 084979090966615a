// The picture an answer sheet shows: the puzzle's own cells when all are decided, otherwise
// the one solution its clues have.
#pragma once

#include <optional>

#include "exchange/exchange_error.h"
#include "exchange/exchange_puzzle.h"
#include "exchange/file_format.h"

class ManualResetEvent;

// Seconds the search for the solution may take before the export gives up.
constexpr double ANSWER_CHECK_SECONDS = 30;

// The formats that can carry an answer sheet: PNG, SVG and PDF.
bool IsSheetFormat(FileFormat format);

// `puzzle` with every cell decided. Throws ExchangeError when the clues have no solution or
// more than one, or the search runs out of time.
ExchangePuzzle WithSolution(const ExchangePuzzle &puzzle);

// The one solution of the puzzle's clues, whatever its cells hold, for a web page: the check
// runs on the clues alone, so that a finished picture whose clues allow another is refused
// too. Throws ExchangeError as WithSolution does, with the web page's messages.
ExchangePuzzle WebPageAnswer(const ExchangePuzzle &puzzle);

// The two halves of WebPageAnswer for a caller that runs the search itself: the puzzle with
// every cell undecided (a finished picture kept aside as `clearedPicture`), and an answer
// sheet's refusal restated for a web page.
ExchangePuzzle CluesAlone(const ExchangePuzzle &puzzle);
ExchangeError AsWebPageError(const ExchangeError &error);

// The same search, which `stop` (polled as the search goes; null never fires) ends early: then
// nothing is returned. Runs on any thread.
std::optional<ExchangePuzzle> WithSolution(
    const ExchangePuzzle &puzzle, const ManualResetEvent *stop);
