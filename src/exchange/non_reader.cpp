#include <map>

#include "exchange/clue_line_reader.h"
#include "exchange/color_names.h"
#include "exchange/non_format.h"
#include "exchange/puzzle_draft.h"
#include "exchange/text_lines.h"
#include "model/palette_colors.h"

namespace {

constexpr const char *NON_TITLE = ".non";

std::string_view KeyOf(std::string_view line)
{
    return line.substr(0, line.find_first_of(" \t"));
}

std::string_view ValueOf(std::string_view line)
{
    const std::size_t space = line.find_first_of(" \t");
    return space == std::string_view::npos ? std::string_view() : TrimSpaces(line.substr(space));
}

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// A quoted text as the writer escapes it: "&quot;", "&amp;" and "&#10;" back to '"', '&' and
// a line break.
std::string UnquoteText(std::string_view value)
{
    const std::string_view inner = Unquote(value);
    std::string out;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner.substr(i, 6) == "&quot;")
            out += '"', i += 5;
        else if (inner.substr(i, 5) == "&amp;")
            out += '&', i += 4;
        else if (inner.substr(i, 5) == "&#10;")
            out += '\n', i += 4;
        else
            out += inner[i];
    }
    return out;
}

class NonReader
{
public:
    explicit NonReader(std::string_view text)
        : m_lines(SplitLines(text))
        , m_draft(NON_TITLE)
    {
    }

    ExchangePuzzle Read()
    {
        const TextLine *columns = nullptr;
        const TextLine *rows = nullptr;
        const TextLine *goal = nullptr;
        // Declared colours come first, in declaration order, wherever their lines stand.
        for (const TextLine &line : m_lines) {
            const std::string_view text = TrimSpaces(line.text);
            if (KeyOf(text) == "color")
                ReadColor(text, { line.number, 0 });
        }
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const std::string_view line = TrimSpaces(m_lines[i].text);
            const std::string_view key = KeyOf(line);
            const SourcePosition at { m_lines[i].number, 0 };
            if (key == "width" || key == "height") {
                const std::optional<long long> value = ParseDecimal(ValueOf(line), 1'000'000'000);
                if (!value)
                    m_draft.Fail(at, MessageId::NonNotNumber,
                        { std::string(key), std::string(ValueOf(line)) });
                (key == "width" ? m_draft.width : m_draft.height) = *value;
                (key == "width" ? m_widthAt : m_heightAt) = at;
            } else if (key == "title") {
                m_draft.metadata.title = UnquoteText(ValueOf(line));
            } else if (key == "by" || key == "author") {
                m_draft.metadata.author = UnquoteText(ValueOf(line));
            } else if (key == "copyright") {
                m_draft.metadata.copyright = UnquoteText(ValueOf(line));
            } else if (key == NON_NOTES_KEY) {
                m_draft.metadata.notes = UnquoteText(ValueOf(line));
            } else if (key == NON_COLOR_NAME_KEY) {
                // "colorname C \"name\"": a malformed one is skipped like any unknown line.
                const std::string_view value = ValueOf(line);
                if (value.size() > 2 && (value[1] == ' ' || value[1] == '\t'))
                    m_names[value[0]] = UnquoteText(TrimSpaces(value.substr(1)));
            } else if ((key == "rows" || key == "columns") && ValueOf(line).empty()) {
                RequireSize(at, key);
                (key == "rows" ? rows : columns) = &m_lines[i];
                i += static_cast<std::size_t>(key == "rows" ? m_draft.height : m_draft.width);
            } else if (key == "goal") {
                RequireSize(at, key);
                goal = &m_lines[i];
            }
        }
        if (!rows != !columns)
            m_draft.Fail({ (rows ? rows : columns)->number, 0 }, MessageId::NonMissing,
                { rows ? "columns" : "rows" });
        if (!rows && !goal)
            m_draft.Fail({}, MessageId::NonNothing);
        if (rows) {
            m_draft.hasClues = true;
            m_draft.rows = ReadClues(*rows, m_draft.height);
            m_draft.columns = ReadClues(*columns, m_draft.width);
        } else {
            ReadGoal(*goal);
        }
        MakeColors();
        return AssemblePuzzle(std::move(m_draft));
    }

private:
    void RequireSize(SourcePosition at, std::string_view key)
    {
        if (m_draft.width == 0 || m_draft.height == 0)
            m_draft.Fail(at, MessageId::NonBeforeSize, { std::string(key) });
        // A size out of bounds is the fault of the line that gave it.
        const bool widthBad = m_draft.width > EXCHANGE_SIDE_MAX
            || (m_draft.height <= EXCHANGE_SIDE_MAX && m_widthAt.line > m_heightAt.line);
        m_draft.sizeAt = widthBad ? m_widthAt : m_heightAt;
        m_draft.CheckSize(m_draft.sizeAt);
    }

    void ReadColor(std::string_view line, SourcePosition at)
    {
        const std::string_view value = ValueOf(line);
        const std::size_t space = value.find_first_of(" \t");
        if (space != 1)
            m_draft.Fail(at, MessageId::NonColorLine);
        const std::string_view colorText = TrimSpaces(value.substr(space));
        std::optional<ColorRef> rgb = ParseHexColor(colorText);
        if (!rgb && (colorText.empty() || colorText.front() != '#'))
            rgb = ColorFromName(colorText);
        if (!rgb)
            m_draft.Fail(at, MessageId::UnknownColor, { std::string(colorText) });
        const char symbol = value[0];
        if (symbol == '0')
            m_draft.Fail(at, MessageId::NonZeroColor);
        if (!m_declared.emplace(symbol, *rgb).second)
            m_draft.Fail(at, MessageId::ColorCharTwice, { std::string(1, symbol) });
        SymbolIndex(symbol);
    }

    int SymbolIndex(char symbol)
    {
        const auto [it, added] = m_symbols.try_emplace(symbol, static_cast<int>(m_order.size()));
        if (added) {
            m_order.push_back(symbol);
            if (m_order.size() > static_cast<std::size_t>(EXCHANGE_COLORS_MAX))
                m_draft.Fail({}, MessageId::ColorsOver, { std::to_string(EXCHANGE_COLORS_MAX) });
        }
        return it->second;
    }

    std::vector<SourceClues> ReadClues(const TextLine &header, long long count)
    {
        const std::size_t first = static_cast<std::size_t>(&header - m_lines.data()) + 1;
        if (first + static_cast<std::size_t>(count) > m_lines.size())
            m_draft.Fail({ header.number, 0 }, MessageId::NonFewerLines,
                { std::string(TrimSpaces(header.text)), std::to_string(count) });
        std::vector<SourceClues> lines;
        for (std::size_t i = first; i < first + static_cast<std::size_t>(count); ++i) {
            std::string_view text = TrimSpaces(m_lines[i].text);
            if (text == "0")
                text = {};
            lines.push_back(ReadClueLine(text, { m_lines[i].number, 0 }, m_draft, "clue",
                [this](char symbol, SourcePosition) { return SymbolIndex(symbol); }));
        }
        return lines;
    }

    // One character a cell, row after row; '0' is blank. The string may run over several
    // lines until its closing quote.
    void ReadGoal(const TextLine &header)
    {
        m_draft.goalAt = { header.number, 0 };
        std::string_view value = ValueOf(TrimSpaces(header.text));
        if (!value.empty() && value.front() == '"')
            value.remove_prefix(1);
        const long long cells = m_draft.width * m_draft.height;
        std::size_t next = static_cast<std::size_t>(&header - m_lines.data()) + 1;
        for (;;) {
            for (const char c : value) {
                if (c == '"')
                    return FinishGoal(cells);
                if (c == ' ' || c == '\t')
                    continue;
                if (static_cast<long long>(m_draft.goal.size()) == cells)
                    m_draft.Fail(
                        m_draft.goalAt, MessageId::NonGoalTooLarge, { std::to_string(cells) });
                m_draft.goal.push_back(
                    static_cast<std::int16_t>(c == '0' ? CELL_BLANK : SymbolIndex(c)));
            }
            if (next >= m_lines.size() || static_cast<long long>(m_draft.goal.size()) == cells)
                return FinishGoal(cells);
            value = TrimSpaces(m_lines[next++].text);
        }
    }

    void FinishGoal(long long cells)
    {
        if (static_cast<long long>(m_draft.goal.size()) != cells)
            m_draft.Fail(m_draft.goalAt, MessageId::NonGoalCount,
                { std::to_string(m_draft.goal.size()), std::to_string(cells) });
    }

    // Declared colours keep their values; a character used without a declaration is black when
    // it is the only one, else gets a distinct palette colour.
    void MakeColors()
    {
        static constexpr ColorRef kFallback[] = { MakeColorRef(0, 0, 0), MakeColorRef(255, 0, 0),
            MakeColorRef(0, 128, 0), MakeColorRef(0, 0, 255), MakeColorRef(255, 165, 0),
            MakeColorRef(128, 0, 128), MakeColorRef(0, 128, 128), MakeColorRef(128, 128, 0) };
        std::size_t fallback = 0;
        for (const char symbol : m_order) {
            const auto declared = m_declared.find(symbol);
            ColorRef rgb;
            if (declared != m_declared.end())
                rgb = declared->second;
            else if (fallback < std::size(kFallback))
                rgb = kFallback[fallback++];
            else
                rgb = PaletteEntry(static_cast<int>(fallback++ * 37 % PALETTE_ENTRY_COUNT));
            m_draft.colors.push_back(rgb);
            const auto name = m_names.find(symbol);
            m_draft.metadata.colorNames.push_back(
                name == m_names.end() ? std::string() : name->second);
        }
    }

    std::vector<TextLine> m_lines;
    PuzzleDraft m_draft;
    SourcePosition m_widthAt;
    SourcePosition m_heightAt;
    std::map<char, ColorRef> m_declared;
    std::map<char, std::string> m_names;
    std::map<char, int> m_symbols;
    std::vector<char> m_order;
};

} // namespace

ExchangePuzzle ReadNonPuzzle(std::string_view text)
{
    return NonReader(text).Read();
}
