// The request kelmora-cli sends to its imaging helper program and the answer it gets back, as
// bytes: the helper reads one request from its standard input and writes one answer to its
// standard output. Puzzles travel as ".kmr" streams, which carry every field of a puzzle,
// credits and colour names included.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/imaging_api.h"

enum class ImagingTask {
    Read, // a picture's bytes into a puzzle
    Write, // a puzzle into PNG, BMP or PDF bytes
};

std::vector<std::uint8_t> EncodeReadRequest(
    const std::vector<std::uint8_t> &picture, const ImageReadOptions &options);
std::vector<std::uint8_t> EncodeWriteRequest(
    FileFormat format, const ExchangePuzzle &puzzle, const ImageWriteOptions &options);

struct ImagingRequest
{
    ImagingTask task = ImagingTask::Read;
    std::vector<std::uint8_t> picture; // Read
    ImageReadOptions readOptions; // Read
    FileFormat format = FileFormat::Png; // Write: a format that NeedsImaging and CanWrite
    ExchangePuzzle puzzle; // Write
    ImageWriteOptions writeOptions; // Write
};

// False when the bytes are not exactly one whole request of this program's version.
bool DecodeImagingRequest(const std::vector<std::uint8_t> &bytes, ImagingRequest &out);

struct ImagingAnswer
{
    bool ok = false;
    ExchangePuzzle puzzle; // a read's result
    std::vector<std::uint8_t> bytes; // a write's result
    ExchangeMessage error; // why it failed, when !ok
};

std::vector<std::uint8_t> EncodeImagingAnswer(ImagingTask task, const ImagingAnswer &answer);
// False when the bytes are not exactly one whole answer to a request of `task` from this
// program's version; a puzzle must also keep every invariant of the model.
bool DecodeImagingAnswer(
    const std::vector<std::uint8_t> &bytes, ImagingTask task, ImagingAnswer &out);
