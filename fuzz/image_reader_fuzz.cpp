// Feeds arbitrary pixels and options to the conversion of a picture into a puzzle: whatever the
// size, colour count, background, block and snapping, it ends in a consistent puzzle that keeps
// to the options, the same on a second run, or in a clean message.
#include <cstdio>
#include <cstdlib>

#include "exchange/imaging_api.h"
#include "imaging/picture_conversion.h"
#include "model/puzzle_file.h"
#include "solver/derive_clues.h"

namespace {

constexpr std::size_t HEADER = 11;

void Check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "picture conversion: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < HEADER + 4)
        return 0;
    PixelPicture picture { 1 + data[0] % 48, 1 + data[1] % 48, {} };
    ImageReadOptions options;
    options.width = data[2] % 64;
    options.height = data[3] % 4 == 0 ? data[3] % 64 : 0;
    options.colors = data[4] % (IMAGE_COLORS_MAX + 1);
    options.snap = (data[5] & 0x80) != 0;
    options.background.kind = static_cast<BackgroundKind>(data[5] % 5);
    options.block = data[6] % 8 == 0 ? 1 + data[6] % 3 : 0;
    options.background.color = MakeColorRef(data[7], data[8], data[9]);
    options.background.lightness = data[10] % 101;
    // The pixels repeat the rest of the input as often as the picture needs.
    const std::uint8_t *bytes = data + HEADER;
    const std::size_t count = (size - HEADER) / 4;
    for (std::size_t i = 0; i < static_cast<std::size_t>(picture.width) * picture.height; ++i) {
        const std::uint8_t *p = bytes + 4 * (i % count);
        picture.pixels.push_back(static_cast<Argb>(p[0]) << 24 | static_cast<Argb>(p[1]) << 16
            | static_cast<Argb>(p[2]) << 8 | p[3]);
    }

    Puzzle puzzle;
    ExchangeMessage error;
    if (!ConvertPicture(picture, options, puzzle, error)) {
        Check(error.id != MessageId::Text && !EnglishText(error).empty(), "a message without id");
        return 0;
    }
    Check(IsPuzzleConsistent(puzzle), "an inconsistent puzzle");
    if (options.block == 0) {
        const Extent size = PictureGridSize(picture, options);
        Check(puzzle.width == size.cx && puzzle.height == size.cy, "not the size asked for");
    }
    if (options.background.kind == BackgroundKind::Threshold)
        Check(puzzle.colors.size() <= 1, "black and white with more than one colour");
    else if (options.colors > 0)
        Check(puzzle.colors.size() <= static_cast<std::size_t>(options.colors),
            "more colours than asked for");
    for (const std::int16_t cell : puzzle.cells)
        Check(cell >= CELL_BLANK, "an undecided cell");
    Puzzle derived = puzzle;
    DeriveClues(derived);
    Check(derived.lines == puzzle.lines, "clues that are not the picture's");
    Puzzle again;
    Check(ConvertPicture(picture, options, again, error), "the second run failed");
    Check(again.cells == puzzle.cells && again.colors == puzzle.colors, "a different second run");
    return 0;
}
