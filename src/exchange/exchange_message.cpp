#include "exchange/exchange_message.h"

const char *EnglishTemplate(MessageId id)
{
    switch (id) {
    case MessageId::Text:
        return "%1";
    case MessageId::ImageUnreadable:
        return "not an image Kelmora can read (%1)";
    case MessageId::ImageUndecodable:
        return "the image cannot be decoded (%1)";
    case MessageId::ImageEmpty:
        return "the image is %1 x %2 pixels";
    case MessageId::ImageTooLarge:
        return "an image of %1 x %2 pixels is too large";
    case MessageId::GridTooLarge:
        return "a grid of %1 x %2 cells is too large";
    case MessageId::BlocksDoNotDivide:
        return "the image of %1 x %2 pixels does not divide into blocks of %3";
    case MessageId::BlockNotUniform:
        return "the block of cell (%1, %2) is not of one colour";
    case MessageId::TooManyColors:
        return "the image has %1 colours; at most %2 are allowed (--max-colours); reduce them "
               "with --colours N";
    case MessageId::TooManyColorsToCount:
        return "the image has more than %1 colours; at most %2 are allowed (--max-colours); "
               "reduce them with --colours N";
    case MessageId::PictureUndecided:
        return "the picture has %1 undecided cells; solve the puzzle or export it as a puzzle "
               "sheet";
    case MessageId::PuzzleEmpty:
        return "the puzzle has no cells";
    }
    return "%1";
}

std::string FillTemplate(std::string_view text, const std::vector<std::string> &args)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t k = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && k < args.size()) {
            out += args[k];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string EnglishText(const ExchangeMessage &message)
{
    return FillTemplate(EnglishTemplate(message.id), message.args);
}
