// A picture file becomes a puzzle: Qt decodes the pixels, the picture conversion does the rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/imaging_api.h"
#include "imaging/pixel_picture.h"

class QImage;

// The pixels of a decoded image (any format Qt holds), unpremultiplied ARGB.
PixelPicture PixelsOf(const QImage &image);
// Decodes PNG, GIF, BMP or JPEG bytes, refusing empty and oversized images before their pixels
// are allocated.
bool DecodePicture(const std::vector<std::uint8_t> &bytes, QImage &out, ExchangeMessage &error);
bool DecodeImage(const std::vector<std::uint8_t> &bytes, const ImageReadOptions &options,
    ExchangePuzzle &out, ExchangeMessage &error);
