#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <map>

#include "exchange/color_names.h"
#include "exchange/exchange_error.h"
#include "exchange/puzzle_draft.h"
#include "exchange/text_lines.h"
#include "exchange/webpbn_xml.h"

namespace {

constexpr const char *XML_TITLE = "webpbn XML";

// The source text with the offsets where its lines start, to turn offsets into positions.
class XmlText
{
public:
    explicit XmlText(std::string_view text)
        : text(text)
    {
        m_lineStarts.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n')
                m_lineStarts.push_back(i + 1);
        }
    }

    const std::string_view text;

    SourcePosition At(std::ptrdiff_t offset) const
    {
        if (offset < 0)
            return {};
        const auto next = std::upper_bound(
            m_lineStarts.begin(), m_lineStarts.end(), static_cast<std::size_t>(offset));
        const auto line = static_cast<int>(next - m_lineStarts.begin());
        return { line, static_cast<int>(static_cast<std::size_t>(offset) - *(next - 1)) + 1 };
    }
    // An element stands where its '<' is; pugixml points at its name.
    SourcePosition At(const pugi::xml_node &node) const
    {
        const std::ptrdiff_t offset = node.offset_debug();
        return At(node.type() == pugi::node_element && offset > 0 ? offset - 1 : offset);
    }

private:
    std::vector<std::size_t> m_lineStarts;
};

// The user's words for why the parser stopped.
MessageId ParseFailure(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_no_document_element:
        return MessageId::XmlNoElement;
    case pugi::status_unrecognized_tag:
    case pugi::status_bad_start_element:
        return MessageId::XmlBadStartTag;
    case pugi::status_bad_end_element:
        return MessageId::XmlBadEndTag;
    case pugi::status_end_element_mismatch:
        return MessageId::XmlTagMismatch;
    case pugi::status_bad_attribute:
        return MessageId::XmlBadAttribute;
    case pugi::status_bad_comment:
        return MessageId::XmlBadComment;
    case pugi::status_bad_cdata:
        return MessageId::XmlBadCdata;
    case pugi::status_bad_pi:
    case pugi::status_bad_doctype:
        return MessageId::XmlBadDeclaration;
    case pugi::status_bad_pcdata:
        return MessageId::XmlBadText;
    default:
        return MessageId::XmlUnparsable;
    }
}

// The parsed set; throws on malformed XML.
pugi::xml_node LoadSet(pugi::xml_document &doc, const XmlText &source)
{
    // No DOCTYPE processing: declared entities are never expanded, so no entity bomb can grow.
    const pugi::xml_parse_result result = doc.load_buffer(
        source.text.data(), source.text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const SourcePosition at = source.At(result.offset);
        ThrowFormatError(
            XML_TITLE, at.line, at.column, ExchangeMessage { ParseFailure(result.status), {} });
    }
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "puzzleset") != 0 && std::strcmp(root.name(), "puzzle") != 0) {
        const SourcePosition at = source.At(root);
        ThrowFormatError(
            XML_TITLE, at.line, at.column, ExchangeMessage { MessageId::XmlRoot, { root.name() } });
    }
    return root;
}

std::vector<pugi::xml_node> PuzzlesOf(const pugi::xml_node &root)
{
    std::vector<pugi::xml_node> puzzles;
    if (std::strcmp(root.name(), "puzzle") == 0)
        puzzles.push_back(root);
    for (const pugi::xml_node &child : root.children("puzzle"))
        puzzles.push_back(child);
    if (puzzles.empty())
        ThrowFormatError(XML_TITLE, 0, 0, ExchangeMessage { MessageId::XmlNoPuzzle, {} });
    return puzzles;
}

struct XmlColor
{
    std::string name;
    ColorRef rgb = 0;
    char symbol = 0; // the char attribute, 0 when absent
    int index = -1; // puzzle colour index; -1 for the background
};

class PuzzleReader
{
public:
    PuzzleReader(const XmlText &source, pugi::xml_node puzzle)
        : m_source(source)
        , m_puzzle(puzzle)
        , m_draft(XML_TITLE)
    {
    }

    ExchangePuzzle Read()
    {
        const std::string type = m_puzzle.attribute("type").as_string("grid");
        if (type != "grid")
            Fail(m_puzzle, MessageId::XmlPuzzleType, { type });
        PuzzleMetadata &credits = m_draft.metadata;
        credits.title = TrimSpaces(m_puzzle.child_value("title"));
        credits.author = TrimSpaces(m_puzzle.child_value("author"));
        credits.copyright = TrimSpaces(m_puzzle.child_value("copyright"));
        credits.notes = TrimSpaces(m_puzzle.child_value("description"));
        m_default = m_puzzle.attribute("defaultcolor").as_string("black");
        m_background = m_puzzle.attribute("backgroundcolor").as_string("white");
        ReadColors();
        ReadClues();
        ReadGoal();
        m_draft.sizeAt = m_source.At(m_puzzle);
        return AssemblePuzzle(std::move(m_draft));
    }

private:
    [[noreturn]] void Fail(
        const pugi::xml_node &node, MessageId id, std::vector<std::string> args = {}) const
    {
        m_draft.Fail(m_source.At(node), id, std::move(args));
    }

    void ReadColors()
    {
        for (const pugi::xml_node &node : m_puzzle.children("color")) {
            XmlColor color;
            color.name = node.attribute("name").as_string();
            if (color.name.empty())
                Fail(node, MessageId::XmlColorNoName);
            if (m_colors.count(color.name))
                Fail(node, MessageId::ColorNameTwice, { color.name });
            const std::string_view value = TrimSpaces(node.child_value());
            const std::optional<ColorRef> rgb = ParseHexColor(value);
            if (!rgb)
                Fail(node, MessageId::XmlColorValue, { color.name, std::string(value) });
            color.rgb = *rgb;
            const std::string symbol = node.attribute("char").as_string();
            if (symbol.size() > 1)
                Fail(node, MessageId::XmlColorChar, { color.name });
            color.symbol = symbol.empty() ? 0 : symbol[0];
            m_colors.emplace(color.name, color);
            m_order.push_back(color.name);
        }
        // Black and white need no declaration.
        for (const auto &[name, rgb, symbol] : { std::tuple { "black", MakeColorRef(0, 0, 0), 'X' },
                 std::tuple { "white", MakeColorRef(255, 255, 255), '.' } }) {
            if (!m_colors.count(name)) {
                m_colors.emplace(name, XmlColor { name, rgb, symbol, -1 });
            }
        }
        if (!m_colors.count(m_background))
            Fail(m_puzzle, MessageId::XmlUnknownBackground, { m_background });
        // Every declared colour but the background is a puzzle colour, in declaration order.
        for (const std::string &name : m_order) {
            if (name != m_background)
                AddPuzzleColor(m_colors[name]);
        }
        m_draft.CheckColorCount(m_source.At(m_puzzle));
    }

    void AddPuzzleColor(XmlColor &color)
    {
        color.index = static_cast<int>(m_draft.colors.size());
        m_draft.colors.push_back(color.rgb);
        // The stand-in a writer gave an unnamed colour is no name.
        m_draft.metadata.colorNames.push_back(
            IsNeutralColorName(color.name, color.rgb) ? std::string() : color.name);
    }

    // The puzzle colour index of a name used by a clue; an implicit colour joins on first use.
    int ColorIndex(const pugi::xml_node &node, const std::string &name)
    {
        const auto found = m_colors.find(name);
        if (found == m_colors.end())
            Fail(node, MessageId::UnknownColorName, { name });
        if (name == m_background)
            Fail(node, MessageId::XmlClueInBackground, { name });
        if (found->second.index < 0)
            AddPuzzleColor(found->second);
        return found->second.index;
    }

    void ReadClues()
    {
        pugi::xml_node columns, rows;
        for (const pugi::xml_node &node : m_puzzle.children("clues")) {
            const std::string type = node.attribute("type").as_string();
            pugi::xml_node &slot = type == "columns" ? columns : rows;
            if (type != "columns" && type != "rows")
                Fail(node, MessageId::XmlCluesType, { type });
            if (slot)
                Fail(node, MessageId::XmlSecondClues, { type });
            slot = node;
        }
        if (!columns && !rows)
            return;
        if (!columns || !rows)
            Fail(columns ? columns : rows, MessageId::XmlCluesMissing);
        m_draft.hasClues = true;
        m_draft.columns = ReadLines(columns);
        m_draft.rows = ReadLines(rows);
        m_draft.width = static_cast<long long>(m_draft.columns.size());
        m_draft.height = static_cast<long long>(m_draft.rows.size());
        m_draft.CheckSize(m_source.At(columns));
    }

    std::vector<SourceClues> ReadLines(const pugi::xml_node &clues)
    {
        std::vector<SourceClues> lines;
        for (const pugi::xml_node &line : clues.children("line")) {
            if (lines.size() >= static_cast<std::size_t>(EXCHANGE_SIDE_MAX))
                Fail(line, MessageId::XmlTooManyLines, { std::to_string(EXCHANGE_SIDE_MAX) });
            SourceClues source;
            source.at = m_source.At(line);
            for (const pugi::xml_node &count : line.children("count")) {
                const std::string_view digits = TrimSpaces(count.child_value());
                const std::optional<long long> length = ParseDecimal(digits, 1'000'000'000);
                if (!length)
                    Fail(count, MessageId::XmlCountNotNumber, { std::string(digits) });
                if (*length == 0)
                    Fail(count, MessageId::CountZero);
                if (*length > EXCHANGE_SIDE_MAX)
                    Fail(count, MessageId::CountOver,
                        { std::to_string(*length), std::to_string(EXCHANGE_SIDE_MAX) });
                const int color
                    = ColorIndex(count, count.attribute("color").as_string(m_default.c_str()));
                source.clues.push_back(Clue { static_cast<std::int32_t>(*length), color });
                if (source.clues.size() > static_cast<std::size_t>(EXCHANGE_SIDE_MAX))
                    Fail(count, MessageId::TooManyClues);
            }
            lines.push_back(std::move(source));
        }
        return lines;
    }

    // The goal image: rows between '|' marks, one character per cell; '[..]' lists the
    // possible colours of a cell and '?' stands for any.
    void ReadGoal()
    {
        pugi::xml_node image;
        for (const pugi::xml_node &solution : m_puzzle.children("solution")) {
            const std::string type = solution.attribute("type").as_string("goal");
            if (type == "goal") {
                image = solution.child("image");
                break;
            }
        }
        if (!image || m_draft.hasClues)
            return;
        m_draft.goalAt = m_source.At(image);
        std::map<char, std::string> codes;
        for (const auto &[name, color] : m_colors) {
            if (color.symbol != 0)
                codes[color.symbol] = name;
        }
        const std::string_view text = image.child_value();
        std::size_t rowWidth = 0;
        bool inRow = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '|') {
                if (inRow) {
                    const std::size_t cells = m_draft.goal.size() - rowWidth * m_draft.height;
                    if (m_draft.height == 0)
                        rowWidth = cells;
                    else if (cells != rowWidth)
                        Fail(image, MessageId::XmlGoalRowWidth,
                            { std::to_string(m_draft.height + 1), std::to_string(cells),
                                std::to_string(rowWidth) });
                    ++m_draft.height;
                }
                inRow = !inRow;
                continue;
            }
            if (!inRow) {
                if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                    Fail(image, MessageId::XmlGoalUnexpected, { std::string(1, c) });
                continue;
            }
            if (c == ' ' || c == '\t')
                continue;
            m_draft.goal.push_back(GoalCell(image, text, i, codes));
            if (m_draft.goal.size() > static_cast<std::size_t>(EXCHANGE_CELLS_MAX))
                Fail(image, MessageId::XmlGoalTooLarge, { std::to_string(EXCHANGE_CELLS_MAX) });
        }
        if (inRow)
            Fail(image, MessageId::XmlGoalEndsInRow);
        m_draft.width = static_cast<long long>(rowWidth);
        m_draft.CheckSize(m_draft.goalAt);
    }

    std::int16_t GoalCell(const pugi::xml_node &image, std::string_view text, std::size_t &i,
        const std::map<char, std::string> &codes)
    {
        const auto codeOf = [&](char c) {
            if (c == '?')
                return CELL_UNDECIDED;
            const auto found = codes.find(c);
            if (found == codes.end())
                Fail(image, MessageId::XmlGoalNoColorChar, { std::string(1, c) });
            return found->second == m_background ? CELL_BLANK : ColorIndex(image, found->second);
        };
        if (text[i] != '[')
            return static_cast<std::int16_t>(codeOf(text[i]));
        const std::size_t close = text.find(']', i);
        if (close == std::string_view::npos)
            Fail(image, MessageId::XmlGoalBracket);
        int code = CELL_UNDECIDED;
        if (close == i + 2)
            code = codeOf(text[i + 1]);
        else {
            for (std::size_t k = i + 1; k < close; ++k)
                codeOf(text[k]);
        }
        i = close;
        return static_cast<std::int16_t>(code);
    }

    const XmlText &m_source;
    pugi::xml_node m_puzzle;
    PuzzleDraft m_draft;
    std::string m_default;
    std::string m_background;
    std::map<std::string, XmlColor> m_colors;
    std::vector<std::string> m_order;
};

} // namespace

std::vector<XmlPuzzleEntry> ListXmlPuzzles(std::string_view text)
{
    const XmlText source(text);
    pugi::xml_document doc;
    std::vector<XmlPuzzleEntry> entries;
    for (const pugi::xml_node &puzzle : PuzzlesOf(LoadSet(doc, source))) {
        entries.push_back({ std::string(TrimSpaces(puzzle.child_value("title"))),
            puzzle.attribute("type").as_string("grid") });
    }
    return entries;
}

ExchangePuzzle ReadXmlPuzzle(std::string_view text, int index)
{
    const XmlText source(text);
    pugi::xml_document doc;
    const std::vector<pugi::xml_node> puzzles = PuzzlesOf(LoadSet(doc, source));
    if (index < 0 || static_cast<std::size_t>(index) >= puzzles.size())
        ThrowFormatError(XML_TITLE, 0, 0,
            ExchangeMessage { MessageId::XmlNoSuchPuzzle,
                { std::to_string(index + 1), std::to_string(puzzles.size()) } });
    return PuzzleReader(source, puzzles[static_cast<std::size_t>(index)]).Read();
}
