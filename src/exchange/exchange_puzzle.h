// A puzzle as the exchange formats carry it, credits and colour names included.
#pragma once

#include <string>
#include <vector>

#include "model/puzzle.h"

struct ExchangePuzzle
{
    Puzzle puzzle;
    // The cells of a finished picture that CluesAlone cleared: the search for the clues' one
    // solution knows the picture solves them and looks only for another. Writers ignore it.
    std::vector<std::int16_t> clearedPicture = {};
};

// Limits every reader keeps to, whatever the file claims.
constexpr int EXCHANGE_SIDE_MAX = 65535; // columns or rows
constexpr long long EXCHANGE_CELLS_MAX = 1LL << 24; // cells of one grid (32 MiB of codes)
constexpr int EXCHANGE_COLORS_MAX = 256; // colours of one puzzle
