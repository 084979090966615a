#include "exchange/imaging_wire.h"

#include <string>

#include "model/puzzle_file.h"
#include "platform/byte_archive.h"

namespace {

// "KMIW" in the stream, then the version of the requests and answers: a helper left over from
// another build refuses the request instead of misreading it.
constexpr std::uint32_t WIRE_MAGIC = 0x57494D4B;
constexpr std::uint16_t WIRE_VERSION = 4;

void WriteInt(ByteArchive &ar, int value)
{
    ar.WriteU32(static_cast<std::uint32_t>(value));
}

int ReadInt(ByteArchive &ar)
{
    return static_cast<int>(ar.ReadU32());
}

void WriteFlag(ByteArchive &ar, bool value)
{
    ar.WriteU16(value ? 1 : 0);
}

// Only 0 and 1; anything else marks a damaged stream.
bool ReadFlag(ByteArchive &ar, bool &value)
{
    const std::uint16_t raw = ar.ReadU16();
    value = raw == 1;
    return raw <= 1;
}

void WriteBlock(ByteArchive &ar, const void *data, std::size_t size)
{
    ar.WriteU32(static_cast<std::uint32_t>(size));
    ar.Write(data, size);
}

std::vector<std::uint8_t> ReadBlock(ByteArchive &ar)
{
    return ar.ReadExactBlock(ar.ReadU32());
}

void WriteHead(ByteArchive &ar)
{
    ar.WriteU32(WIRE_MAGIC);
    ar.WriteU16(WIRE_VERSION);
}

bool ReadHead(ByteArchive &ar)
{
    return ar.ReadU32() == WIRE_MAGIC && ar.ReadU16() == WIRE_VERSION;
}

void WritePuzzle(ByteArchive &ar, const ExchangePuzzle &puzzle)
{
    const std::vector<std::uint8_t> stream = StorePuzzle(puzzle.puzzle);
    WriteBlock(ar, stream.data(), stream.size());
}

bool ReadPuzzle(ByteArchive &ar, ExchangePuzzle &out)
{
    const std::vector<std::uint8_t> stream = ReadBlock(ar);
    return LoadPuzzle(stream.data(), stream.size(), out.puzzle) == LoadError::None;
}

// Runs `decode` over the whole of `bytes`: false when it fails, the stream ends early or bytes
// are left over.
template<typename F> bool DecodeWhole(const std::vector<std::uint8_t> &bytes, F &&decode)
{
    ByteArchive ar(bytes.data(), bytes.size());
    try {
        return ReadHead(ar) && decode(ar) && ar.Remaining() == 0;
    } catch (const ArchiveError &) {
        return false;
    }
}

} // namespace

std::vector<std::uint8_t> EncodeReadRequest(
    const std::vector<std::uint8_t> &picture, const ImageReadOptions &options)
{
    std::vector<std::uint8_t> bytes;
    ByteArchive ar(bytes);
    WriteHead(ar);
    ar.WriteU16(static_cast<std::uint16_t>(ImagingTask::Read));
    for (const int value : { options.block, options.width, options.height, options.colors,
             options.maxColors, options.background.lightness, options.cleanUp })
        WriteInt(ar, value);
    WriteFlag(ar, options.snap);
    ar.WriteU16(static_cast<std::uint16_t>(options.background.kind));
    ar.WriteU32(options.background.color);
    WriteBlock(ar, picture.data(), picture.size());
    return bytes;
}

std::vector<std::uint8_t> EncodeWriteRequest(
    FileFormat format, const ExchangePuzzle &puzzle, const ImageWriteOptions &options)
{
    std::vector<std::uint8_t> bytes;
    ByteArchive ar(bytes);
    WriteHead(ar);
    ar.WriteU16(static_cast<std::uint16_t>(ImagingTask::Write));
    ar.WriteU16(static_cast<std::uint16_t>(format));
    WriteFlag(ar, options.picture);
    WriteInt(ar, options.block);
    WriteFlag(ar, options.solution);
    WriteBlock(ar, options.answerLabel.data(), options.answerLabel.size());
    WritePuzzle(ar, puzzle);
    return bytes;
}

bool DecodeImagingRequest(const std::vector<std::uint8_t> &bytes, ImagingRequest &out)
{
    ImagingRequest request;
    const bool whole = DecodeWhole(bytes, [&](ByteArchive &ar) {
        const std::uint16_t task = ar.ReadU16();
        if (task == static_cast<std::uint16_t>(ImagingTask::Read)) {
            request.task = ImagingTask::Read;
            ImageReadOptions &o = request.readOptions;
            for (int *value : { &o.block, &o.width, &o.height, &o.colors, &o.maxColors,
                     &o.background.lightness, &o.cleanUp })
                *value = ReadInt(ar);
            if (!ReadFlag(ar, o.snap))
                return false;
            const std::uint16_t kind = ar.ReadU16();
            if (kind > static_cast<std::uint16_t>(BackgroundKind::Threshold))
                return false;
            o.background.kind = static_cast<BackgroundKind>(kind);
            o.background.color = ar.ReadU32();
            request.picture = ReadBlock(ar);
            return true;
        }
        if (task != static_cast<std::uint16_t>(ImagingTask::Write))
            return false;
        request.task = ImagingTask::Write;
        const std::uint16_t format = ar.ReadU16();
        if (format > static_cast<std::uint16_t>(FileFormat::Pdf))
            return false;
        request.format = static_cast<FileFormat>(format);
        if (!NeedsImaging(request.format) || !CanWrite(request.format))
            return false;
        if (!ReadFlag(ar, request.writeOptions.picture))
            return false;
        request.writeOptions.block = ReadInt(ar);
        if (!ReadFlag(ar, request.writeOptions.solution))
            return false;
        const std::vector<std::uint8_t> label = ReadBlock(ar);
        if (label.size() > ANSWER_LABEL_MAX)
            return false;
        request.writeOptions.answerLabel.assign(label.begin(), label.end());
        return ReadPuzzle(ar, request.puzzle);
    });
    if (!whole)
        return false;
    out = std::move(request);
    return true;
}

std::vector<std::uint8_t> EncodeImagingAnswer(ImagingTask task, const ImagingAnswer &answer)
{
    std::vector<std::uint8_t> bytes;
    ByteArchive ar(bytes);
    WriteHead(ar);
    WriteFlag(ar, answer.ok);
    if (!answer.ok) {
        ar.WriteU16(static_cast<std::uint16_t>(answer.error.id));
        ar.WriteU16(static_cast<std::uint16_t>(answer.error.args.size()));
        for (const std::string &arg : answer.error.args)
            WriteBlock(ar, arg.data(), arg.size());
    } else if (task == ImagingTask::Read) {
        WritePuzzle(ar, answer.puzzle);
    } else {
        WriteBlock(ar, answer.bytes.data(), answer.bytes.size());
    }
    return bytes;
}

bool DecodeImagingAnswer(
    const std::vector<std::uint8_t> &bytes, ImagingTask task, ImagingAnswer &out)
{
    ImagingAnswer answer;
    const bool whole = DecodeWhole(bytes, [&](ByteArchive &ar) {
        if (!ReadFlag(ar, answer.ok))
            return false;
        if (answer.ok) {
            if (task == ImagingTask::Read)
                return ReadPuzzle(ar, answer.puzzle);
            answer.bytes = ReadBlock(ar);
            return true;
        }
        const std::uint16_t id = ar.ReadU16();
        if (id >= static_cast<std::uint16_t>(MessageId::Count))
            return false;
        answer.error.id = static_cast<MessageId>(id);
        const std::uint16_t count = ar.ReadU16();
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::vector<std::uint8_t> arg = ReadBlock(ar);
            answer.error.args.emplace_back(arg.begin(), arg.end());
        }
        return true;
    });
    if (!whole)
        return false;
    out = std::move(answer);
    return true;
}
