#include <array>
#include <cctype>
#include <utility>

#include "exchange/olsak_format.h"
#include "exchange/text_lines.h"

namespace {

constexpr const char *NOTE_KEY = "note";

std::array<std::pair<const char *, std::string PuzzleMetadata::*>, 3> CreditKeys()
{
    return { { { "title", &PuzzleMetadata::title }, { "author", &PuzzleMetadata::author },
        { "copyright", &PuzzleMetadata::copyright } } };
}

} // namespace

std::string OlsakCreditHeader(const PuzzleMetadata &credits)
{
    std::string out;
    for (const auto &[key, field] : CreditKeys()) {
        if (!(credits.*field).empty())
            out += std::string(key) + ": " + OneLine(credits.*field) + '\n';
    }
    // Every line of the notes behind its own key, so that none can start a section; blank
    // lines before and after them are left out.
    const std::size_t first = credits.notes.find_first_not_of("\r\n");
    if (first != std::string::npos) {
        const std::size_t last = credits.notes.find_last_not_of("\r\n");
        const std::string_view notes
            = std::string_view(credits.notes).substr(first, last + 1 - first);
        for (const TextLine &line : SplitLines(notes))
            out += std::string(NOTE_KEY) + (line.text.empty() ? ":" : ": ") + std::string(line.text)
                + '\n';
    }
    return out.empty() ? out : out + '\n';
}

void ReadOlsakCredit(std::string_view line, PuzzleMetadata &credits)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    std::string key(TrimSpaces(line.substr(0, colon)));
    for (char &c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == NOTE_KEY) {
        std::string_view text = line.substr(colon + 1);
        if (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        if (!credits.notes.empty())
            credits.notes += '\n';
        credits.notes += text;
        return;
    }
    for (const auto &[name, field] : CreditKeys()) {
        if (key == name)
            credits.*field = TrimSpaces(line.substr(colon + 1));
    }
}
