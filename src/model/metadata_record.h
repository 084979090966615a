// The optional record of a puzzle's credits (tag 110). Its payload is a run of fields, each a
// u16 kind, a u32 byte count and that many bytes of UTF-8: 1 title, 2 author, 3 copyright,
// 4 notes, 5 the name of the next colour (the first such field names colour 0). A reader passes
// over fields of kinds it does not know. A puzzle without credits writes no record at all.
#pragma once

#include <cstdint>
#include <vector>

#include "model/chunk_archive.h"
#include "model/puzzle_metadata.h"

constexpr std::uint16_t TAG_METADATA = 110;

// Longest payload a reader accepts; longer records are damaged.
constexpr std::uint32_t METADATA_RECORD_MAX = 1u << 20;

// The payload of `metadata` (empty names at the end left out).
std::vector<std::uint8_t> EncodeMetadata(const PuzzleMetadata &metadata);
// Reads a payload back. Throws ArchiveError(GeneralFailure) when a field runs past the end,
// is longer than its limit or is not UTF-8.
PuzzleMetadata DecodeMetadata(const std::vector<std::uint8_t> &payload);

// The record's part in the puzzle's record group, as a list entry of zero or one record.
bool DispatchMetadataRecord(
    ChunkArchive &ar, PuzzleMetadata &metadata, std::uint16_t tag, ByteCount &total);
