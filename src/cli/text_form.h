// Plain-text forms of a puzzle for the command line.
#pragma once

#include <string>

#include "model/puzzle.h"

// The character of one cell code: '?' undecided, '.' blank, '0'-'9' then 'a'-'z' for colours,
// '#' for a colour index beyond those.
char CellChar(int code);

// The grid as `height` lines of `width` characters, each line ending in '\n'.
std::string FormatGrid(const Puzzle &puzzle);

// One clue list as "L/C L/C ..." (empty for a line with no clues).
std::string FormatClues(const ClueLine &line);

// A time in seconds as the reports print it, to the microsecond: "0.012345".
std::string FormatSeconds(double seconds);

// The whole report of `kelmora-cli info`.
std::string FormatInfo(const Puzzle &puzzle);
