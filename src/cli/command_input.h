// The one way the commands read the puzzle they work on: any readable format, images through
// the imaging helper started on demand.
#pragma once

#include "exchange/puzzle_exchange.h"

// Reads `path` into `out`. On failure prints the message for the user to standard error and
// returns false, leaving `out` untouched.
bool LoadCommandPuzzle(const char *path, const PuzzleReadOptions &options, ExchangePuzzle &out);
