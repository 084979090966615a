#include "model/puzzle_metadata.h"

#include <cstdint>

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when none starts there.
std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07;
    else
        return 0;
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

bool PuzzleMetadata::IsEmpty() const
{
    for (const std::string &name : colorNames) {
        if (!name.empty())
            return false;
    }
    return title.empty() && author.empty() && copyright.empty() && notes.empty();
}

const std::string &PuzzleMetadata::ColorName(std::size_t index) const
{
    static const std::string none;
    return index < colorNames.size() ? colorNames[index] : none;
}

void PuzzleMetadata::SetColorName(std::size_t index, std::string name)
{
    if (index >= colorNames.size())
        colorNames.resize(index + 1);
    colorNames[index] = std::move(name);
    TrimColorNames(colorNames.size());
}

void PuzzleMetadata::RemoveColor(std::size_t index)
{
    if (index < colorNames.size())
        colorNames.erase(colorNames.begin() + static_cast<std::ptrdiff_t>(index));
    TrimColorNames(colorNames.size());
}

void PuzzleMetadata::TrimColorNames(std::size_t count)
{
    if (colorNames.size() > count)
        colorNames.resize(count);
    while (!colorNames.empty() && colorNames.back().empty())
        colorNames.pop_back();
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string CleanText(std::string_view text, std::size_t limit)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        if (out.size() + length > limit)
            break;
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

void CleanMetadata(PuzzleMetadata &metadata, std::size_t colorCount)
{
    for (std::string *line : { &metadata.title, &metadata.author, &metadata.copyright })
        *line = CleanText(*line, METADATA_LINE_MAX);
    metadata.notes = CleanText(metadata.notes, METADATA_NOTES_MAX);
    for (std::string &name : metadata.colorNames)
        name = CleanText(name, METADATA_COLOR_NAME_MAX);
    metadata.TrimColorNames(colorCount);
}

bool IsMetadataValid(const PuzzleMetadata &metadata, std::size_t colorCount)
{
    const auto fits = [](const std::string &text, std::size_t limit) {
        return text.size() <= limit && IsValidUtf8(text);
    };
    for (const std::string *line : { &metadata.title, &metadata.author, &metadata.copyright }) {
        if (!fits(*line, METADATA_LINE_MAX))
            return false;
    }
    if (!fits(metadata.notes, METADATA_NOTES_MAX) || metadata.colorNames.size() > colorCount)
        return false;
    for (const std::string &name : metadata.colorNames) {
        if (!fits(name, METADATA_COLOR_NAME_MAX))
            return false;
    }
    return metadata.colorNames.empty() || !metadata.colorNames.back().empty();
}

std::string OneLine(std::string_view text)
{
    std::string out(text);
    for (char &c : out) {
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    }
    return out;
}
