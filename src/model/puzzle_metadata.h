// The credits and notes a puzzle carries: title, author, copyright, free notes and a name per
// colour. Every text is optional UTF-8 of bounded length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Longest texts in bytes: enough for any real credit line or note, small enough that a
// damaged or hostile file cannot make a field huge.
constexpr std::size_t METADATA_LINE_MAX = 1024; // title, author, copyright
constexpr std::size_t METADATA_NOTES_MAX = 65535;
constexpr std::size_t METADATA_COLOR_NAME_MAX = 256;

struct PuzzleMetadata
{
    std::string title;
    std::string author;
    std::string copyright;
    std::string notes;
    // By colour index; may be shorter than the puzzle's colours, an empty name means none.
    std::vector<std::string> colorNames;

    bool IsEmpty() const;
    // The name of colour `index`, or "" when it has none.
    const std::string &ColorName(std::size_t index) const;
    // Sets the name of colour `index`, growing or trimming the list as needed.
    void SetColorName(std::size_t index, std::string name);
    // After colour `index` is deleted: its name goes, the later names move down one.
    void RemoveColor(std::size_t index);
    // Keeps at most `count` names and drops empty names at the end, so that equal credits
    // compare equal however they were built.
    void TrimColorNames(std::size_t count);

    friend bool operator==(const PuzzleMetadata &, const PuzzleMetadata &) = default;
};

bool IsValidUtf8(std::string_view text);
// `text` made fit for a field of `limit` bytes: invalid UTF-8 sequences dropped, cut at a
// character boundary. Readers of other formats pass what they find through it.
std::string CleanText(std::string_view text, std::size_t limit);
// Every field passed through CleanText with its limit and the names trimmed to `colorCount`.
void CleanMetadata(PuzzleMetadata &metadata, std::size_t colorCount);
// True when every field is valid UTF-8 within its limit and there are at most `colorCount`
// names, none empty at the end.
bool IsMetadataValid(const PuzzleMetadata &metadata, std::size_t colorCount);
// A field on one line: line breaks and tabs become spaces, for formats that keep one line.
std::string OneLine(std::string_view text);
