// A small GIF writer for the tests (Qt reads GIF but cannot write it): one frame, a 256-entry
// palette, index 0 transparent, and LZW codes kept at 9 bits by a clear code every 254 pixels.
#pragma once

#include <cstdint>
#include <vector>

struct GifFrame
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices; // row-major palette indices
    std::vector<std::uint32_t> palette; // 0xRRGGBB, at most 256
    bool transparentZero = true;
};

inline std::vector<std::uint8_t> EncodeGif(const GifFrame &frame)
{
    std::vector<std::uint8_t> out = { 'G', 'I', 'F', '8', '9', 'a' };
    const auto word = [&out](int v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    };
    word(frame.width);
    word(frame.height);
    out.insert(out.end(), { 0xF7, 0, 0 });
    for (std::size_t i = 0; i < 256; ++i) {
        const std::uint32_t c = i < frame.palette.size() ? frame.palette[i] : 0;
        out.insert(out.end(),
            { static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                static_cast<std::uint8_t>(c) });
    }
    out.insert(out.end(),
        { 0x21, 0xF9, 4, frame.transparentZero ? std::uint8_t(1) : std::uint8_t(0), 0, 0, 0, 0 });
    out.push_back(0x2C);
    word(0);
    word(0);
    word(frame.width);
    word(frame.height);
    out.push_back(0);
    out.push_back(8); // LZW minimum code size

    std::vector<std::uint8_t> data;
    std::uint32_t bits = 0;
    int count = 0;
    const auto code = [&](int c) {
        bits |= static_cast<std::uint32_t>(c) << count;
        count += 9;
        while (count >= 8) {
            data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    constexpr int CLEAR = 256, END = 257;
    for (std::size_t i = 0; i < frame.indices.size(); ++i) {
        if (i % 254 == 0)
            code(CLEAR);
        code(frame.indices[i]);
    }
    code(END);
    if (count > 0)
        data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    for (std::size_t i = 0; i < data.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - i);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(i),
            data.begin() + static_cast<std::ptrdiff_t>(i + n));
    }
    out.push_back(0);
    out.push_back(0x3B);
    return out;
}
