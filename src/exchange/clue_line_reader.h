// One line of clue numbers in the text formats: counts separated by spaces, tabs or commas, each
// followed by at most one colour character ('1' when there is none).
#pragma once

#include <functional>
#include <string_view>

#include "exchange/puzzle_draft.h"

// The colour index of a clue's colour character; it fails through the draft when the character
// names no colour.
using ClueColorIndex = std::function<int(char symbol, SourcePosition at)>;

// Reads `text`, the line at `at`, failing through `draft` on a bad clue (named `clueWord` in
// the message), a count of 0, one beyond the side limit or more clues than a line holds.
SourceClues ReadClueLine(std::string_view text, SourcePosition at, const PuzzleDraft &draft,
    std::string_view clueWord, const ClueColorIndex &colorIndex);
