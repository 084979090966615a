#include "exchange/goal_symbols.h"

#include "exchange/exchange_error.h"

std::string_view ColorSymbols(
    std::size_t colorCount, std::string_view single, const char *formatTitle)
{
    const std::string_view pool = colorCount == 1 ? single : SYMBOL_POOL;
    if (colorCount > pool.size())
        throw ExchangeError(formatTitle, 0, 0,
            { MessageId::TooManyForSymbols,
                { std::to_string(colorCount), std::to_string(pool.size()) } });
    return pool;
}
