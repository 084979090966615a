// The records of what the user did to a puzzle's registered colours, replayed in order.
#pragma once

#include <cstdint>
#include <string>

#include "model/puzzle.h"

constexpr std::int32_t COLOR_OP_ADD = 1;
constexpr std::int32_t COLOR_OP_DELETE = 2;
constexpr std::int32_t COLOR_OP_CHANGE = 3;
constexpr std::int32_t COLOR_OP_NAME = 4;

// One operation. index counts in the colour list as it was when the operation was made; -1 for
// an add. color is the new colour of an add or a change, else 0; name is the new name of a
// colour (empty: none) for COLOR_OP_NAME.
struct ColorOp
{
    std::int32_t kind = 0;
    std::int32_t index = -1;
    ColorRef color = 0;
    std::string name = {};

    friend bool operator==(const ColorOp &, const ColorOp &) = default;
};
