// The one error every reader and writer of the exchange layer throws: a message for the user
// that names the format and, for text, where in the file the fault lies. It keeps the message's
// id and arguments so that the window can say it in the user's language; what() is English.
#pragma once

#include <stdexcept>
#include <string>

#include "exchange/exchange_message.h"

class ExchangeError : public std::runtime_error
{
public:
    // A message in words alone, with no format or place.
    explicit ExchangeError(const std::string &text);
    // "webpbn XML, line 4, column 9: a count of 0" (line and column left out when 0, the
    // format's part when it is empty).
    ExchangeError(std::string formatTitle, int line, int column, ExchangeMessage message);

    const std::string &FormatName() const { return m_format; }
    int Line() const { return m_line; }
    int Column() const { return m_column; }
    const ExchangeMessage &Message() const { return m_message; }

private:
    std::string m_format;
    int m_line = 0;
    int m_column = 0;
    ExchangeMessage m_message;
};

[[noreturn]] void ThrowFormatError(
    const char *formatTitle, int line, int column, const std::string &message);
[[noreturn]] void ThrowFormatError(
    const char *formatTitle, int line, int column, ExchangeMessage message);
