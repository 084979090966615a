#include "exchange/exchange_error.h"

namespace {

std::string EnglishWhole(
    const std::string &format, int line, int column, const ExchangeMessage &message)
{
    std::string text = format;
    if (line > 0)
        text += ", line " + std::to_string(line);
    if (line > 0 && column > 0)
        text += ", column " + std::to_string(column);
    return (text.empty() ? "" : text + ": ") + EnglishText(message);
}

} // namespace

ExchangeError::ExchangeError(const std::string &text)
    : std::runtime_error(text)
    , m_message { MessageId::Text, { text } }
{
}

ExchangeError::ExchangeError(std::string formatTitle, int line, int column, ExchangeMessage message)
    : std::runtime_error(EnglishWhole(formatTitle, line, column, message))
    , m_format(std::move(formatTitle))
    , m_line(line)
    , m_column(column)
    , m_message(std::move(message))
{
}

void ThrowFormatError(const char *formatTitle, int line, int column, const std::string &message)
{
    ThrowFormatError(formatTitle, line, column, ExchangeMessage { MessageId::Text, { message } });
}

void ThrowFormatError(const char *formatTitle, int line, int column, ExchangeMessage message)
{
    throw ExchangeError(formatTitle, line, column, std::move(message));
}
