// The search for the answer sheet's picture as the window runs it: on a worker, under a busy
// dialog with a cancel button, so that the window keeps repainting through a long search.
#pragma once

#include <optional>

#include "exchange/exchange_puzzle.h"

class QWidget;

// The puzzle with its solution (see WithSolution), or nothing when the user cancelled. The
// dialog is window-modal over `parent` and shows only after half a second; until then the
// user's input waits, so that nothing reaches the window while it prints or exports. Throws
// ExchangeError when the clues have no solution or several, or the time ran out.
std::optional<ExchangePuzzle> SearchAnswer(QWidget *parent, const ExchangePuzzle &puzzle);
