// The file formats puzzles come in and go out as, and how a path or a name picks one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FileFormat {
    Kmr, // the program's own record stream
    Xml, // webpbn XML puzzle set (".xml", ".pbn")
    Non, // Simpson's .non with the colour extension
    Olsak, // Olsak's .g
    Png,
    Gif,
    Bmp,
    Jpeg, // read only: its colours blur, so it never carries a puzzle out
    Svg,
    Pdf,
    Html, // write only: a page that plays the puzzle in a browser
};

// The format a file name's extension stands for (case-insensitive), if any.
std::optional<FileFormat> FormatFromPath(std::string_view path);
// The format a user names on the command line: "kmr", "xml", "pbn", "non", "g", "png", ...
std::optional<FileFormat> FormatFromName(std::string_view name);

// How messages name the format: "webpbn XML", ".non", "Olsak .g", "PNG" ...
const char *FormatTitle(FileFormat format);

bool CanRead(FileFormat format);
bool CanWrite(FileFormat format);
// True for the formats whose reading or writing goes through the Qt imaging code.
bool NeedsImaging(FileFormat format);

// File dialog filters, one per format, e.g. "webpbn XML (*.xml *.pbn)"; the readable ones for
// an import dialog, the writable ones for an export dialog. The first entry of the import list
// covers every readable format.
std::vector<std::string> ImportFilters();
std::vector<std::string> ExportFilters();
// The format a filter of those lists stands for (the "all" entry stands for none).
std::optional<FileFormat> FormatFromFilter(std::string_view filter);
// The extension (with its dot) a written file of the format gets by default.
std::string DefaultExtension(FileFormat format);
