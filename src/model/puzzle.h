// The in-memory colour nonogram: grid size, cell codes, clue lists and colours.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/puzzle_metadata.h"

class ChunkArchive;

// Cell codes.
constexpr int CELL_UNDECIDED = -2;
constexpr int CELL_BLANK = -1;

// A colour value: red in bits 0-7, green in 8-15, blue in 16-23.
using ColorRef = std::uint32_t;

constexpr ColorRef MakeColorRef(int r, int g, int b)
{
    return static_cast<ColorRef>(r & 0xFF) | (static_cast<ColorRef>(g & 0xFF) << 8)
        | (static_cast<ColorRef>(b & 0xFF) << 16);
}
constexpr int RedOf(ColorRef c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(ColorRef c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColorRef c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

struct Clue
{
    std::int32_t length = 0;
    std::int32_t color = 0;

    friend bool operator==(const Clue &, const Clue &) = default;
};

// The clues of one line; the first is at the top of a column or the left end of a row.
class ClueLine : public std::vector<Clue>
{
public:
    using std::vector<Clue>::vector;

    // Payload of one line record; returns its byte count.
    std::int64_t SerializePayload(ChunkArchive &ar);

    // The lengths joined by ", ": "3, 1, 2"; a line without clues gives "".
    std::string FormatClues() const;
    // After colour `index` is deleted: its clues fall to colour 0, higher colours move down one.
    void RemoveColor(int index);
};

// A pair of cell counts (columns, rows).
struct Extent
{
    int cx = 0;
    int cy = 0;

    friend bool operator==(const Extent &, const Extent &) = default;
};

// Cells are written by the solver thread while the interface thread paints them, so every
// access of a single cell goes through a relaxed atomic 16-bit load or store.
inline std::int16_t LoadCellCode(const std::int16_t &cell)
{
    return std::atomic_ref<std::int16_t>(const_cast<std::int16_t &>(cell))
        .load(std::memory_order_relaxed);
}
inline void StoreCellCode(std::int16_t &cell, int code)
{
    std::atomic_ref<std::int16_t>(cell).store(
        static_cast<std::int16_t>(code), std::memory_order_relaxed);
}

struct Puzzle
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::int16_t> cells; // row-major: x + y * width
    std::vector<ClueLine> lines; // columns left to right, then rows top to bottom
    std::vector<ColorRef> colors;
    PuzzleMetadata metadata; // credits and colour names; stored only when not empty

    int Cell(int x, int y) const { return LoadCellCode(cells[CellIndex(x, y)]); }
    void SetCell(int x, int y, int code) { StoreCellCode(cells[CellIndex(x, y)], code); }
    std::size_t CellIndex(int x, int y) const
    {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width;
    }

    ClueLine &LineClues(bool isColumn, int index)
    {
        return lines[isColumn ? index : width + index];
    }
    const ClueLine &LineClues(bool isColumn, int index) const
    {
        return lines[isColumn ? index : width + index];
    }

    bool IsEmpty() const { return width < 1 || height < 1; }

    // After colour `index` is deleted: its cells become undecided, higher colours move down one.
    void RemoveColorFromCells(int index);

    // Record layer: the grid payload and the whole record group (tags 101, 102, 103, 110).
    std::int64_t SerializeGrid(ChunkArchive &ar);
    std::int64_t SerializeChunks(ChunkArchive &ar);

    friend bool operator==(const Puzzle &, const Puzzle &) = default;
};

// Layout extents of a puzzle in cells.
Extent GridSizeOf(const Puzzle &p);
// cx: most clues in any row, cy: most clues in any column; each at least 1.
Extent ClueExtentOf(const Puzzle &p);
Extent TotalExtentOf(const Puzzle &p);

// Builds the shape of a new puzzle: every cell undecided, no clues, the one colour black.
void MakeEmptyPuzzle(Puzzle &p, int width, int height);
