#include "model/metadata_record.h"

#include <string>

namespace {

enum FieldKind : std::uint16_t {
    FIELD_TITLE = 1,
    FIELD_AUTHOR = 2,
    FIELD_COPYRIGHT = 3,
    FIELD_NOTES = 4,
    FIELD_COLOR_NAME = 5,
};

constexpr std::size_t FIELD_HEADER = 6; // u16 kind, u32 length

void AppendField(std::vector<std::uint8_t> &out, std::uint16_t kind, const std::string &text)
{
    const auto length = static_cast<std::uint32_t>(text.size());
    const std::uint8_t header[FIELD_HEADER]
        = { static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(kind >> 8),
              static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
              static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24) };
    out.insert(out.end(), header, header + FIELD_HEADER);
    out.insert(out.end(), text.begin(), text.end());
}

[[noreturn]] void Damaged(const char *what)
{
    throw ArchiveError(ArchiveCause::GeneralFailure, what);
}

} // namespace

std::vector<std::uint8_t> EncodeMetadata(const PuzzleMetadata &metadata)
{
    std::vector<std::uint8_t> out;
    for (const auto &[kind, text] :
        { std::pair { FIELD_TITLE, &metadata.title }, std::pair { FIELD_AUTHOR, &metadata.author },
            std::pair { FIELD_COPYRIGHT, &metadata.copyright },
            std::pair { FIELD_NOTES, &metadata.notes } }) {
        if (!text->empty())
            AppendField(out, kind, *text);
    }
    std::size_t names = metadata.colorNames.size();
    while (names > 0 && metadata.colorNames[names - 1].empty())
        --names;
    for (std::size_t i = 0; i < names; ++i)
        AppendField(out, FIELD_COLOR_NAME, metadata.colorNames[i]);
    return out;
}

PuzzleMetadata DecodeMetadata(const std::vector<std::uint8_t> &payload)
{
    PuzzleMetadata metadata;
    std::size_t at = 0;
    while (at < payload.size()) {
        if (payload.size() - at < FIELD_HEADER)
            Damaged("credits field header cut short");
        const std::uint8_t *p = &payload[at];
        const auto kind = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
        const std::uint32_t length = static_cast<std::uint32_t>(p[2])
            | (static_cast<std::uint32_t>(p[3]) << 8) | (static_cast<std::uint32_t>(p[4]) << 16)
            | (static_cast<std::uint32_t>(p[5]) << 24);
        at += FIELD_HEADER;
        if (length > payload.size() - at)
            Damaged("credits field runs past its record");
        const std::string_view text(reinterpret_cast<const char *>(&payload[at]), length);
        at += length;

        std::string *field = nullptr;
        std::size_t limit = METADATA_LINE_MAX;
        switch (kind) {
        case FIELD_TITLE:
            field = &metadata.title;
            break;
        case FIELD_AUTHOR:
            field = &metadata.author;
            break;
        case FIELD_COPYRIGHT:
            field = &metadata.copyright;
            break;
        case FIELD_NOTES:
            field = &metadata.notes;
            limit = METADATA_NOTES_MAX;
            break;
        case FIELD_COLOR_NAME:
            field = &metadata.colorNames.emplace_back();
            limit = METADATA_COLOR_NAME_MAX;
            break;
        default:
            // A kind of a later version: passed over.
            continue;
        }
        if (text.size() > limit)
            Damaged("credits field longer than its limit");
        if (!IsValidUtf8(text))
            Damaged("credits field is not UTF-8");
        field->assign(text);
    }
    metadata.TrimColorNames(metadata.colorNames.size());
    return metadata;
}

bool DispatchMetadataRecord(
    ChunkArchive &ar, PuzzleMetadata &metadata, std::uint16_t tag, ByteCount &total)
{
    if (ar.IsLoading()) {
        if (tag != TAG_METADATA)
            return false;
        const std::uint32_t length = ar.RecordLength();
        if (length > METADATA_RECORD_MAX)
            Damaged("credits record too long");
        // Reads only bytes that are there, so a false length allocates nothing more.
        metadata = DecodeMetadata(ar.archive.ReadExactBlock(length));
        total += ChunkArchive::kHeaderSize + static_cast<ByteCount>(length);
        return true;
    }
    if (ar.InResetPass()) {
        if (ar.archive.IsLoading())
            metadata = {};
        return false;
    }
    if (metadata.IsEmpty() || !(ar.IsStoring() || ar.IsMeasuring()))
        return false;
    const std::vector<std::uint8_t> payload = EncodeMetadata(metadata);
    if (ar.IsStoring()) {
        ar.WriteHeader(TAG_METADATA, static_cast<std::uint32_t>(payload.size()));
        ar.archive.Write(payload.data(), payload.size());
    }
    total += ChunkArchive::kHeaderSize + static_cast<ByteCount>(payload.size());
    return false;
}
