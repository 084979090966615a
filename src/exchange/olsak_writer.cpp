#include "exchange/color_names.h"
#include "exchange/goal_symbols.h"
#include "exchange/olsak_format.h"

std::string WriteOlsakPuzzle(const ExchangePuzzle &source)
{
    const Puzzle &p = source.puzzle;
    // A one-colour puzzle is written as the default colour '1', its blocks as plain numbers.
    const std::string_view pool = ColorSymbols(p.colors.size(), "1", "Olsak .g");
    std::string out = OlsakCreditHeader(p.metadata);
    // Black and white goes without a colour section, as the format's own examples do: readers
    // that know no colours take blocks for black.
    const bool blackAndWhite = p.colors.size() == 1 && p.colors[0] == MakeColorRef(0, 0, 0);
    if (!blackAndWhite)
        out += "#d\n   0:.  #FFFFFF  blank\n";
    for (std::size_t k = 0; k < p.colors.size() && !blackAndWhite; ++k) {
        const char symbol = pool[k];
        // The name is the comment after the value; an unnamed colour has none, so that it
        // comes back unnamed. A name X11 knows by exactly this value is written as the colour
        // word itself.
        const std::string name = OneLine(p.metadata.ColorName(k));
        const std::optional<ColorRef> named = ColorFromName(name);
        const bool asWord = !name.empty() && named && *named == p.colors[k]
            && name.find_first_of(" \t") == std::string::npos;
        std::string entry = std::string("   ") + symbol + ':' + (symbol == '1' ? '#' : symbol)
            + "  " + (asWord ? name : HexColor(p.colors[k]));
        out += (name.empty() ? entry : entry + "  " + name) + '\n';
    }
    for (const bool isColumn : { false, true }) {
        out += isColumn ? ": columns\n" : ": rows\n";
        const int count = isColumn ? p.width : p.height;
        for (int i = 0; i < count; ++i) {
            const ClueLine &line = p.LineClues(isColumn, i);
            for (std::size_t j = 0; j < line.size(); ++j) {
                out += (j ? " " : "") + std::to_string(line[j].length);
                if (p.colors.size() > 1)
                    out += pool[static_cast<std::size_t>(line[j].color)];
            }
            out += '\n';
        }
    }
    return out + ": end\n";
}
