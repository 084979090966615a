// Reading and writing a puzzle file of any supported format: the one entry point the
// command-line tool and the window share. The format comes from the file's extension unless
// the caller names it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exchange/exchange_puzzle.h"
#include "exchange/file_format.h"
#include "exchange/imaging_api.h"
#include "exchange/web_page_writer.h"
#include "exchange/webpbn_xml.h"

struct PuzzleReadOptions
{
    std::optional<FileFormat> format;
    int index = 0; // which puzzle of an XML set (0-based)
    ImageReadOptions image;
};

struct PuzzleWriteOptions
{
    std::optional<FileFormat> format;
    ImageWriteOptions image;
    PageLanguage pageLanguage = PageLanguage::Japanese; // the language a web page opens in
    // The cells already hold the clues' one solution, searched for by the caller: a web page
    // is written from them without a search of its own.
    bool pageAnswerKnown = false;
};

// Files larger than this are refused before they are read.
constexpr std::size_t EXCHANGE_FILE_MAX = 64u << 20;

// The bytes of a file of at most EXCHANGE_FILE_MAX bytes. Throws ExchangeError.
std::vector<std::uint8_t> ReadFileBytes(const std::string &path);

// The format of `path`, `given` when set; throws ExchangeError when the extension tells none.
FileFormat ResolveFormat(const std::string &path, std::optional<FileFormat> given);

// Reads the puzzle in `path`; a name without a known extension is read as ".kmr". A ".kmr" file of
// zero bytes is the empty 0 x 0 puzzle. Images are decoded through the interface `imaging` hands
// out. Throws ExchangeError with a message for the user, which names the format and, for text
// formats, the line.
ExchangePuzzle ImportPuzzle(
    const std::string &path, const PuzzleReadOptions &options, ImagingProvider imaging);

// The puzzles of an XML set, so that the user can choose one; a file of any other format
// holds one puzzle, listed without a title. Throws ExchangeError.
std::vector<XmlPuzzleEntry> ListPuzzles(const std::string &path, std::optional<FileFormat> format);

// Writes the puzzle to `path` in one step: a failed write leaves any old file whole. A web page
// is written only for a puzzle whose clues have exactly one solution. Throws ExchangeError.
void ExportPuzzle(const std::string &path, const ExchangePuzzle &puzzle,
    const PuzzleWriteOptions &options, ImagingProvider imaging);

// The bytes of the puzzle in a text or SVG format (everything but images, PDF and ".kmr").
std::string FormatPuzzleText(FileFormat format, const ExchangePuzzle &puzzle);
