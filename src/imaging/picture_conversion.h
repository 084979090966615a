// A picture becomes a puzzle: its size in cells, the sampling, the colour reduction, the
// background that becomes blank, and the clues the picture shows. Plain C++ over pixels, shared
// by the command line's import and the window's import dialog.
#pragma once

#include "exchange/exchange_message.h"
#include "exchange/imaging_api.h"
#include "imaging/pixel_picture.h"
#include "model/puzzle.h"

// Whether `count` pixels have at most IMAGE_COLORS_MAX colours, as drawn pictures do.
bool HasFewColors(const Argb *pixels, std::size_t count);

// Whether the picture is photographed rather than drawn: no uniform blocks and more colours
// than a puzzle may have. Photographs are averaged into cells and tidied by the clean-up.
bool IsPhotograph(const PixelPicture &picture);

// The largest s for which the picture is made of uniform s x s blocks (1 when it is not).
int DetectPixelScale(const PixelPicture &picture);

// The size in cells the options ask for: the picture's own (one detected block a cell) unless
// a width or a height is given, the other side following the aspect ratio.
Extent PictureGridSize(const PixelPicture &picture, const ImageReadOptions &options);

// The puzzle of the picture with its clues; false with the message when the options cannot be
// met (a block that does not divide the picture or is not uniform, a grid too large, more
// colours than allowed while no colour count was asked for).
bool ConvertPicture(const PixelPicture &picture, const ImageReadOptions &options, Puzzle &out,
    ExchangeMessage &error);
