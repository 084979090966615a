// The clue numbers of one line as the user reads and types them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle.h"

// Largest clue length a puzzle file can hold; longer typed numbers are cut down to it.
constexpr int CLUE_LENGTH_MAX = 65535;

// A line's text is ClueLine::FormatClues(); these read what the user typed back into it.

// Every maximal run of the digits '0'..'9' is one number; any other character separates
// numbers. Numbers equal to 0 are dropped; numbers above CLUE_LENGTH_MAX become
// CLUE_LENGTH_MAX, so a long run of digits can never overflow.
std::vector<int> ParseClueNumbers(std::string_view text);

// Stores typed numbers as the line's clue lengths. When the count changes the line is rebuilt
// with every colour 0; with the same count each clue keeps its colour.
void StoreClueNumbers(ClueLine &line, const std::vector<int> &numbers);
