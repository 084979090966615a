// The puzzle as an SVG drawing: as printed (clues and an empty grid, with its title and credit
// line when it has them), as the answer sheet, or the picture alone.
#pragma once

#include <string>

#include "model/puzzle.h"

enum class SvgKind { Sheet, AnswerSheet, Picture };

// `answerLabel` goes under the title of the answer sheet; empty: the English word.
std::string WriteSvgPuzzle(
    const Puzzle &puzzle, SvgKind kind, const std::string &answerLabel = std::string());

// The text with the characters markup gives a meaning to (& < > ") written as entities: safe
// as element content and inside a double-quoted attribute, in SVG and HTML alike.
std::string MarkupEscaped(const std::string &text);
