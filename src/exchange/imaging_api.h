// The interface of the imaging code: reading pictures and writing PNG, BMP and PDF through Qt.
// The window links the code directly; the command-line tool hands such files to the helper
// program kelmora-imaging, so that it never loads Qt itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange_message.h"
#include "exchange/exchange_puzzle.h"
#include "exchange/file_format.h"

// Which cells of a picture become blank. Transparent pixels always do.
enum class BackgroundKind {
    Auto, // transparent pixels when the picture has any, else the colour of the corners
    Transparent, // transparent pixels only
    Corner, // the colour at three or four corners, else white or a colour close to it, if any
    Color, // the picture's colour nearest `color`
    Threshold, // black and white: cells at least `lightness` light are blank, the rest black
};

struct ImageBackground
{
    BackgroundKind kind = BackgroundKind::Auto;
    ColorRef color = 0;
    int lightness = 50; // OKLab lightness, 0..100
};

constexpr int IMAGE_COLORS_MAX = 32;
// The clean-up's setting that leaves the choice to the picture: photographs reduced to a few
// colours get IMAGE_CLEAN_UP_PHOTO, drawings and pixel art none.
constexpr int IMAGE_CLEAN_UP_AUTO = -1;
constexpr int IMAGE_CLEAN_UP_PHOTO = 3;
constexpr int IMAGE_CLEAN_UP_MAX = 100;

struct ImageReadOptions
{
    int block = 0; // pixels per cell side, uniform blocks required; 0: found by itself
    int width = 0; // cells across; 0: the picture's own
    int height = 0; // cells down; 0: from the width and the aspect ratio
    int colors = 0; // reduce to at most this many colours (1..32); 0: keep them all
    bool snap = false; // move every colour to the nearest palette colour
    int maxColors = IMAGE_COLORS_MAX; // refuse more colours than this when `colors` is 0
    // Regions of fewer cells than this merge into their surroundings, after the colours of a
    // photograph were smoothed; 0 or 1: neither. IMAGE_CLEAN_UP_AUTO: as the picture suggests.
    int cleanUp = IMAGE_CLEAN_UP_AUTO;
    ImageBackground background;
};

// Reads "auto", "transparent", "corner", "#RRGGBB" or "threshold:L" (L from 0 to 100).
bool ParseImageBackground(std::string_view text, ImageBackground &out);

struct ImageWriteOptions
{
    bool picture = false; // the cells alone, not the puzzle as printed
    int block = 0; // pixels per cell side of a picture; 0: one pixel a cell
    // The answer sheet: a PDF gets it as a second page, PNG and SVG show it instead of the
    // puzzle. The writer is given the puzzle with its solution filled in.
    bool solution = false;
    // Under the title of the answer sheet; empty: the English word. The window passes its own
    // language's.
    std::string answerLabel;
};
constexpr std::size_t ANSWER_LABEL_MAX = 256; // bytes

struct ImagingApi
{
    // Decodes PNG, GIF, BMP or JPEG bytes into a puzzle. On failure returns false with the
    // message.
    bool (*readImage)(const std::vector<std::uint8_t> &bytes, const ImageReadOptions &options,
        ExchangePuzzle &out, ExchangeMessage &error);
    // Encodes the puzzle as PNG, BMP or PDF. On failure returns false with the message.
    bool (*writeImage)(FileFormat format, const ExchangePuzzle &puzzle,
        const ImageWriteOptions &options, std::vector<std::uint8_t> &out, ExchangeMessage &error);
};

// Hands out the imaging interface; nullptr with the reason when it cannot be had.
using ImagingProvider = const ImagingApi *(*)(std::string &error);
