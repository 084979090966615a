// The clue numbers of one line as the user reads and types them.
#include "model/clue_text.h"

#include <algorithm>

std::string ClueLine::FormatClues() const
{
    std::string text;
    for (const Clue &clue : *this) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(clue.length);
    }
    return text;
}

std::vector<int> ParseClueNumbers(std::string_view text)
{
    std::vector<int> numbers;
    int number = 0;
    bool started = false;
    auto finish = [&] {
        if (started && number > 0)
            numbers.push_back(number);
        number = 0;
        started = false;
    };
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            // Saturating at every digit keeps number * 10 far inside the int range.
            number = std::min(number * 10 + (ch - '0'), CLUE_LENGTH_MAX);
            started = true;
        } else {
            finish();
        }
    }
    finish();
    return numbers;
}

void StoreClueNumbers(ClueLine &line, const std::vector<int> &numbers)
{
    if (numbers.size() != line.size())
        line.assign(numbers.size(), Clue {});
    for (std::size_t i = 0; i < numbers.size(); ++i)
        line[i].length = numbers[i];
}
