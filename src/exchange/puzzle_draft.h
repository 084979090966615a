// What a text reader gathers before it becomes a puzzle, and the one place that checks it:
// the size limits, the clue colours and lengths, whether every line's clues fit, and the
// clues of a goal image given without clues.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/exchange_message.h"
#include "exchange/exchange_puzzle.h"

// Where something stands in the source text (1-based; 0 when unknown).
struct SourcePosition
{
    int line = 0;
    int column = 0;
};

struct SourceClues
{
    ClueLine clues;
    SourcePosition at;
};

struct PuzzleDraft
{
    explicit PuzzleDraft(const char *title)
        : formatTitle(title)
    {
    }

    const char *formatTitle;
    long long width = 0;
    long long height = 0;
    SourcePosition sizeAt;
    // Either clues for every column and row, a goal image, or both (the clues win then and the
    // cells stay undecided: the puzzle is to be solved).
    bool hasClues = false;
    std::vector<SourceClues> columns;
    std::vector<SourceClues> rows;
    std::vector<std::int16_t> goal; // width x height cell codes, row-major, or empty
    SourcePosition goalAt;
    std::vector<ColorRef> colors;
    // Texts as found; AssemblePuzzle cleans them to the model's limits.
    PuzzleMetadata metadata;

    [[noreturn]] void Fail(
        SourcePosition at, MessageId id, std::vector<std::string> args = {}) const;
    // Refuses a width or height outside 1..65535 and a grid beyond the cell limit. Readers call
    // it before they allocate anything of the grid's size.
    void CheckSize(SourcePosition at) const;
    // Refuses more colours than a puzzle may hold.
    void CheckColorCount(SourcePosition at) const;
};

ExchangePuzzle AssemblePuzzle(PuzzleDraft &&draft);
