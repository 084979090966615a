#include "imaging/picture_conversion.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "imaging/color_quantizer.h"
#include "imaging/photo_background.h"
#include "imaging/photo_cleanup.h"
#include "model/palette_colors.h"
#include "solver/derive_clues.h"

namespace {

// Distinct colours are counted exactly up to here; a photograph stops the count early.
constexpr std::size_t COLOR_COUNT_LIMIT = 65536;
constexpr ColorRef WHITE = MakeColorRef(255, 255, 255);
// Squared OKLab distance within which a colour passes for white: paper, not a pale colour.
constexpr float NEAR_WHITE2 = 0.1f * 0.1f;

// Pixels that a cell cannot tell apart compare equal: every transparent pixel is the same.
Argb Key(Argb p)
{
    return IsTransparent(p) ? 0 : (p | 0xFF000000u);
}

ColorRef ColorOf(Argb p)
{
    return MakeColorRef(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
        static_cast<int>(p & 0xFF));
}

std::string Text(long long n)
{
    return std::to_string(n);
}

struct SampledCell
{
    ColorRef color = 0;
    bool transparent = false;
};

// Whether the picture has at most as many colours as a puzzle may: drawn, not photographed,
// so that its cells are sampled rather than blended.
bool HasFewColors(const PixelPicture &picture)
{
    return ::HasFewColors(picture.pixels.data(), picture.pixels.size());
}

// The first pixel of the cell's span: [begin, end) of `extent` source pixels over `cells`.
std::vector<int> SpanStarts(int extent, int cells)
{
    std::vector<int> starts(static_cast<std::size_t>(cells) + 1);
    for (int i = 0; i <= cells; ++i)
        starts[static_cast<std::size_t>(i)]
            = static_cast<int>(static_cast<long long>(i) * extent / cells);
    return starts;
}

SampledCell AverageSpan(const PixelPicture &picture, int x0, int x1, int y0, int y1)
{
    const Argb first = picture.At(x0, y0);
    bool uniform = true;
    double r = 0, g = 0, b = 0, alpha = 0;
    for (int y = y0; y < y1; ++y) {
        const Argb *row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
        for (int x = x0; x < x1; ++x) {
            const Argb p = row[x];
            uniform = uniform && p == first;
            const double a = AlphaOf(p);
            r += a * LinearChannel(static_cast<int>(p >> 16));
            g += a * LinearChannel(static_cast<int>(p >> 8));
            b += a * LinearChannel(static_cast<int>(p));
            alpha += a;
        }
    }
    // A uniform span keeps its colour exactly: no round trip through linear light.
    if (uniform)
        return { ColorOf(first), IsTransparent(first) };
    const double count = static_cast<double>(x1 - x0) * (y1 - y0);
    if (alpha < 128 * count)
        return { 0, true };
    return { MakeColorRef(SrgbChannel(static_cast<float>(r / alpha)),
                 SrgbChannel(static_cast<float>(g / alpha)),
                 SrgbChannel(static_cast<float>(b / alpha))),
        false };
}

// Each cell takes its span's average, or with `nearest` the pixel at the span's centre.
std::vector<SampledCell> SampleCells(const PixelPicture &picture, Extent size, bool nearest)
{
    std::vector<int> xs = SpanStarts(picture.width, size.cx);
    std::vector<int> ys = SpanStarts(picture.height, size.cy);
    std::vector<SampledCell> cells;
    cells.reserve(static_cast<std::size_t>(size.cx) * size.cy);
    for (int cy = 0; cy < size.cy; ++cy) {
        const int y0 = ys[static_cast<std::size_t>(cy)];
        const int y1 = std::max(ys[static_cast<std::size_t>(cy) + 1], y0 + 1);
        for (int cx = 0; cx < size.cx; ++cx) {
            const int x0 = xs[static_cast<std::size_t>(cx)];
            const int x1 = std::max(xs[static_cast<std::size_t>(cx) + 1], x0 + 1);
            if (nearest) {
                const Argb p = picture.At((x0 + x1 - 1) / 2, (y0 + y1 - 1) / 2);
                cells.push_back({ ColorOf(p), IsTransparent(p) });
            } else {
                cells.push_back(AverageSpan(picture, x0, x1, y0, y1));
            }
        }
    }
    return cells;
}

// Strict blocks of the given size, each becoming one pixel.
bool ReduceBlocks(const PixelPicture &picture, int block, PixelPicture &out, ExchangeMessage &error)
{
    if (picture.width % block != 0 || picture.height % block != 0) {
        error = { MessageId::BlocksDoNotDivide,
            { Text(picture.width), Text(picture.height), Text(block) } };
        return false;
    }
    out = { picture.width / block, picture.height / block, {} };
    out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const Argb first = picture.At(x * block, y * block);
            for (int dy = 0; dy < block; ++dy) {
                for (int dx = 0; dx < block; ++dx) {
                    if (Key(picture.At(x * block + dx, y * block + dy)) != Key(first)) {
                        error = { MessageId::BlockNotUniform, { Text(x + 1), Text(y + 1) } };
                        return false;
                    }
                }
            }
            out.pixels.push_back(first);
        }
    }
    return true;
}

Extent SizeFor(Extent natural, const ImageReadOptions &options)
{
    const auto follow = [](int given, int along, int across) {
        const long long side = std::llround(static_cast<double>(given) * across / along);
        return static_cast<int>(std::clamp<long long>(side, 1, EXCHANGE_SIDE_MAX));
    };
    if (options.width > 0 && options.height > 0)
        return { options.width, options.height };
    if (options.width > 0)
        return { options.width, follow(options.width, natural.cx, natural.cy) };
    if (options.height > 0)
        return { follow(options.height, natural.cy, natural.cx), options.height };
    return natural;
}

// The colour counted among the four corner cells at least three times, else white or a colour
// close to it, the blank a scan or a drawing usually has; -1 when there is neither.
int CornerRepresentative(
    const std::vector<int> &cellRep, Extent size, const std::vector<OkLab> &representatives)
{
    const std::size_t w = static_cast<std::size_t>(size.cx), h = static_cast<std::size_t>(size.cy);
    const std::size_t corners[] = { 0, w - 1, (h - 1) * w, h * w - 1 };
    for (const std::size_t i : corners) {
        int count = 0;
        for (const std::size_t j : corners)
            count += cellRep[i] >= 0 && cellRep[j] == cellRep[i];
        if (count >= 3)
            return cellRep[i];
    }
    const OkLab white = ToOkLab(WHITE);
    const int nearest = NearestIndex(representatives, white);
    return Distance2(representatives[static_cast<std::size_t>(nearest)], white) <= NEAR_WHITE2
        ? nearest
        : -1;
}

} // namespace

bool HasFewColors(const Argb *pixels, std::size_t count)
{
    std::vector<Argb> seen;
    Argb last = 1; // no key has alpha 0 with colour bits set
    for (std::size_t i = 0; i < count; ++i) {
        const Argb key = Key(pixels[i]);
        if (key == last)
            continue;
        last = key;
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        if (seen.size() > static_cast<std::size_t>(IMAGE_COLORS_MAX))
            return false;
        seen.push_back(key);
    }
    return true;
}

bool IsPhotograph(const PixelPicture &picture)
{
    return DetectPixelScale(picture) == 1 && !HasFewColors(picture);
}

int DetectPixelScale(const PixelPicture &picture)
{
    int scale = std::gcd(picture.width, picture.height);
    for (int y = 0; y < picture.height && scale > 1; ++y) {
        const Argb *row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
        for (int x = 1; x < picture.width && scale > 1; ++x) {
            if (Key(row[x]) != Key(row[x - 1]))
                scale = std::gcd(scale, x);
        }
        if (y > 0) {
            const Argb *above = row - picture.width;
            for (int x = 0; x < picture.width; ++x) {
                if (Key(row[x]) != Key(above[x])) {
                    scale = std::gcd(scale, y);
                    break;
                }
            }
        }
    }
    return std::max(scale, 1);
}

Extent PictureGridSize(const PixelPicture &picture, const ImageReadOptions &options)
{
    const int scale = options.block > 0 ? options.block : DetectPixelScale(picture);
    return SizeFor(
        { std::max(picture.width / scale, 1), std::max(picture.height / scale, 1) }, options);
}

bool ConvertPicture(const PixelPicture &source, const ImageReadOptions &options, Puzzle &out,
    ExchangeMessage &error)
{
    if (source.width < 1 || source.height < 1) {
        error = { MessageId::ImageEmpty, { Text(source.width), Text(source.height) } };
        return false;
    }
    PixelPicture blocks;
    const PixelPicture *picture = &source;
    int scale = 1;
    if (options.block > 0) {
        if (!ReduceBlocks(source, options.block, blocks, error))
            return false;
        picture = &blocks;
    } else {
        scale = DetectPixelScale(source);
    }
    const Extent size = SizeFor({ picture->width / scale, picture->height / scale }, options);
    if (size.cx > EXCHANGE_SIDE_MAX || size.cy > EXCHANGE_SIDE_MAX
        || static_cast<long long>(size.cx) * size.cy > EXCHANGE_CELLS_MAX) {
        error = { MessageId::GridTooLarge, { Text(size.cx), Text(size.cy) } };
        return false;
    }
    // Drawn pictures are sampled cell for cell; photographs are averaged, tidied and have
    // their background found by its shape when it is not one flat colour.
    const bool photograph = scale == 1 && !HasFewColors(*picture);
    std::vector<SampledCell> cells = SampleCells(*picture, size, !photograph);
    const bool hasTransparency
        = std::any_of(picture->pixels.begin(), picture->pixels.end(), IsTransparent);
    const ImageBackground &background = options.background;
    // A photograph whose colours are kept as they are is not tidied unless asked to.
    const bool reduced = options.colors > 0;
    const int cleanUp = options.cleanUp == IMAGE_CLEAN_UP_AUTO
        ? (photograph && reduced ? IMAGE_CLEAN_UP_PHOTO : 0)
        : options.cleanUp;
    if (photograph && reduced && cleanUp > 1 && !hasTransparency) {
        std::vector<ColorRef> colors;
        colors.reserve(cells.size());
        for (const SampledCell &cell : cells)
            colors.push_back(cell.color);
        SmoothCellColors(colors, size);
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i].color = colors[i];
    }
    bool backgroundFound = false;
    if (photograph && background.kind == BackgroundKind::Auto && !hasTransparency) {
        const std::vector<bool> found = FindPhotoBackground(*picture, size);
        for (std::size_t i = 0; i < found.size(); ++i)
            cells[i].transparent = cells[i].transparent || found[i];
        backgroundFound = !found.empty();
    }

    // The distinct colours of the opaque cells, in the order the rows meet them.
    std::vector<ColorRef> distinct;
    std::vector<WeightedColor> weighted;
    std::vector<int> cellRep(cells.size(), -1);
    {
        std::unordered_map<ColorRef, int> index;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].transparent)
                continue;
            const auto [it, added]
                = index.try_emplace(cells[i].color, static_cast<int>(distinct.size()));
            if (added) {
                if (options.colors == 0 && distinct.size() >= COLOR_COUNT_LIMIT) {
                    error = { MessageId::TooManyColorsToCount,
                        { Text(COLOR_COUNT_LIMIT), Text(options.maxColors) } };
                    return false;
                }
                distinct.push_back(cells[i].color);
                weighted.push_back({ ToOkLab(cells[i].color), 0 });
            }
            weighted[static_cast<std::size_t>(it->second)].weight += 1;
            cellRep[i] = it->second;
        }
    }

    std::vector<ColorRef> repColors = distinct;
    std::vector<OkLab> repLab;
    int blankRep = -1;
    if (background.kind == BackgroundKind::Threshold) {
        // Two representatives: black, and the blank of the light cells.
        repColors = { MakeColorRef(0, 0, 0), WHITE };
        blankRep = 1;
        for (int &rep : cellRep) {
            if (rep >= 0)
                rep = weighted[static_cast<std::size_t>(rep)].lab.L * 100 >= background.lightness
                    ? 1
                    : 0;
        }
    } else {
        const bool colorBlank = background.kind == BackgroundKind::Corner
            || background.kind == BackgroundKind::Color
            || (background.kind == BackgroundKind::Auto && !hasTransparency && !backgroundFound);
        const std::vector<int> distinctOf = cellRep;
        // The representatives of `count` colours, or the distinct colours when they are fewer.
        const auto reduce = [&](int count) {
            cellRep = distinctOf;
            repColors = distinct;
            repLab.clear();
            if (options.colors == 0 || distinct.size() <= static_cast<std::size_t>(count)) {
                for (const WeightedColor &c : weighted)
                    repLab.push_back(c.lab);
                return;
            }
            repLab = QuantizeColors(weighted, count);
            repColors.clear();
            for (const OkLab &lab : repLab)
                repColors.push_back(FromOkLab(lab));
            for (int &rep : cellRep) {
                if (rep >= 0)
                    rep = NearestIndex(repLab, weighted[static_cast<std::size_t>(rep)].lab);
            }
        };
        // One more colour than asked for when one of them is to be the blank.
        reduce(options.colors + (colorBlank ? 1 : 0));
        if (colorBlank && !repLab.empty()) {
            blankRep = background.kind == BackgroundKind::Color
                ? NearestIndex(repLab, ToOkLab(background.color))
                : CornerRepresentative(cellRep, size, repLab);
            if (blankRep < 0)
                reduce(options.colors);
        }
    }

    for (int &rep : cellRep) {
        if (rep == blankRep)
            rep = -1;
    }
    MergeSmallRegions(cellRep, size, cleanUp);

    Puzzle p;
    p.width = size.cx;
    p.height = size.cy;
    p.cells.assign(cells.size(), CELL_BLANK);
    p.lines.resize(static_cast<std::size_t>(size.cx + size.cy));
    std::unordered_map<ColorRef, int> colorIndex;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int rep = cellRep[i];
        if (rep < 0)
            continue;
        ColorRef color = repColors[static_cast<std::size_t>(rep)];
        if (options.snap)
            color = PaletteEntry(NearestPaletteIndex(color));
        const auto [it, added] = colorIndex.try_emplace(color, static_cast<int>(p.colors.size()));
        if (added)
            p.colors.push_back(color);
        p.cells[i] = static_cast<std::int16_t>(it->second);
    }
    if (options.colors == 0 && p.colors.size() > static_cast<std::size_t>(options.maxColors)) {
        error = { MessageId::TooManyColors,
            { Text(static_cast<long long>(p.colors.size())), Text(options.maxColors) } };
        return false;
    }
    DeriveClues(p);
    out = std::move(p);
    return true;
}
