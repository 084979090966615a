#include <map>

#include "exchange/clue_line_reader.h"
#include "exchange/color_names.h"
#include "exchange/olsak_format.h"
#include "exchange/puzzle_draft.h"
#include "exchange/text_lines.h"

namespace {

constexpr const char *OLSAK_TITLE = "Olsak .g";

struct OlsakColor
{
    ColorRef rgb = 0;
    std::string name;
    int index = -1;
};

class OlsakReader
{
public:
    explicit OlsakReader(std::string_view text)
        : m_lines(SplitLines(text))
        , m_draft(OLSAK_TITLE)
    {
    }

    ExchangePuzzle Read()
    {
        std::size_t i = 0;
        // Free text up to the first '#' or ':' in the first column.
        while (i < m_lines.size() && !StartsWith(m_lines[i], '#') && !StartsWith(m_lines[i], ':'))
            ReadOlsakCredit(m_lines[i++].text, m_draft.metadata);
        if (i == m_lines.size())
            m_draft.Fail({}, MessageId::OlsakNoClues);
        if (StartsWith(m_lines[i], '#')) {
            const char kind = m_lines[i].text.size() > 1 ? m_lines[i].text[1] : ' ';
            if (kind == 't' || kind == 'T')
                m_draft.Fail({ m_lines[i].number, 1 }, MessageId::OlsakTriddler);
            if (kind != 'd' && kind != 'D')
                m_draft.Fail({ m_lines[i].number, 1 }, MessageId::OlsakSection,
                    { std::string(m_lines[i].text) });
            for (++i; i < m_lines.size() && !StartsWith(m_lines[i], ':'); ++i)
                ReadColor(m_lines[i]);
            if (i == m_lines.size())
                m_draft.Fail({}, MessageId::OlsakColorsOpen);
        } else {
            // Without a colour section the blocks are black.
            m_colors['1'] = { MakeColorRef(0, 0, 0), "black" };
            m_order.push_back('1');
        }
        const std::size_t rowsStart = ++i;
        while (i < m_lines.size() && !StartsWith(m_lines[i], ':'))
            ++i;
        if (i == m_lines.size())
            m_draft.Fail({}, MessageId::OlsakNoColumns);
        const std::size_t rowsEnd = i;
        const std::size_t columnsStart = ++i;
        while (i < m_lines.size() && !StartsWith(m_lines[i], ':'))
            ++i;
        std::size_t columnsEnd = i;
        // Without the closing ':' the trailing empty lines are the end of the file, not rows.
        if (i == m_lines.size()) {
            while (columnsEnd > columnsStart && TrimSpaces(m_lines[columnsEnd - 1].text).empty())
                --columnsEnd;
        }
        m_draft.height = static_cast<long long>(rowsEnd - rowsStart);
        m_draft.width = static_cast<long long>(columnsEnd - columnsStart);
        m_draft.sizeAt = { m_lines[rowsStart - 1].number, 0 };
        m_draft.CheckSize(m_draft.sizeAt);
        m_draft.hasClues = true;
        m_draft.rows = ReadClues(rowsStart, rowsEnd);
        m_draft.columns = ReadClues(columnsStart, columnsEnd);
        return AssemblePuzzle(std::move(m_draft));
    }

private:
    static bool StartsWith(const TextLine &line, char c)
    {
        return !line.text.empty() && line.text.front() == c;
    }

    // <spaces><inchar>:<outchar><spaces><XPM colour><spaces><comment>
    void ReadColor(const TextLine &line)
    {
        const SourcePosition at { line.number, 0 };
        std::string_view rest = line.text;
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        if (rest.empty())
            return;
        if (rest.size() < 3 || rest[1] != ':')
            m_draft.Fail(at, MessageId::OlsakColorLine);
        const char inchar = rest[0];
        if ((inchar >= '2' && inchar <= '9') || inchar == ',')
            m_draft.Fail(at, MessageId::OlsakCharNoColor, { std::string(1, inchar) });
        rest = TrimSpaces(rest.substr(3));
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        if (word.find_first_of("/\\") != std::string_view::npos)
            m_draft.Fail(at, MessageId::OlsakTriangle, { std::string(word) });
        std::optional<ColorRef> rgb;
        if (!word.empty() && word.front() == '#') {
            if (word.size() == 7)
                rgb = ParseHexColor(word);
        } else {
            rgb = ColorFromName(word);
        }
        if (!rgb)
            m_draft.Fail(at, MessageId::UnknownColor, { std::string(word) });
        if (m_colors.count(inchar))
            m_draft.Fail(at, MessageId::ColorCharTwice, { std::string(1, inchar) });
        // The comment after the colour is its name; without one a colour word is, and a hex
        // value leaves the colour unnamed.
        const std::string_view comment = TrimSpaces(rest.substr(word.size()));
        m_colors[inchar] = { *rgb,
            !comment.empty()          ? std::string(comment)
                : word.front() == '#' ? std::string()
                                      : std::string(word) };
        if (inchar != '0')
            m_order.push_back(inchar);
    }

    int ColorIndex(char inchar, SourcePosition at)
    {
        const auto found = m_colors.find(inchar);
        if (found == m_colors.end() || inchar == '0') {
            if (inchar == '1')
                m_draft.Fail(at, MessageId::OlsakNoDefault);
            m_draft.Fail(at, MessageId::UnknownColorChar, { std::string(1, inchar) });
        }
        if (found->second.index < 0) {
            // Puzzle colours in declaration order: number them all on first use.
            for (const char c : m_order) {
                OlsakColor &color = m_colors[c];
                color.index = static_cast<int>(m_draft.colors.size());
                m_draft.colors.push_back(color.rgb);
                m_draft.metadata.colorNames.push_back(color.name);
            }
        }
        return found->second.index;
    }

    std::vector<SourceClues> ReadClues(std::size_t first, std::size_t end)
    {
        std::vector<SourceClues> lines;
        for (std::size_t i = first; i < end; ++i)
            lines.push_back(
                ReadClueLine(m_lines[i].text, { m_lines[i].number, 0 }, m_draft, "block",
                    [this](char inchar, SourcePosition at) { return ColorIndex(inchar, at); }));
        return lines;
    }

    std::vector<TextLine> m_lines;
    PuzzleDraft m_draft;
    std::map<char, OlsakColor> m_colors;
    std::vector<char> m_order;
};

} // namespace

ExchangePuzzle ReadOlsakPuzzle(std::string_view text)
{
    return OlsakReader(text).Read();
}
