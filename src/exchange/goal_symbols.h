// The characters a writer gives a puzzle's colours in clue and picture text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Symbol k of `pool`, or 0 when the pool has fewer than k + 1 characters.
inline char SymbolFor(std::string_view pool, std::size_t k)
{
    return k < pool.size() ? pool[k] : 0;
}

// Letters first, then other printable characters; none of them a digit, a space, a comma or a
// character with a meaning of its own in the formats ('.', '|', '[', ']', '?', '#', ':', '"').
inline constexpr std::string_view SYMBOL_POOL
    = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ$%&*+-=@^~!;<>/\\()_{}'`";

// The characters of `colorCount` colours in a clue text format: `single` alone for one colour,
// else SYMBOL_POOL. Throws ExchangeError, named after `formatTitle`, when the colours outnumber
// the characters.
std::string_view ColorSymbols(
    std::size_t colorCount, std::string_view single, const char *formatTitle);
