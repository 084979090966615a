#include <pugixml.hpp>

#include <sstream>

#include "exchange/color_names.h"
#include "exchange/goal_symbols.h"
#include "exchange/webpbn_xml.h"
#include "solver/derive_clues.h"

namespace {

void AddText(pugi::xml_node parent, const char *name, const std::string &text)
{
    parent.append_child(name).append_child(pugi::node_pcdata).set_value(text.c_str());
}

void AddColor(pugi::xml_node puzzle, const std::string &name, char symbol, ColorRef rgb)
{
    pugi::xml_node color = puzzle.append_child("color");
    color.append_attribute("name") = name.c_str();
    if (symbol != 0)
        color.append_attribute("char") = std::string(1, symbol).c_str();
    color.append_child(pugi::node_pcdata).set_value(HexColor(rgb).substr(1).c_str());
}

} // namespace

std::string WriteXmlPuzzle(const ExchangePuzzle &source)
{
    const Puzzle &p = source.puzzle;
    std::string background = "white";
    const PuzzleMetadata &credits = p.metadata;
    for (const std::string &name : credits.colorNames) {
        if (name == background)
            background = "blank";
    }
    const std::vector<std::string> names = NameColors(p.colors, credits.colorNames, { background });
    // One colour reads best as the usual 'X'.
    const std::string_view pool = p.colors.size() == 1 ? std::string_view("X") : SYMBOL_POOL;
    const bool allSymbols = p.colors.size() <= pool.size();

    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype).set_value("pbn SYSTEM \"http://webpbn.com/pbn-0.3.dtd\"");
    pugi::xml_node puzzle = doc.append_child("puzzleset").append_child("puzzle");
    puzzle.append_attribute("type") = "grid";
    puzzle.append_attribute("defaultcolor") = names.empty() ? "black" : names[0].c_str();
    puzzle.append_attribute("backgroundcolor") = background.c_str();
    // In the order webpbn's DTD gives them.
    for (const auto &[element, text] : { std::pair { "title", &credits.title },
             std::pair { "author", &credits.author }, std::pair { "copyright", &credits.copyright },
             std::pair { "description", &credits.notes } }) {
        if (!text->empty())
            AddText(puzzle, element, *text);
    }
    AddColor(puzzle, background, '.', MakeColorRef(255, 255, 255));
    for (std::size_t k = 0; k < p.colors.size(); ++k)
        AddColor(puzzle, names[k], SymbolFor(pool, k), p.colors[k]);

    for (const bool isColumn : { true, false }) {
        pugi::xml_node clues = puzzle.append_child("clues");
        clues.append_attribute("type") = isColumn ? "columns" : "rows";
        const int count = isColumn ? p.width : p.height;
        for (int i = 0; i < count; ++i) {
            pugi::xml_node line = clues.append_child("line");
            for (const Clue &clue : p.LineClues(isColumn, i)) {
                pugi::xml_node node = line.append_child("count");
                if (clue.color != 0)
                    node.append_attribute("color")
                        = names[static_cast<std::size_t>(clue.color)].c_str();
                node.append_child(pugi::node_pcdata).set_value(std::to_string(clue.length).c_str());
            }
        }
    }

    if (allSymbols && !p.IsEmpty() && !HasUndecidedCell(p)) {
        std::string image = "\n";
        for (int y = 0; y < p.height; ++y) {
            image += '|';
            for (int x = 0; x < p.width; ++x) {
                const int code = p.Cell(x, y);
                image += code < 0 ? '.' : pool[static_cast<std::size_t>(code)];
            }
            image += "|\n";
        }
        pugi::xml_node solution = puzzle.append_child("solution");
        solution.append_attribute("type") = "goal";
        solution.append_child("image").append_child(pugi::node_pcdata).set_value(image.c_str());
    }

    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}
