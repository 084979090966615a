// The record layer's context: the mode of a serialisation, record headers and skipping.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/byte_archive.h"

// Byte counts of payloads and records. Wider than the 32-bit length field so that sums over
// large records cannot wrap.
using ByteCount = std::int64_t;

// One load or store. Every stored item answers all questions (size, store, load, reset,
// finish) through a single serializer whose work depends on the flags here.
class ChunkArchive
{
public:
    explicit ChunkArchive(ByteArchive &archive);

    ChunkArchive(const ChunkArchive &) = delete;
    ChunkArchive &operator=(const ChunkArchive &) = delete;

    // Plain reading or writing: the archive's direction with no pass flag set.
    bool IsLoading() const { return archive.IsLoading() && !AnyFlag(); }
    bool IsStoring() const { return archive.IsStoring() && !AnyFlag(); }

    void WriteHeader(std::uint16_t tag, std::uint32_t length);
    // Reads and drops `count` bytes in blocks of the scratch buffer's size. The count is taken
    // as unsigned, so a huge length field runs into the end of the stream and fails there.
    // Throws ArchiveError(GeneralFailure) when the stream ends first.
    void SkipBytes(std::uint64_t count);

    ByteArchive &archive;
    bool resetPass = false;
    bool finishPass = false;
    bool measuring = false;
    std::uint32_t recordLength = 0; // length field of the header read last
    const int headerSize = 6;
    const std::uint16_t endTag = 0xFFFF;

    static constexpr std::size_t kScratchSize = 1024;
    const std::unique_ptr<std::uint8_t[]> scratch; // zero-filled; destination of skipped bytes

private:
    bool AnyFlag() const { return resetPass || finishPass || measuring; }
};
