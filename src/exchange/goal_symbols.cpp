#include "exchange/goal_symbols.h"

#include "exchange/exchange_error.h"

std::string_view ColorSymbols(
    std::size_t colorCount, std::string_view single, const char *formatTitle)
{
    const std::string_view pool = colorCount == 1 ? single : SYMBOL_POOL;
    if (colorCount > pool.size())
        throw ExchangeError(std::string(formatTitle) + ": " + std::to_string(colorCount)
            + " colours are more than the format's " + std::to_string(pool.size())
            + " colour characters");
    return pool;
}
