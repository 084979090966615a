#include <cstdio>
#include <cstring>
#include <string>

#include "cli/command_input.h"
#include "cli/commands.h"
#include "cli/desktop_language.h"
#include "cli/imaging_helper.h"
#include "exchange/exchange_error.h"

namespace {

constexpr const char *CONVERT_SYNOPSIS
    = "convert [--from FORMAT] [--to FORMAT] [--index N] [--block N] [--width N] [--height N] "
      "[--colours N] [--background B] [--clean-up N] [--snap] [--max-colours N] [--picture] "
      "[--solution] IN OUT";

struct ConvertOptions
{
    PuzzleReadOptions read;
    PuzzleWriteOptions write;
    const char *in = nullptr;
    const char *out = nullptr;
};

bool ParseNumber(const char *text, int low, int high, int &out)
{
    char *end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool ParseFormat(const char *text, std::optional<FileFormat> &out, bool (*usable)(FileFormat))
{
    out = FormatFromName(text);
    return out.has_value() && usable(*out);
}

bool ParseOptions(int argc, char **argv, ConvertOptions &options)
{
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--from" && hasValue) {
            if (!ParseFormat(argv[++i], options.read.format, CanRead))
                return false;
        } else if (arg == "--to" && hasValue) {
            if (!ParseFormat(argv[++i], options.write.format, CanWrite))
                return false;
        } else if (arg == "--index" && hasValue) {
            if (!ParseNumber(argv[++i], 1, 1'000'000, options.read.index))
                return false;
            --options.read.index;
        } else if (arg == "--block" && hasValue) {
            int block = 0;
            if (!ParseNumber(argv[++i], 1, 1024, block))
                return false;
            options.read.image.block = options.write.image.block = block;
        } else if (arg == "--width" && hasValue) {
            if (!ParseNumber(argv[++i], 1, EXCHANGE_SIDE_MAX, options.read.image.width))
                return false;
        } else if (arg == "--height" && hasValue) {
            if (!ParseNumber(argv[++i], 1, EXCHANGE_SIDE_MAX, options.read.image.height))
                return false;
        } else if ((arg == "--colours" || arg == "--colors") && hasValue) {
            if (!ParseNumber(argv[++i], 1, IMAGE_COLORS_MAX, options.read.image.colors))
                return false;
        } else if (arg == "--background" && hasValue) {
            if (!ParseImageBackground(argv[++i], options.read.image.background))
                return false;
        } else if (arg == "--clean-up" && hasValue) {
            if (!ParseNumber(argv[++i], 0, IMAGE_CLEAN_UP_MAX, options.read.image.cleanUp))
                return false;
        } else if ((arg == "--max-colours" || arg == "--max-colors") && hasValue) {
            if (!ParseNumber(argv[++i], 1, EXCHANGE_COLORS_MAX, options.read.image.maxColors))
                return false;
        } else if (arg == "--snap") {
            options.read.image.snap = true;
        } else if (arg == "--picture") {
            options.write.image.picture = true;
        } else if (arg == "--solution") {
            options.write.image.solution = true;
        } else if (arg.empty() || arg[0] == '-' || options.out) {
            return false;
        } else {
            (options.in ? options.out : options.in) = argv[i];
        }
    }
    return options.out != nullptr;
}

} // namespace

int RunConvertCommand(int argc, char **argv)
{
    ConvertOptions options;
    options.write.pageLanguage = DesktopLanguage();
    if (!ParseOptions(argc, argv, options))
        return UsageError(CONVERT_SYNOPSIS);
    ExchangePuzzle puzzle;
    if (!LoadCommandPuzzle(options.in, options.read, puzzle))
        return EXIT_CLI_FAILURE;
    try {
        ExportPuzzle(options.out, puzzle, options.write, ImagingHelper);
    } catch (const ExchangeError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return EXIT_CLI_FAILURE;
    }
    return EXIT_CLI_OK;
}
