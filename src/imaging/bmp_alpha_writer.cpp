#include "imaging/bmp_alpha_writer.h"

namespace {

constexpr std::uint32_t FILE_HEADER_SIZE = 14;
constexpr std::uint32_t INFO_HEADER_SIZE = 108; // BITMAPV4HEADER
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::uint32_t LCS_SRGB = 0x73524742; // 'sRGB'
constexpr std::uint32_t PIXELS_PER_METRE = 2835; // 72 dpi

void Put16(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> EncodeBmpWithAlpha(const PixelPicture &picture)
{
    const std::uint32_t imageSize = static_cast<std::uint32_t>(picture.pixels.size()) * 4;
    std::vector<std::uint8_t> out;
    out.reserve(FILE_HEADER_SIZE + INFO_HEADER_SIZE + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, FILE_HEADER_SIZE + INFO_HEADER_SIZE + imageSize);
    Put32(out, 0);
    Put32(out, FILE_HEADER_SIZE + INFO_HEADER_SIZE);

    Put32(out, INFO_HEADER_SIZE);
    Put32(out, static_cast<std::uint32_t>(picture.width));
    Put32(out, static_cast<std::uint32_t>(picture.height)); // rows bottom up
    Put16(out, 1); // planes
    Put16(out, 32); // bits per pixel
    Put32(out, BI_BITFIELDS);
    Put32(out, imageSize);
    Put32(out, PIXELS_PER_METRE);
    Put32(out, PIXELS_PER_METRE);
    Put32(out, 0); // colours used
    Put32(out, 0); // colours important
    Put32(out, 0x00FF0000); // red mask
    Put32(out, 0x0000FF00); // green
    Put32(out, 0x000000FF); // blue
    Put32(out, 0xFF000000); // alpha
    Put32(out, LCS_SRGB);
    out.insert(out.end(), 36 + 12, 0); // end points and gamma, unused for sRGB

    // 32-bit rows need no padding; each pixel is B, G, R, A: the little-endian ARGB word.
    for (int y = picture.height; y-- > 0;) {
        for (int x = 0; x < picture.width; ++x)
            Put32(out, picture.At(x, y));
    }
    return out;
}
