// The interface of the imaging module: reading pictures and writing PNG, BMP and PDF through
// Qt. The window links the module's code directly; the command-line tool opens the module only
// when a file of such a format is asked for, so its text work never loads Qt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/exchange_puzzle.h"
#include "exchange/file_format.h"

struct ImageReadOptions
{
    int block = 0; // pixels per cell side; 0: one pixel a cell
    bool snap = false; // move every colour to the nearest palette colour
    int maxColors = 32;
};

struct ImageWriteOptions
{
    bool picture = false; // the cells alone, not the puzzle as printed
    int block = 0; // pixels per cell side of a picture; 0: one pixel a cell
    // The answer sheet: a PDF gets it as a second page, PNG and SVG show it instead of the
    // puzzle. The writer is given the puzzle with its solution filled in.
    bool solution = false;
};

struct ImagingApi
{
    int version;
    // Decodes PNG, GIF or BMP bytes into a puzzle. On failure returns false with the message.
    bool (*readImage)(const std::vector<std::uint8_t> &bytes, const ImageReadOptions &options,
        ExchangePuzzle &out, std::string &error);
    // Encodes the puzzle as PNG, BMP or PDF. On failure returns false with the message.
    bool (*writeImage)(FileFormat format, const ExchangePuzzle &puzzle,
        const ImageWriteOptions &options, std::vector<std::uint8_t> &out, std::string &error);
};

constexpr int IMAGING_API_VERSION = 1;
// The module's one exported symbol: `extern "C" const ImagingApi *KelmoraImagingApi()`.
constexpr const char *IMAGING_API_SYMBOL = "KelmoraImagingApi";

// Hands out the module's interface, loading it on first use; nullptr with the reason when it
// cannot be had.
using ImagingProvider = const ImagingApi *(*)(std::string &error);
