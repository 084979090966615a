#include "cli/command_input.h"

#include <cstdio>

#include "cli/commands.h"
#include "cli/imaging_helper.h"
#include "exchange/exchange_error.h"

bool LoadCommandPuzzle(const char *path, const PuzzleReadOptions &options, ExchangePuzzle &out)
{
    try {
        out = ImportPuzzle(path, options, ImagingHelper);
        return true;
    } catch (const ExchangeError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
}

bool LoadCommandPuzzle(const char *path, Puzzle &out)
{
    ExchangePuzzle read;
    if (!LoadCommandPuzzle(path, PuzzleReadOptions {}, read))
        return false;
    out = std::move(read.puzzle);
    return true;
}
