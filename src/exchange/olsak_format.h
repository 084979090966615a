// Olsak's .g format: free text, then an optional colour section ("#d" in the first column,
// lines "inchar:outchar XPM-colour comment", '0' the background and '1' the colour of blocks
// without a suffix), then after a ':' in the first column the rows, after the next ':' the
// columns, and a last ':' before the trailing text. Triangle colours and triddlers are refused.
#pragma once

#include <string>
#include <string_view>

#include "exchange/exchange_puzzle.h"

// Every cell comes in undecided. Throws ExchangeError naming the line.
ExchangePuzzle ReadOlsakPuzzle(std::string_view text);

std::string WriteOlsakPuzzle(const ExchangePuzzle &puzzle);

// The free text before the colours: "title: ...", "author: ..." and "copyright: ..." lines,
// a "note: ..." line for each line of the notes, and an empty line; or nothing when the puzzle
// has none of them.
std::string OlsakCreditHeader(const PuzzleMetadata &credits);
// Takes those lines back from the free text; other lines are left alone.
void ReadOlsakCredit(std::string_view line, PuzzleMetadata &credits);
