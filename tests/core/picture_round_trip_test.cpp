// Every shared test puzzle's picture out as PNG, BMP and GIF and back in: the same cells, the
// same colours and the same clues, a white colour included, also with no blank cell; and what a
// picture cannot say.
#include <gtest/gtest.h>

#include "gif_encoder.h"
#include "imaging/image_export.h"
#include "imaging/image_import.h"
#include "shared_puzzle_files.h"

namespace {

// Cells and clues by colour value, so that the order of the colours does not matter.
struct Spelled
{
    std::vector<long long> cells; // -1 blank, else the colour value
    std::vector<std::vector<std::pair<int, ColorRef>>> lines;

    friend bool operator==(const Spelled &, const Spelled &) = default;
};

Spelled Spell(const Puzzle &p)
{
    Spelled s;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int code = p.Cell(x, y);
            s.cells.push_back(code < 0 ? -1 : p.colors[static_cast<std::size_t>(code)]);
        }
    }
    for (const ClueLine &line : p.lines) {
        s.lines.emplace_back();
        for (const Clue &clue : line)
            s.lines.back().emplace_back(
                clue.length, p.colors[static_cast<std::size_t>(clue.color)]);
    }
    return s;
}

std::vector<std::uint8_t> GifOf(const Puzzle &p)
{
    GifFrame frame { p.width, p.height, {}, { 0 }, true };
    for (const ColorRef c : p.colors)
        frame.palette.push_back(
            static_cast<std::uint32_t>((RedOf(c) << 16) | (GreenOf(c) << 8) | BlueOf(c)));
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x)
            frame.indices.push_back(static_cast<std::uint8_t>(p.Cell(x, y) + 1));
    }
    return EncodeGif(frame);
}

Puzzle Decode(const std::vector<std::uint8_t> &bytes)
{
    ExchangePuzzle back;
    ExchangeMessage error;
    EXPECT_TRUE(DecodeImage(bytes, {}, back, error)) << EnglishText(error);
    return back.puzzle;
}

std::vector<std::uint8_t> Encode(FileFormat format, const Puzzle &p, int block)
{
    ImageWriteOptions options;
    options.picture = true;
    options.block = block;
    std::vector<std::uint8_t> bytes;
    ExchangeMessage error;
    EXPECT_TRUE(EncodeImage(format, ExchangePuzzle { p }, options, bytes, error))
        << EnglishText(error);
    return bytes;
}

TEST(PictureRoundTrip, EverySharedPuzzleComesBackWithTheSameClues)
{
    const std::vector<std::string> names = SharedPuzzleNames();
    ASSERT_GE(names.size(), 10u);
    for (const std::string &name : names) {
        Puzzle solved;
        if (!SolvedSharedPuzzle(name, solved))
            continue;
        const Spelled expected = Spell(solved);
        for (const int block : { 1, 3 }) {
            SCOPED_TRACE(name + " block " + std::to_string(block));
            EXPECT_EQ(Spell(Decode(Encode(FileFormat::Png, solved, block))), expected) << "PNG";
            EXPECT_EQ(Spell(Decode(Encode(FileFormat::Bmp, solved, block))), expected) << "BMP";
        }
        EXPECT_EQ(Spell(Decode(GifOf(solved))), expected) << name << " GIF";
    }
}

TEST(PictureRoundTrip, AWhiteColourStaysAColour)
{
    Puzzle p;
    p.width = 3;
    p.height = 2;
    p.colors = { MakeColorRef(255, 255, 255), MakeColorRef(0, 0, 0) };
    p.cells = { 0, -1, 1, 1, 0, 0 };
    p.lines.resize(5);
    for (const FileFormat format : { FileFormat::Png, FileFormat::Bmp }) {
        const Puzzle back = Decode(Encode(format, p, 1));
        EXPECT_EQ(back.cells, p.cells);
        EXPECT_EQ(back.colors, p.colors);
    }
    EXPECT_EQ(Decode(GifOf(p)).cells, p.cells);
}

TEST(PictureRoundTrip, APngWithNoBlankCellKeepsItsBorderColour)
{
    // The border colour is at every corner, where a picture without a mark would find its
    // background.
    Puzzle p;
    p.width = 4;
    p.height = 3;
    p.colors = { MakeColorRef(162, 124, 99), MakeColorRef(30, 60, 200) };
    p.cells = { 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0 };
    p.lines.resize(7);
    for (const int block : { 1, 5 }) {
        SCOPED_TRACE("block " + std::to_string(block));
        const Puzzle back = Decode(Encode(FileFormat::Png, p, block));
        EXPECT_EQ(back.cells, p.cells);
        EXPECT_EQ(back.colors, p.colors);
    }
    // Asked for explicitly, the corner background still applies.
    ImageReadOptions corner;
    corner.background.kind = BackgroundKind::Corner;
    ExchangePuzzle back;
    ExchangeMessage error;
    ASSERT_TRUE(DecodeImage(Encode(FileFormat::Png, p, 1), corner, back, error));
    EXPECT_EQ(std::count(back.puzzle.cells.begin(), back.puzzle.cells.end(), CELL_BLANK), 10);
}

TEST(PictureRoundTrip, APictureWithUndecidedCellsIsRefused)
{
    Puzzle p;
    ASSERT_TRUE(LoadSharedPuzzle("rose", p));
    ImageWriteOptions options;
    options.picture = true;
    std::vector<std::uint8_t> bytes;
    ExchangeMessage error;
    EXPECT_FALSE(EncodeImage(FileFormat::Png, ExchangePuzzle { p }, options, bytes, error));
    EXPECT_EQ(error.id, MessageId::PictureUndecided);
    EXPECT_EQ(error.args, std::vector<std::string> { std::to_string(p.width * p.height) });
    EXPECT_TRUE(bytes.empty());
    // The puzzle as printed has no such trouble.
    options.picture = false;
    EXPECT_TRUE(EncodeImage(FileFormat::Png, ExchangePuzzle { p }, options, bytes, error));
}

} // namespace
