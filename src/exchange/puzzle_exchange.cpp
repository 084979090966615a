#include "exchange/puzzle_exchange.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "exchange/answer_sheet.h"
#include "exchange/exchange_error.h"
#include "exchange/non_format.h"
#include "exchange/olsak_format.h"
#include "exchange/svg_writer.h"
#include "model/puzzle_file.h"
#include "platform/atomic_file.h"
#include "platform/byte_archive.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

FilePtr OpenForReading(const std::string &path)
{
    FilePtr file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        throw ExchangeError(std::strerror(errno));
    return file;
}

} // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::string &path)
{
    const FilePtr file = OpenForReading(path);
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > EXCHANGE_FILE_MAX)
            throw ExchangeError(
                {}, 0, 0, { MessageId::FileTooLarge, { std::to_string(EXCHANGE_FILE_MAX >> 20) } });
        if (got < sizeof chunk)
            break;
    }
    if (std::ferror(file.get()))
        throw ExchangeError(std::strerror(errno != 0 ? errno : EIO));
    return bytes;
}

namespace {

// The program's own files stream through the record reader, as the window loads them.
ExchangePuzzle ReadKmr(const std::string &path)
{
    const FilePtr file = OpenForReading(path);
    errno = 0;
    const int first = std::fgetc(file.get());
    ExchangePuzzle out;
    if (first == EOF) {
        if (std::ferror(file.get()))
            throw ExchangeError(std::strerror(errno != 0 ? errno : EIO));
        return out;
    }
    std::ungetc(first, file.get());
    ByteArchive archive(file.get());
    const LoadError result = LoadPuzzle(archive, out.puzzle);
    if (result != LoadError::None)
        throw ExchangeError(LoadErrorMessage(result));
    return out;
}

const ImagingApi &Imaging(ImagingProvider provider)
{
    std::string error = "image formats are not available";
    const ImagingApi *api = provider ? provider(error) : nullptr;
    if (!api)
        throw ExchangeError(error);
    return *api;
}

std::string_view AsText(const std::vector<std::uint8_t> &bytes)
{
    return { reinterpret_cast<const char *>(bytes.data()), bytes.size() };
}

} // namespace

FileFormat ResolveFormat(const std::string &path, std::optional<FileFormat> given)
{
    if (given)
        return *given;
    if (const std::optional<FileFormat> format = FormatFromPath(path))
        return *format;
    throw ExchangeError({}, 0, 0, { MessageId::UnknownExtension, { path } });
}

ExchangePuzzle ImportPuzzle(
    const std::string &path, const PuzzleReadOptions &options, ImagingProvider imaging)
{
    // A name without a known extension is taken for the program's own format.
    const FileFormat format
        = options.format.value_or(FormatFromPath(path).value_or(FileFormat::Kmr));
    if (!CanRead(format))
        throw ExchangeError({}, 0, 0, { MessageId::CannotRead, { FormatTitle(format) } });
    if (format == FileFormat::Kmr)
        return ReadKmr(path);
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    switch (format) {
    case FileFormat::Xml:
        return ReadXmlPuzzle(AsText(bytes), options.index);
    case FileFormat::Non:
        return ReadNonPuzzle(AsText(bytes));
    case FileFormat::Olsak:
        return ReadOlsakPuzzle(AsText(bytes));
    default:
        break;
    }
    ExchangePuzzle out;
    ExchangeMessage error;
    if (!Imaging(imaging).readImage(bytes, options.image, out, error))
        throw ExchangeError(FormatTitle(format), 0, 0, std::move(error));
    return out;
}

std::vector<XmlPuzzleEntry> ListPuzzles(const std::string &path, std::optional<FileFormat> format)
{
    if (format.value_or(FormatFromPath(path).value_or(FileFormat::Kmr)) != FileFormat::Xml)
        return { XmlPuzzleEntry { {}, "grid" } };
    return ListXmlPuzzles(AsText(ReadFileBytes(path)));
}

std::string FormatPuzzleText(FileFormat format, const ExchangePuzzle &puzzle)
{
    switch (format) {
    case FileFormat::Xml:
        return WriteXmlPuzzle(puzzle);
    case FileFormat::Non:
        return WriteNonPuzzle(puzzle);
    case FileFormat::Olsak:
        return WriteOlsakPuzzle(puzzle);
    case FileFormat::Svg:
        return WriteSvgPuzzle(puzzle.puzzle, SvgKind::Sheet);
    default:
        throw ExchangeError({}, 0, 0, { MessageId::NotTextFormat, { FormatTitle(format) } });
    }
}

void ExportPuzzle(const std::string &path, const ExchangePuzzle &puzzle,
    const PuzzleWriteOptions &options, ImagingProvider imaging)
{
    const FileFormat format = ResolveFormat(path, options.format);
    if (!CanWrite(format))
        throw ExchangeError({}, 0, 0, { MessageId::CannotWrite, { FormatTitle(format) } });
    if (!IsPuzzleConsistent(puzzle.puzzle))
        throw ExchangeError({}, 0, 0, { MessageId::PuzzleDamaged, {} });
    const bool answer = options.image.solution && !options.image.picture;
    if (answer && !IsSheetFormat(format))
        throw ExchangeError({}, 0, 0, { MessageId::NoAnswerSheet, { FormatTitle(format) } });
    const ExchangePuzzle solved = answer ? WithSolution(puzzle) : ExchangePuzzle {};
    const ExchangePuzzle &source = answer ? solved : puzzle;
    std::vector<std::uint8_t> bytes;
    std::string text;
    if (format == FileFormat::Kmr) {
        bytes = StorePuzzle(puzzle.puzzle);
    } else if (format == FileFormat::Svg) {
        text = WriteSvgPuzzle(source.puzzle,
            options.image.picture ? SvgKind::Picture
                : answer          ? SvgKind::AnswerSheet
                                  : SvgKind::Sheet,
            options.image.answerLabel);
    } else if (format == FileFormat::Html) {
        text = WriteWebPage(options.pageAnswerKnown ? puzzle.puzzle : WebPageAnswer(puzzle).puzzle,
            options.pageLanguage);
    } else if (NeedsImaging(format)) {
        ExchangeMessage error;
        if (!Imaging(imaging).writeImage(format, source, options.image, bytes, error))
            throw ExchangeError(FormatTitle(format), 0, 0, std::move(error));
    } else {
        text = FormatPuzzleText(format, puzzle);
    }
    std::string error;
    const bool written = text.empty() ? WriteFileAtomically(path, bytes.data(), bytes.size(), error)
                                      : WriteFileAtomically(path, text.data(), text.size(), error);
    if (!written)
        throw ExchangeError(error);
}
