// The colours of the used colours dialog and the records of what the user did to them.
#pragma once

#include <cstdint>

#include "model/puzzle.h"

constexpr std::int32_t COLOR_OP_ADD = 1;
constexpr std::int32_t COLOR_OP_DELETE = 2;
constexpr std::int32_t COLOR_OP_CHANGE = 3;

// One line of the list.
struct ColorEntry
{
    ColorRef color = 0;
    bool inUse = false; // deleting it asks one more question
};

// One operation, replayed in order on the puzzle. index counts in the list as it was when the
// operation was made; -1 for an add. color is the new colour of an add or a change, else 0.
struct ColorOp
{
    std::int32_t kind = 0;
    std::int32_t index = -1;
    ColorRef color = 0;

    friend bool operator==(const ColorOp &, const ColorOp &) = default;
};
