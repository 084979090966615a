#include "model/puzzle_records.h"

#include "model/metadata_record.h"
#include "model/record_group.h"

namespace {

std::int16_t DecodeI16(const std::uint8_t *p)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

std::uint32_t DecodeU32(const std::uint8_t *p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
        | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void EncodeU16(std::uint8_t *p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

ByteCount GridPayloadSize(std::size_t cells)
{
    return 4 + 2 * static_cast<ByteCount>(cells);
}

ByteCount LinePayloadSize(std::size_t clues)
{
    return 2 + 4 * static_cast<ByteCount>(clues);
}

} // namespace

std::int64_t Puzzle::SerializeGrid(ChunkArchive &ar)
{
    if (ar.IsLoading()) {
        const std::uint16_t w = ar.archive.ReadU16();
        const std::uint16_t h = ar.archive.ReadU16();
        const std::size_t count = static_cast<std::size_t>(w) * h;
        // Read before reshaping: a size field alone must not reserve memory.
        const std::vector<std::uint8_t> block = ar.archive.ReadExactBlock(2 * count);
        width = w;
        height = h;
        cells.assign(count, 0);
        for (std::size_t i = 0; i < count; ++i)
            cells[i] = DecodeI16(&block[2 * i]);
        return GridPayloadSize(count);
    }
    if (ar.IsStoring()) {
        ar.archive.WriteU16(static_cast<std::uint16_t>(width));
        ar.archive.WriteU16(static_cast<std::uint16_t>(height));
        std::vector<std::uint8_t> block(2 * cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            EncodeU16(&block[2 * i], static_cast<std::uint16_t>(LoadCellCode(cells[i])));
        ar.archive.Write(block.data(), block.size());
        return GridPayloadSize(cells.size());
    }
    if (ar.IsMeasuring())
        return GridPayloadSize(cells.size());
    return 0;
}

std::int64_t ClueLine::SerializePayload(ChunkArchive &ar)
{
    if (ar.IsLoading()) {
        const std::uint16_t count = ar.archive.ReadU16();
        const std::vector<std::uint8_t> block
            = ar.archive.ReadExactBlock(4 * std::size_t { count });
        resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t v = DecodeU32(&block[4 * i]);
            (*this)[i].length = static_cast<std::int32_t>(v & 0xFFFF);
            (*this)[i].color = static_cast<std::int32_t>(v >> 16);
        }
        return LinePayloadSize(count);
    }
    if (ar.IsStoring()) {
        ar.archive.WriteU16(static_cast<std::uint16_t>(size()));
        // Each clue is one 32-bit value: length in the low half, colour in the high half.
        std::vector<std::uint8_t> block(4 * size());
        for (std::size_t i = 0; i < size(); ++i) {
            EncodeU16(&block[4 * i], static_cast<std::uint16_t>((*this)[i].length));
            EncodeU16(&block[4 * i + 2], static_cast<std::uint16_t>((*this)[i].color));
        }
        ar.archive.Write(block.data(), block.size());
        return LinePayloadSize(size());
    }
    if (ar.IsMeasuring())
        return LinePayloadSize(size());
    return 0;
}

ByteCount SerializeColor(ChunkArchive &ar, ColorRef &color)
{
    if (ar.IsLoading())
        color = ar.archive.ReadU32();
    else if (ar.IsStoring())
        ar.archive.WriteU32(color);
    return 4;
}

std::int64_t Puzzle::SerializeChunks(ChunkArchive &ar)
{
    return RunRecordGroup(ar, FixedRecord { TAG_GRID, [&] { return SerializeGrid(ar); } },
        {
            [&](std::uint16_t tag, ByteCount &total) {
                return ChunkList<ClueLine>(ar, lines, TAG_LINE).Dispatch(tag, total);
            },
            [&](std::uint16_t tag, ByteCount &total) {
                return ChunkList<ColorRef>(ar, colors, TAG_COLOR).Dispatch(tag, total);
            },
            [&](std::uint16_t tag, ByteCount &total) {
                return DispatchMetadataRecord(ar, metadata, tag, total);
            },
        });
}
