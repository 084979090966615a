// A puzzle out as an image or a PDF: the puzzle as printed, or (for images) the picture alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/imaging_api.h"

bool EncodeImage(FileFormat format, const ExchangePuzzle &puzzle, const ImageWriteOptions &options,
    std::vector<std::uint8_t> &out, ExchangeMessage &error);
