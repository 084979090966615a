#include <cctype>

#include "exchange/color_names.h"
#include "exchange/goal_symbols.h"
#include "exchange/non_format.h"
#include "solver/derive_clues.h"

namespace {

// A quoted value with HTML character references, as the format allows: line breaks become
// "&#10;", so that a value stays on its line.
std::string Quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += "&quot;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '\n')
            out += "&#10;";
        else if (c != '\r')
            out += c;
    }
    return out + '"';
}

} // namespace

std::string WriteNonPuzzle(const ExchangePuzzle &source)
{
    const Puzzle &p = source.puzzle;
    // A one-colour puzzle keeps to the plain numbers every .non reader knows.
    const std::string_view pool = ColorSymbols(p.colors.size(), "1", ".non");
    std::string out;
    // Simpson's keys for the credits; "by" is the author.
    const PuzzleMetadata &credits = p.metadata;
    for (const auto &[key, text] :
        { std::pair { "title ", &credits.title }, std::pair { "by ", &credits.author },
            std::pair { "copyright ", &credits.copyright } }) {
        if (!text->empty())
            out += key + Quoted(OneLine(*text)) + '\n';
    }
    out += "width " + std::to_string(p.width) + "\nheight " + std::to_string(p.height) + '\n';
    for (std::size_t k = 0; k < p.colors.size(); ++k) {
        std::string hex = HexColor(p.colors[k]);
        for (char &c : hex)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out += std::string("color ") + pool[k] + ' ' + hex + '\n';
    }
    // Readers skip keys they do not know: the names and the notes ride along in two of ours.
    for (std::size_t k = 0; k < p.colors.size(); ++k) {
        const std::string name = OneLine(credits.ColorName(k));
        if (!name.empty())
            out += std::string(NON_COLOR_NAME_KEY) + ' ' + pool[k] + ' ' + Quoted(name) + '\n';
    }
    if (!credits.notes.empty())
        out += std::string(NON_NOTES_KEY) + ' ' + Quoted(credits.notes) + '\n';
    for (const bool isColumn : { false, true }) {
        out += isColumn ? "\ncolumns\n" : "\nrows\n";
        const int count = isColumn ? p.width : p.height;
        for (int i = 0; i < count; ++i) {
            const ClueLine &line = p.LineClues(isColumn, i);
            if (line.empty())
                out += '0';
            for (std::size_t j = 0; j < line.size(); ++j) {
                out += (j ? "," : "") + std::to_string(line[j].length);
                if (p.colors.size() > 1)
                    out += pool[static_cast<std::size_t>(line[j].color)];
            }
            out += '\n';
        }
    }
    if (!p.IsEmpty() && !HasUndecidedCell(p)) {
        out += "\ngoal \"";
        for (const std::int16_t &cell : p.cells) {
            const int code = LoadCellCode(cell);
            out += code < 0 ? '0' : pool[static_cast<std::size_t>(code)];
        }
        out += "\"\n";
    }
    return out;
}
