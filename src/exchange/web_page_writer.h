// The puzzle as one self-contained web page that plays it in a browser: styles, script and
// puzzle inside, nothing fetched. The answer rides along for the page's check and reveal,
// scrambled so that it cannot be read off the page source by eye.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/puzzle.h"

enum class PageLanguage { Japanese, English };

// The page for `solved`, whose every cell holds the puzzle's one solution; `language` is the
// one the page opens in (the reader can switch).
std::string WriteWebPage(const Puzzle &solved, PageLanguage language);

// The lines' clues in one string, "length.colour" joined by "," and lines by "/": columns
// first, then rows. The page builds the same string to unscramble the answer.
std::string ClueKeyText(const Puzzle &puzzle);
// The answer a page carries: one byte a cell (0 blank, k + 1 colour k; two bytes, low first,
// when the puzzle has more than 255 colours) mixed with a key stream seeded from `keyText`.
// Applied twice it gives back what it was given.
std::vector<std::uint8_t> ScrambleAnswer(
    std::vector<std::uint8_t> bytes, const std::string &keyText);
// The cells of `solved` as those bytes, unscrambled.
std::vector<std::uint8_t> AnswerBytes(const Puzzle &solved);
