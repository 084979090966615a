// Colours by name and by hex digits, and plain names for colours that come without one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle.h"

// "f80" or "ff8800", with or without a leading '#'; nothing else.
std::optional<ColorRef> ParseHexColor(std::string_view text);
// "#FF8800".
std::string HexColor(ColorRef color);
// A colour word as X11 names it ("black", "navyblue", "DarkOrange", "gray50"; case, spaces and
// underscores ignored), if known.
std::optional<ColorRef> ColorFromName(std::string_view name);

// The stand-in name of a colour the author left unnamed, for formats that must name every
// colour: its own value, "color-a27c63", so that it says nothing the author did not.
std::string NeutralColorName(ColorRef color);
// Whether `name` is the stand-in of `color`, also with a "-2", "-3", ... that kept it apart
// from another colour of the same value. A reader takes such a name for no name.
bool IsNeutralColorName(std::string_view name, ColorRef color);

// One name per colour for the formats that need names: `given` where it has a name for the
// colour, otherwise its neutral name, with a number added so that no two colours, and no
// colour and `reserved`, share a name.
std::vector<std::string> NameColors(const std::vector<ColorRef> &colors,
    const std::vector<std::string> &given, const std::vector<std::string> &reserved = {});
