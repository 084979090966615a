// A picture file becomes a puzzle: Qt decodes the pixels, the picture conversion does the rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/imaging_api.h"
#include "imaging/pixel_picture.h"

class QImage;

// The most pixels a picture may have to be imported, in millions.
constexpr long long PICTURE_MEGAPIXELS_MAX = 100;

// The pixels of a decoded image (any format Qt holds), unpremultiplied ARGB.
PixelPicture PixelsOf(const QImage &image);
// The pixels a picture is converted from: its own, except that an opaque photograph of more
// than 16 megapixels is reduced by area averaging to 4096 pixels on its longer side, which
// no grid of cells tells apart and which converts in a fraction of the time.
PixelPicture ImportPixels(const QImage &image);
// Decodes PNG, GIF, BMP or JPEG bytes, refusing empty and oversized images before their pixels
// are allocated. What the decoder itself has to say goes into the message, never to a terminal.
bool DecodePicture(const std::vector<std::uint8_t> &bytes, QImage &out, ExchangeMessage &error);
bool DecodeImage(const std::vector<std::uint8_t> &bytes, const ImageReadOptions &options,
    ExchangePuzzle &out, ExchangeMessage &error);

// A picture Kelmora wrote of a puzzle's cells carries a mark with the size of its cells, so
// that it reads back cell for cell, also with no blank cell at all: with the mark, `options`
// that leave the cell size and the background to the picture take the marked cells and no
// blank but the transparent pixels. Without the mark `options` come back as they are.
ImageReadOptions MarkedPictureOptions(const QImage &picture, ImageReadOptions options);
// Puts that mark on a picture of cells `block` pixels a side.
void MarkCellPicture(QImage &picture, int block);
