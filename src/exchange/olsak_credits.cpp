#include <array>
#include <cctype>
#include <utility>

#include "exchange/olsak_format.h"
#include "exchange/text_lines.h"

namespace {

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
    for (const auto &[name, field] : CreditKeys()) {
        if (key == name)
            credits.*field = TrimSpaces(line.substr(colon + 1));
    }
}
