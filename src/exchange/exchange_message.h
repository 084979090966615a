// A message for the user as an id with its arguments, so that the window can show it in the
// user's language while the command-line tool prints the English text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class MessageId {
    Text, // %1 is the whole message, already in words (system errors, the XML parser's own)
    ImageUnreadable, // %1: the decoder's reason
    ImageUndecodable, // %1: the decoder's reason
    ImageEmpty, // %1 x %2 pixels
    ImageTooLarge, // %1 x %2 pixels
    GridTooLarge, // %1 x %2 cells
    BlocksDoNotDivide, // %1 x %2 pixels, %3 the block
    BlockNotUniform, // cell (%1, %2)
    TooManyColors, // %1 colours found, %2 allowed
    TooManyColorsToCount, // more than %1 found, %2 allowed
    PictureUndecided, // %1 undecided cells
    PuzzleEmpty,
};

struct ExchangeMessage
{
    MessageId id = MessageId::Text;
    std::vector<std::string> args;
};

// The English text of the id, "%1" to "%9" standing for the arguments.
const char *EnglishTemplate(MessageId id);
// Puts the arguments in place of "%1" to "%9"; a number without an argument stays as it is.
std::string FillTemplate(std::string_view text, const std::vector<std::string> &args);
std::string EnglishText(const ExchangeMessage &message);
