#include "exchange/web_page_writer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "exchange/color_names.h"
#include "exchange/print_layout.h"
#include "exchange/svg_writer.h"
#include "exchange/web_page_assets.h"

namespace {

constexpr ColorRef BLACK = MakeColorRef(0, 0, 0);

// An embedded file, without the terminating zero the generated array ends with.
template<std::size_t N> std::string_view Asset(const unsigned char (&bytes)[N])
{
    return { reinterpret_cast<const char *>(bytes), N - 1 };
}

std::uint32_t Fnv1a(const std::string &text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string Base64(const std::vector<std::uint8_t> &bytes)
{
    static constexpr char DIGITS[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t group = (static_cast<std::uint32_t>(bytes[i]) << 16)
            | (left > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0)
            | (left > 2 ? static_cast<std::uint32_t>(bytes[i + 2]) : 0);
        out += DIGITS[(group >> 18) & 63];
        out += DIGITS[(group >> 12) & 63];
        out += left > 1 ? DIGITS[(group >> 6) & 63] : '=';
        out += left > 2 ? DIGITS[group & 63] : '=';
    }
    return out;
}

// A JSON string that is also safe inside a script element and an HTML attribute: markup
// characters and the line separators JavaScript once rejected go out as escapes.
std::string JsonString(const std::string &text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        char escape[8];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == '\'') {
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else if (c == 0xE2 && i + 2 < text.size()
            && static_cast<unsigned char>(text[i + 1]) == 0x80
            && (static_cast<unsigned char>(text[i + 2]) == 0xA8
                || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

std::string StringArray(const std::vector<std::string> &items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + JsonString(items[i]);
    return out + ']';
}

// Each line a list of [length, colour] pairs.
std::string ClueArray(const Puzzle &puzzle, bool columns)
{
    std::string out = "[";
    const int count = columns ? puzzle.width : puzzle.height;
    for (int i = 0; i < count; ++i) {
        out += i ? ",[" : "[";
        const ClueLine &line = puzzle.LineClues(columns, i);
        for (std::size_t k = 0; k < line.size(); ++k)
            out += (k ? ",[" : "[") + std::to_string(line[k].length) + ','
                + std::to_string(line[k].color) + ']';
        out += ']';
    }
    return out + ']';
}

std::string PuzzleJson(const Puzzle &solved, PageLanguage language)
{
    const PuzzleMetadata &credits = solved.metadata;
    const std::string keyText = ClueKeyText(solved);
    std::vector<std::string> colors, inks, names, words;
    std::string pale = "[";
    for (std::size_t k = 0; k < solved.colors.size(); ++k) {
        const ColorRef color = solved.colors[k];
        colors.push_back(HexColor(color));
        // Black clues are plain numbers on the paper, as on the printed sheet.
        inks.push_back(color == BLACK ? "" : HexColor(ClueTextColor(color)));
        names.push_back(OneLine(credits.ColorName(k)));
        pale += std::string(k ? "," : "") + (IsNearWhite(color) ? '1' : '0');
    }
    pale += ']';
    words = NameColors(solved.colors, names);
    char id[16];
    std::string identity
        = keyText + '|' + std::to_string(solved.width) + 'x' + std::to_string(solved.height);
    for (const std::string &c : colors)
        identity += c;
    std::snprintf(id, sizeof id, "%08x", Fnv1a(identity));

    return "{\"lang\":" + JsonString(language == PageLanguage::English ? "en" : "ja")
        + ",\"id\":" + JsonString(id) + ",\"title\":" + JsonString(OneLine(credits.title))
        + ",\"author\":" + JsonString(OneLine(credits.author)) + ",\"copyright\":"
        + JsonString(OneLine(credits.copyright)) + ",\"width\":" + std::to_string(solved.width)
        + ",\"height\":" + std::to_string(solved.height) + ",\"colors\":" + StringArray(colors)
        + ",\"inks\":" + StringArray(inks) + ",\"pale\":" + pale
        + ",\"names\":" + StringArray(names) + ",\"words\":" + StringArray(words)
        + ",\"columns\":" + ClueArray(solved, true) + ",\"rows\":" + ClueArray(solved, false)
        + ",\"answer\":" + JsonString(Base64(ScrambleAnswer(AnswerBytes(solved), keyText))) + '}';
}

} // namespace

std::string ClueKeyText(const Puzzle &puzzle)
{
    std::string out;
    for (std::size_t i = 0; i < puzzle.lines.size(); ++i) {
        if (i)
            out += '/';
        for (std::size_t k = 0; k < puzzle.lines[i].size(); ++k)
            out += (k ? "," : "") + std::to_string(puzzle.lines[i][k].length) + '.'
                + std::to_string(puzzle.lines[i][k].color);
    }
    return out;
}

std::vector<std::uint8_t> AnswerBytes(const Puzzle &solved)
{
    const bool wide = solved.colors.size() > 255;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(solved.cells.size() * (wide ? 2 : 1));
    for (const std::int16_t &cell : solved.cells) {
        const int value = std::max(0, LoadCellCode(cell) + 1);
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        if (wide)
            bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return bytes;
}

std::vector<std::uint8_t> ScrambleAnswer(
    std::vector<std::uint8_t> bytes, const std::string &keyText)
{
    // xorshift32 from the clues' hash; the page runs the same steps.
    std::uint32_t state = Fnv1a(keyText);
    if (state == 0)
        state = 0x9E3779B9u;
    for (std::uint8_t &b : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        b ^= static_cast<std::uint8_t>(state & 0xFF);
    }
    return bytes;
}

std::string WriteWebPage(const Puzzle &solved, PageLanguage language)
{
    const bool english = language == PageLanguage::English;
    std::string title = OneLine(solved.metadata.title);
    if (title.empty())
        title = english ? "Puzzle" : "パズル";
    std::string out = "<!DOCTYPE html>\n<html lang=\"";
    out += english ? "en" : "ja";
    out += "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           // Everything the page needs is inside it: it may fetch nothing at all.
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
           "style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:\">\n"
           "<link rel=\"icon\" href=\"data:,\">\n<title>";
    out += MarkupEscaped(title);
    out += "</title>\n<style>\n";
    out += Asset(WEB_PAGE_STYLE);
    out += "</style>\n</head>\n<body>\n<noscript>";
    out += english ? "This puzzle needs JavaScript."
                   : "このパズルを解くには JavaScript が必要です。";
    out += "</noscript>\n<script type=\"application/json\" id=\"puzzle\">";
    out += PuzzleJson(solved, language);
    out += "</script>\n<script>\n";
    out += Asset(WEB_PAGE_SCRIPT);
    out += "</script>\n</body>\n</html>\n";
    return out;
}
