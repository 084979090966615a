// BMP with an alpha channel (a version 4 header with bit fields), which Qt's own BMP writer
// does not produce: the picture of a puzzle needs its transparent blank cells kept.
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/pixel_picture.h"

std::vector<std::uint8_t> EncodeBmpWithAlpha(const PixelPicture &picture);
