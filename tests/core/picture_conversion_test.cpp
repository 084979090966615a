// Pictures made here become puzzles: pixel art at every scale, colour reduction, the background
// choices, the size options, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "imaging/picture_conversion.h"
#include "solver/derive_clues.h"

namespace {

constexpr Argb CLEAR = 0x00000000u;
constexpr Argb WHITE_PIXEL = 0xFFFFFFFFu;

Argb Opaque(ColorRef c)
{
    return 0xFF000000u | (static_cast<Argb>(RedOf(c)) << 16) | (static_cast<Argb>(GreenOf(c)) << 8)
        | static_cast<Argb>(BlueOf(c));
}

// A picture from rows of symbols: '.' the blank pixel, 'a'.. the colours in order.
PixelPicture Art(const std::vector<std::string> &rows, const std::vector<ColorRef> &colors,
    Argb blank, int scale = 1)
{
    PixelPicture picture { static_cast<int>(rows[0].size()) * scale,
        static_cast<int>(rows.size()) * scale, {} };
    for (const std::string &row : rows) {
        for (int dy = 0; dy < scale; ++dy) {
            for (const char c : row) {
                const Argb p = c == '.' ? blank : Opaque(colors[static_cast<std::size_t>(c - 'a')]);
                picture.pixels.insert(picture.pixels.end(), static_cast<std::size_t>(scale), p);
            }
        }
    }
    return picture;
}

// The cells as symbols of the puzzle's own colours: '.' blank, then '#RRGGBB ' spelled out.
std::vector<std::string> CellText(const Puzzle &p)
{
    std::vector<std::string> rows;
    for (int y = 0; y < p.height; ++y) {
        std::string row;
        for (int x = 0; x < p.width; ++x) {
            const int code = p.Cell(x, y);
            row += code < 0 ? std::string(".") : "[" + std::to_string(p.colors[code]) + "]";
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> ExpectedText(
    const std::vector<std::string> &rows, const std::vector<ColorRef> &colors)
{
    std::vector<std::string> out;
    for (const std::string &row : rows) {
        std::string line;
        for (const char c : row)
            line += c == '.'
                ? std::string(".")
                : "[" + std::to_string(colors[static_cast<std::size_t>(c - 'a')]) + "]";
        out.push_back(line);
    }
    return out;
}

Puzzle Convert(const PixelPicture &picture, const ImageReadOptions &options = {})
{
    Puzzle p;
    ExchangeMessage error;
    EXPECT_TRUE(ConvertPicture(picture, options, p, error)) << EnglishText(error);
    return p;
}

// Blank pixels between colours on every side, so no block of two pixels is uniform.
const std::vector<std::string> kArt = {
    "..a.b..",
    ".abcba.",
    "abd.dba",
    ".c.a.c.",
    "..bdb..",
};
const std::vector<ColorRef> kArtColors = { MakeColorRef(200, 0, 0), MakeColorRef(0, 90, 200),
    MakeColorRef(20, 20, 20), MakeColorRef(250, 220, 0) };

TEST(PictureConversion, PixelArtAtEveryScaleComesBackCellForCell)
{
    // With transparency a white colour is a colour; without, white blank at the corners.
    std::vector<ColorRef> withWhite = kArtColors;
    withWhite[3] = MakeColorRef(255, 255, 255);
    for (const bool transparent : { false, true }) {
        const std::vector<ColorRef> &colors = transparent ? withWhite : kArtColors;
        for (int scale = 1; scale <= 8; ++scale) {
            SCOPED_TRACE(std::string(transparent ? "transparent" : "white") + " scale "
                + std::to_string(scale));
            const PixelPicture picture
                = Art(kArt, colors, transparent ? CLEAR : WHITE_PIXEL, scale);
            EXPECT_EQ(DetectPixelScale(picture), scale);
            EXPECT_EQ(PictureGridSize(picture, {}), (Extent { 7, 5 }));
            const Puzzle p = Convert(picture);
            EXPECT_EQ(CellText(p), ExpectedText(kArt, colors));
            EXPECT_EQ(p.colors.size(), 4u);
            Puzzle derived = p;
            DeriveClues(derived);
            EXPECT_EQ(p.lines, derived.lines);
        }
    }
}

TEST(PictureConversion, ScaleDetectionNeedsEveryBlockUniform)
{
    PixelPicture picture = Art(kArt, kArtColors, WHITE_PIXEL, 4);
    EXPECT_EQ(DetectPixelScale(picture), 4);
    picture.pixels[static_cast<std::size_t>(picture.width) * 2 + 1] = Opaque(kArtColors[2]);
    EXPECT_EQ(DetectPixelScale(picture), 1);
    // Transparent pixels differ only in their hidden colour: still one block.
    picture = Art(kArt, kArtColors, CLEAR, 3);
    picture.pixels[0] = 0x00123456u;
    EXPECT_EQ(DetectPixelScale(picture), 3);
}

// A smooth two-way gradient with noise, like a photograph.
PixelPicture Photo(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-12, 12);
    PixelPicture picture { width, height, {} };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto channel
                = [&](double v) { return std::clamp(static_cast<int>(v) + noise(random), 0, 255); };
            const double fx = static_cast<double>(x) / width, fy = static_cast<double>(y) / height;
            picture.pixels.push_back(Opaque(MakeColorRef(
                channel(255 * fx), channel(255 * fy), channel(128 + 100 * std::sin(6 * fx * fy)))));
        }
    }
    return picture;
}

TEST(PictureConversion, PhotosReduceToAtMostTheColoursAskedForTheSameEveryRun)
{
    const PixelPicture photo = Photo(180, 120, 7);
    for (const int colors : { 1, 2, 3, 6, 16, 32 }) {
        for (const BackgroundKind kind : { BackgroundKind::Transparent, BackgroundKind::Corner }) {
            SCOPED_TRACE(std::to_string(colors) + " colours");
            ImageReadOptions options;
            options.width = 45;
            options.colors = colors;
            options.background.kind = kind;
            const Puzzle first = Convert(photo, options);
            EXPECT_EQ(first.width, 45);
            EXPECT_EQ(first.height, 30);
            EXPECT_LE(first.colors.size(), static_cast<std::size_t>(colors));
            EXPECT_GE(first.colors.size(), 1u);
            const Puzzle second = Convert(photo, options);
            EXPECT_EQ(first.cells, second.cells);
            EXPECT_EQ(first.colors, second.colors);
        }
    }
    // Without transparency every cell has a colour unless the background says otherwise.
    ImageReadOptions keep;
    keep.width = 30;
    keep.colors = 6;
    keep.background.kind = BackgroundKind::Transparent;
    const Puzzle full = Convert(photo, keep);
    EXPECT_EQ(std::count(full.cells.begin(), full.cells.end(), CELL_BLANK), 0);
    EXPECT_EQ(full.colors.size(), 6u);
}

TEST(PictureConversion, TheBackgroundChoices)
{
    const ColorRef red = MakeColorRef(220, 0, 0), blue = MakeColorRef(0, 0, 220);
    const ColorRef white = MakeColorRef(255, 255, 255);
    // Red at every corner; white and blue inside.
    const std::vector<std::string> rows = { "aaaa", "abca", "acba", "aaaa" };
    const std::vector<ColorRef> colors = { red, white, blue };
    const PixelPicture framed = Art(rows, colors, WHITE_PIXEL);
    struct Case
    {
        const char *name;
        const char *background;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        { "auto: the corner colour", "auto", { "....", ".bc.", ".cb.", "...." } },
        { "corner", "corner", { "....", ".bc.", ".cb.", "...." } },
        { "nothing transparent", "transparent", rows },
        { "a picked colour", "#0000DC", { "aaaa", "ab.a", "a.ba", "aaaa" } },
        { "the colour nearest the picked one", "#1010F0", { "aaaa", "ab.a", "a.ba", "aaaa" } },
        { "threshold: only white is lighter", "threshold:90", { "dddd", "d.dd", "dd.d", "dddd" } },
        { "threshold: all light", "threshold:0", { "....", "....", "....", "...." } },
    };
    std::vector<ColorRef> withBlack = colors;
    withBlack.push_back(MakeColorRef(0, 0, 0));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageReadOptions options;
        ASSERT_TRUE(ParseImageBackground(c.background, options.background));
        EXPECT_EQ(CellText(Convert(framed, options)), ExpectedText(c.cells, withBlack));
    }
    // Corners that disagree: white is blank, or a colour close to it; a pale colour is not.
    const PixelPicture mixed = Art({ "ab", "cb" }, colors, WHITE_PIXEL);
    EXPECT_EQ(CellText(Convert(mixed)), ExpectedText({ "a.", "c." }, colors));
    const std::vector<ColorRef> paper = { red, MakeColorRef(240, 240, 236), blue };
    EXPECT_EQ(CellText(Convert(Art({ "ab", "cb" }, paper, WHITE_PIXEL))),
        ExpectedText({ "a.", "c." }, paper));
    const std::vector<ColorRef> pale = { red, MakeColorRef(255, 230, 120), blue };
    EXPECT_EQ(CellText(Convert(Art({ "ab", "cb" }, pale, WHITE_PIXEL))),
        ExpectedText({ "ab", "cb" }, pale));
    // Reduced to two colours, the same picture keeps two colours and nothing blank.
    ImageReadOptions two;
    two.colors = 2;
    two.background.kind = BackgroundKind::Corner;
    const Puzzle reduced = Convert(Art({ "ab", "cb" }, pale, WHITE_PIXEL), two);
    EXPECT_EQ(reduced.colors.size(), 2u);
    EXPECT_EQ(std::count(reduced.cells.begin(), reduced.cells.end(), CELL_BLANK), 0);
}

TEST(PictureConversion, ReadingTheBackgroundOption)
{
    const std::pair<const char *, bool> cases[] = { { "auto", true }, { "transparent", true },
        { "corner", true }, { "#00ff80", true }, { "threshold:0", true }, { "threshold:100", true },
        { "threshold:101", false }, { "threshold:", false }, { "threshold:5x", false },
        { "00ff80", false }, { "#0f8", false }, { "red", false }, { "", false } };
    for (const auto &[text, valid] : cases) {
        ImageBackground background;
        EXPECT_EQ(ParseImageBackground(text, background), valid) << text;
    }
    ImageBackground background;
    ASSERT_TRUE(ParseImageBackground("#00FF80", background));
    EXPECT_EQ(background.kind, BackgroundKind::Color);
    EXPECT_EQ(background.color, MakeColorRef(0, 255, 128));
    ASSERT_TRUE(ParseImageBackground("threshold:35", background));
    EXPECT_EQ(background.kind, BackgroundKind::Threshold);
    EXPECT_EQ(background.lightness, 35);
}

TEST(PictureConversion, SizesFollowTheAspectRatio)
{
    const PixelPicture picture = Art(kArt, kArtColors, WHITE_PIXEL, 6); // 42 x 30, 7 x 5 art
    struct Case
    {
        int width, height;
        Extent expected;
    };
    const Case cases[] = { { 0, 0, { 7, 5 } }, { 14, 0, { 14, 10 } }, { 0, 20, { 28, 20 } },
        { 3, 0, { 3, 2 } }, { 1, 0, { 1, 1 } }, { 9, 4, { 9, 4 } } };
    for (const Case &c : cases) {
        ImageReadOptions options;
        options.width = c.width;
        options.height = c.height;
        EXPECT_EQ(PictureGridSize(picture, options), c.expected);
        const Puzzle p = Convert(picture, options);
        EXPECT_EQ((Extent { p.width, p.height }), c.expected);
    }
    // Twice the art's own size keeps its pixels exactly: each becomes a 2 x 2 block of cells.
    ImageReadOptions twice;
    twice.width = 14;
    const Puzzle big = Convert(picture, twice);
    const Puzzle art = Convert(picture);
    EXPECT_EQ(big.colors, art.colors);
    EXPECT_EQ(big.Cell(13, 9), art.Cell(6, 4));
    EXPECT_EQ(big.Cell(4, 2), art.Cell(2, 1));
}

TEST(PictureConversion, Refusals)
{
    // Every pixel of its own colour.
    PixelPicture unique { 40, 40, {} };
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x)
            unique.pixels.push_back(Opaque(MakeColorRef(x * 6, y * 6, 100)));
    }
    ImageReadOptions keepAll;
    keepAll.background.kind = BackgroundKind::Transparent;
    struct Case
    {
        const char *name;
        PixelPicture picture;
        ImageReadOptions options;
        std::string message;
    };
    ImageReadOptions block3;
    block3.block = 3;
    ImageReadOptions block2;
    block2.block = 2;
    ImageReadOptions huge;
    huge.width = 65535;
    huge.height = 65535;
    const Case cases[] = {
        { "too many colours", unique, keepAll,
            "the image has 1600 colours; at most 32 are allowed (--max-colours); reduce them "
            "with --colours N" },
        { "a block that does not divide", Art(kArt, kArtColors, CLEAR, 4), block3,
            "the image of 28 x 20 pixels does not divide into blocks of 3" },
        { "an odd size for blocks of 2", Art(kArt, kArtColors, CLEAR), block2,
            "the image of 7 x 5 pixels does not divide into blocks of 2" },
        { "a block that is not uniform", Art({ "ab", "aa" }, kArtColors, CLEAR), block2,
            "the block of cell (1, 1) is not of one colour" },
        { "a grid too large", unique, huge, "a grid of 65535 x 65535 cells is too large" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Puzzle p;
        ExchangeMessage error;
        EXPECT_FALSE(ConvertPicture(c.picture, c.options, p, error));
        EXPECT_EQ(EnglishText(error), c.message);
    }
    // The same picture with a colour count goes through.
    ImageReadOptions six;
    six.colors = 6;
    EXPECT_LE(Convert(unique, six).colors.size(), 6u);
}

TEST(PictureConversion, SnappingMovesColoursToThePalette)
{
    ImageReadOptions options;
    options.snap = true;
    const Puzzle p = Convert(Art(kArt, kArtColors, CLEAR), options);
    EXPECT_EQ(p.colors,
        (std::vector<ColorRef> { MakeColorRef(192, 0, 0), MakeColorRef(0, 64, 192),
            MakeColorRef(0, 0, 0), MakeColorRef(255, 192, 0) }));
}

} // namespace
