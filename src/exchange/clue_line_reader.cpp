#include "exchange/clue_line_reader.h"

#include <string>

#include "exchange/text_lines.h"

SourceClues ReadClueLine(std::string_view text, SourcePosition at, const PuzzleDraft &draft,
    std::string_view clueWord, const ClueColorIndex &colorIndex)
{
    SourceClues line;
    line.at = at;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t stop = rest.find_first_of(" \t,");
        const std::string_view token = rest.substr(0, stop);
        rest = stop == std::string_view::npos ? std::string_view() : rest.substr(stop + 1);
        if (token.empty())
            continue;
        std::size_t digits = 0;
        while (digits < token.size() && token[digits] >= '0' && token[digits] <= '9')
            ++digits;
        const std::optional<long long> length
            = ParseDecimal(token.substr(0, digits), 1'000'000'000);
        if (!length || token.size() > digits + 1)
            draft.Fail(at, MessageId::NotAClue, { std::string(token), std::string(clueWord) });
        if (*length == 0)
            draft.Fail(at, MessageId::CountZero);
        if (*length > EXCHANGE_SIDE_MAX)
            draft.Fail(at, MessageId::CountOver,
                { std::to_string(*length), std::to_string(EXCHANGE_SIDE_MAX) });
        const char symbol = token.size() > digits ? token[digits] : '1';
        line.clues.push_back(Clue { static_cast<std::int32_t>(*length), colorIndex(symbol, at) });
        if (line.clues.size() > static_cast<std::size_t>(EXCHANGE_SIDE_MAX))
            draft.Fail(at, MessageId::TooManyClues);
    }
    return line;
}
