#include "cli/text_form.h"

#include <cstdio>

char CellChar(int code)
{
    static constexpr char kColorChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    if (code == CELL_UNDECIDED)
        return '?';
    if (code == CELL_BLANK)
        return '.';
    if (code >= 0 && code < static_cast<int>(sizeof kColorChars - 1))
        return kColorChars[code];
    return '#';
}

std::string FormatGrid(const Puzzle &puzzle)
{
    std::string text;
    for (int y = 0; y < puzzle.height; ++y) {
        for (int x = 0; x < puzzle.width; ++x)
            text += CellChar(puzzle.Cell(x, y));
        text += '\n';
    }
    return text;
}

std::string FormatClues(const ClueLine &line)
{
    std::string text;
    for (const Clue &clue : line) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(clue.length) + '/' + std::to_string(clue.color);
    }
    return text;
}

std::string FormatInfo(const Puzzle &puzzle)
{
    std::string text
        = "size " + std::to_string(puzzle.width) + ' ' + std::to_string(puzzle.height) + '\n';
    text += "colors " + std::to_string(puzzle.colors.size()) + '\n';
    for (std::size_t k = 0; k < puzzle.colors.size(); ++k) {
        const ColorRef c = puzzle.colors[k];
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
        text += "color " + std::to_string(k) + ' ' + hex + '\n';
    }
    for (int x = 0; x < puzzle.width; ++x) {
        const std::string clues = FormatClues(puzzle.LineClues(true, x));
        text += "column " + std::to_string(x) + ':' + (clues.empty() ? "" : " " + clues) + '\n';
    }
    for (int y = 0; y < puzzle.height; ++y) {
        const std::string clues = FormatClues(puzzle.LineClues(false, y));
        text += "row " + std::to_string(y) + ':' + (clues.empty() ? "" : " " + clues) + '\n';
    }
    text += "grid\n";
    return text + FormatGrid(puzzle);
}

std::string FormatSeconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", seconds);
    return text;
}
