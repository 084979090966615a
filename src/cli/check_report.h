// What kelmora-cli check prints: a text report, or one JSON object on one line.
#pragma once

#include <string>

#include "model/puzzle.h"
#include "solver/check_result.h"

std::string FormatCheckText(const CheckResult &r, const Puzzle &puzzle);
// With `file`, the object starts with the key "file" (a batch names each line's file).
std::string FormatCheckJson(
    const CheckResult &r, const Puzzle &puzzle, const std::string *file = nullptr);
// The text as a JSON string, quoted, with quotes, backslashes and control characters escaped.
std::string JsonString(const std::string &text);
