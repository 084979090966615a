// A decoded picture as plain pixels, so that turning it into a puzzle needs no Qt.
#pragma once

#include <cstdint>
#include <vector>

// 0xAARRGGBB, not premultiplied: the layout of Qt's ARGB32.
using Argb = std::uint32_t;

constexpr int AlphaOf(Argb p)
{
    return static_cast<int>(p >> 24);
}
// A pixel under half opaque has no colour to give a cell.
constexpr bool IsTransparent(Argb p)
{
    return AlphaOf(p) < 128;
}

struct PixelPicture
{
    int width = 0;
    int height = 0;
    std::vector<Argb> pixels; // row-major

    Argb At(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
            + static_cast<std::size_t>(x)];
    }
};
