// Simpson's .non format with the colour extension of nonogram-db: "title", "by" (or "author"),
// "copyright", "width", "height", "rows",
// "columns", "color C #RRGGBB" and a "goal" string; unknown lines are skipped. A line without
// clues may be written as an empty line or as "0". Two keys of our own, which other readers
// skip, carry the colour names ("colorname C \"name\"") and the notes ("description", line
// breaks as "&#10;").
#pragma once

#include <string>
#include <string_view>

#include "exchange/exchange_puzzle.h"

// A puzzle given by clues comes in with every cell undecided; one given only by its goal
// comes in as that picture with the clues it shows. Throws ExchangeError naming the line.
constexpr const char *NON_COLOR_NAME_KEY = "colorname";
constexpr const char *NON_NOTES_KEY = "description";

ExchangePuzzle ReadNonPuzzle(std::string_view text);

// Clues, colours (one "color" line each) and, when every cell is decided, the goal.
std::string WriteNonPuzzle(const ExchangePuzzle &puzzle);
