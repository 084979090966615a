// Photographs made here from shapes and noise: the background found by its shape, the clean-up
// of small regions; and the drawn pictures that keep what they were.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "imaging/photo_cleanup.h"
#include "imaging/picture_conversion.h"

namespace {

Argb Pixel(int r, int g, int b)
{
    const auto c = [](int v) { return static_cast<Argb>(std::clamp(v, 0, 255)); };
    return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

constexpr int SIDE_X = 240, SIDE_Y = 180;
constexpr int CELLS_X = 40, CELLS_Y = 30;

// The subject: an ellipse, how far (in ellipse radii, 1 on the outline) a point lies from its
// centre.
double SubjectRadius(double x, double y)
{
    return std::hypot((x - 118) / 72, (y - 96) / 56);
}

using Backdrop = std::function<Argb(int x, int y, std::mt19937 &random)>;

// A brown subject with a dark patch and some noise on the given background.
PixelPicture Scene(const Backdrop &backdrop)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> noise(-10, 10);
    PixelPicture picture { SIDE_X, SIDE_Y, {} };
    for (int y = 0; y < SIDE_Y; ++y) {
        for (int x = 0; x < SIDE_X; ++x) {
            if (SubjectRadius(x + 0.5, y + 0.5) < 1) {
                const bool patch = std::hypot(x - 140.0, y - 80.0) < 18;
                picture.pixels.push_back(patch
                        ? Pixel(60 + noise(random), 40 + noise(random), 30 + noise(random))
                        : Pixel(186 + noise(random), 110 + noise(random), 60 + noise(random)));
            } else {
                picture.pixels.push_back(backdrop(x, y, random));
            }
        }
    }
    return picture;
}

Puzzle Convert(const PixelPicture &picture, const ImageReadOptions &options)
{
    Puzzle p;
    ExchangeMessage error;
    EXPECT_TRUE(ConvertPicture(picture, options, p, error)) << EnglishText(error);
    return p;
}

TEST(PhotoBackground, ASubjectOnABackgroundThatIsNotFlatGetsABlankBackground)
{
    struct Case
    {
        const char *name;
        Backdrop backdrop;
    };
    const Case cases[] = {
        { "noisy",
            [](int, int, std::mt19937 &random) {
                std::uniform_int_distribution<int> noise(-30, 30);
                return Pixel(110 + noise(random), 130 + noise(random), 160 + noise(random));
            } },
        { "gradient",
            [](int x, int y, std::mt19937 &random) {
                std::uniform_int_distribution<int> noise(-6, 6);
                const double f = (x + y) / static_cast<double>(SIDE_X + SIDE_Y);
                return Pixel(static_cast<int>(200 - 80 * f) + noise(random),
                    static_cast<int>(225 - 55 * f) + noise(random),
                    static_cast<int>(245 - 125 * f) + noise(random));
            } },
        { "textured",
            [](int x, int y, std::mt19937 &random) {
                std::uniform_int_distribution<int> noise(-8, 8);
                const int shade = ((x / 6) + (y / 6)) % 2 == 0 ? 0 : -30;
                return Pixel(150 + shade + noise(random), 165 + shade + noise(random),
                    140 + shade + noise(random));
            } },
    };
    // Cells this close to the outline (in cells) may go either way.
    constexpr double MARGIN = 1.5;
    const double cellX = static_cast<double>(SIDE_X) / CELLS_X;
    const double cellY = static_cast<double>(SIDE_Y) / CELLS_Y;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageReadOptions options;
        options.width = CELLS_X;
        options.colors = 4;
        const Puzzle p = Convert(Scene(c.backdrop), options);
        ASSERT_EQ(p.height, CELLS_Y);
        int misplaced = 0, judged = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const double r = SubjectRadius((x + 0.5) * cellX, (y + 0.5) * cellY);
                // The radius changes by about a cell over 1/9 of it along the short axis.
                if (std::abs(r - 1) * 56 / cellY < MARGIN)
                    continue;
                ++judged;
                const bool blank = p.Cell(x, y) == CELL_BLANK;
                if (blank != (r > 1)) {
                    ++misplaced;
                    ADD_FAILURE() << "cell (" << x << ", " << y << ") "
                                  << (blank ? "blank in the subject"
                                            : "coloured in the background");
                }
            }
        }
        EXPECT_GT(judged, CELLS_X * CELLS_Y / 2);
        EXPECT_EQ(misplaced, 0);
        EXPECT_LE(p.colors.size(), 4u);
    }
}

TEST(PhotoBackground, DrawnPicturesKeepTheirExactCells)
{
    // Clip art: a flat background that is neither white nor the subject, kept exactly.
    const Argb back = Pixel(40, 90, 160);
    PixelPicture clip { 90, 60, {} };
    for (int y = 0; y < clip.height; ++y) {
        for (int x = 0; x < clip.width; ++x) {
            const bool inside = std::hypot(x - 45.0, y - 30.0) < 22;
            clip.pixels.push_back(!inside ? back
                    : y < 30              ? Pixel(250, 200, 0)
                                          : Pixel(230, 30, 30));
        }
    }
    const Puzzle clipCells = Convert(clip, {});
    ASSERT_EQ(clipCells.width, 90);
    for (int y = 0; y < clip.height; ++y) {
        for (int x = 0; x < clip.width; ++x)
            ASSERT_EQ(clipCells.Cell(x, y) == CELL_BLANK, clip.At(x, y) == back) << x << ", " << y;
    }
    EXPECT_EQ(clipCells.colors,
        (std::vector<ColorRef> { MakeColorRef(250, 200, 0), MakeColorRef(230, 30, 30) }));

    // Pixel art, single pixels and all, at four pixels a cell: not tidied by default.
    const std::vector<std::string> art = { "..a..", ".b.c.", "a.d.a", ".c.b.", "..a.." };
    const std::vector<Argb> colours
        = { Pixel(200, 0, 0), Pixel(0, 90, 200), Pixel(20, 20, 20), Pixel(250, 220, 0) };
    PixelPicture pixelArt { 20, 20, {} };
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const char c = art[static_cast<std::size_t>(y / 4)][static_cast<std::size_t>(x / 4)];
            pixelArt.pixels.push_back(
                c == '.' ? Pixel(255, 255, 255) : colours[static_cast<std::size_t>(c - 'a')]);
        }
    }
    const Puzzle artCells = Convert(pixelArt, {});
    ASSERT_EQ(artCells.width, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(artCells.Cell(x, y) == CELL_BLANK,
                art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '.')
                << x << ", " << y;
    }
    EXPECT_EQ(artCells.colors.size(), 4u);
}

// Cells from rows of symbols: '.' the blank (-1), 'a' 0, 'b' 1 and so on.
std::vector<int> Cells(const std::vector<std::string> &rows)
{
    std::vector<int> cells;
    for (const std::string &row : rows) {
        for (const char c : row)
            cells.push_back(c == '.' ? -1 : c - 'a');
    }
    return cells;
}

TEST(PhotoCleanUp, RegionsBelowTheSizeMergeIntoWhatBordersThemMost)
{
    struct Case
    {
        const char *name;
        int minCells;
        std::vector<std::string> before, after;
    };
    const Case cases[] = {
        { "a lone cell and a lone blank", 2, { "a.a", "aba", "aaa" }, { "aaa", "aaa", "aaa" } },
        { "off", 0, { "a.a", "aba", "aaa" }, { "a.a", "aba", "aaa" } },
        { "a region of the size stays", 2, { "aab", "aab", "ccc" }, { "aab", "aab", "ccc" } },
        { "diagonal cells are not joined", 2, { "ab", "ba" }, { "bb", "bb" } },
        { "the longest border wins", 3, { "aaaa", "cbbc", "cccc" }, { "aaaa", "cccc", "cccc" } },
        { "the first of equal borders", 3, { "aaaa", "abbc", "cccc" }, { "aaaa", "aaac", "cccc" } },
        { "a whole grid of one region stays", 5, { "aa", "aa" }, { "aa", "aa" } },
        { "a blank background eats speckles", 2, { "....", ".a..", "..bb", "..bb" },
            { "....", "....", "..bb", "..bb" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> cells = Cells(c.before);
        MergeSmallRegions(cells,
            { static_cast<int>(c.before[0].size()), static_cast<int>(c.before.size()) },
            c.minCells);
        EXPECT_EQ(cells, Cells(c.after));
    }
}

// The smallest region (side by side, blank included) of the puzzle's cells.
int SmallestRegion(const Puzzle &p)
{
    std::vector<char> seen(p.cells.size(), 0);
    int smallest = static_cast<int>(p.cells.size());
    for (std::size_t start = 0; start < p.cells.size(); ++start) {
        if (seen[start])
            continue;
        std::vector<std::size_t> todo { start };
        seen[start] = 1;
        int size = 0;
        while (!todo.empty()) {
            const std::size_t i = todo.back();
            todo.pop_back();
            ++size;
            const int x = static_cast<int>(i % p.width), y = static_cast<int>(i / p.width);
            const std::pair<int, int> around[]
                = { { x - 1, y }, { x + 1, y }, { x, y - 1 }, { x, y + 1 } };
            for (const auto &[nx, ny] : around) {
                if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height)
                    continue;
                const std::size_t j = static_cast<std::size_t>(ny) * p.width + nx;
                if (!seen[j] && p.cells[j] == p.cells[i]) {
                    seen[j] = 1;
                    todo.push_back(j);
                }
            }
        }
        smallest = std::min(smallest, size);
    }
    return smallest;
}

TEST(PhotoCleanUp, PhotographsAreTidiedByDefaultAndOnRequest)
{
    const PixelPicture photo = Scene([](int, int, std::mt19937 &random) {
        std::uniform_int_distribution<int> noise(-40, 40);
        return Pixel(110 + noise(random), 130 + noise(random), 160 + noise(random));
    });
    ImageReadOptions options;
    options.width = CELLS_X;
    options.colors = 8;
    options.background.kind = BackgroundKind::Transparent;
    EXPECT_TRUE(IsPhotograph(photo));
    EXPECT_GE(SmallestRegion(Convert(photo, options)), IMAGE_CLEAN_UP_PHOTO);
    options.cleanUp = 6;
    EXPECT_GE(SmallestRegion(Convert(photo, options)), 6);
    options.cleanUp = 0;
    EXPECT_LT(SmallestRegion(Convert(photo, options)), IMAGE_CLEAN_UP_PHOTO);
}

} // namespace
