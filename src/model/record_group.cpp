#include "model/record_group.h"

ByteCount RunRecordGroup(
    ChunkArchive &ar, const FixedRecord &fixed, std::initializer_list<ListEntry> entries)
{
    ByteCount total = 0;
    for (;;) {
        std::uint16_t tag = 0;
        if (ar.IsLoading()) {
            tag = ar.archive.ReadU16();
            const std::uint32_t length = ar.archive.ReadU32();
            // Nothing after the end record is read; its length is ignored.
            if (tag == ar.endTag)
                return total + ar.headerSize;
            ar.recordLength = length;

            if (tag == fixed.tag) {
                const ByteCount got = fixed.serialize();
                total += ar.headerSize + got;
                if (got < static_cast<ByteCount>(length)) {
                    ar.SkipBytes(static_cast<std::uint64_t>(length - got));
                    total += length - got;
                }
                continue;
            }
        }
        if (ar.IsStoring()) {
            ar.measuring = true;
            const ByteCount length = fixed.serialize();
            ar.measuring = false;
            ar.WriteHeader(fixed.tag, static_cast<std::uint32_t>(length));
            total += fixed.serialize() + ar.headerSize;
        }
        if (ar.resetPass)
            fixed.serialize();
        else if (ar.finishPass)
            fixed.serialize();

        bool taken = false;
        for (const ListEntry &entry : entries) {
            if (entry(tag, total)) {
                taken = true;
                break;
            }
        }
        if (taken)
            continue;

        if (ar.IsLoading()) {
            // A record no entry knows is passed over whole.
            total += ar.headerSize;
            if (ar.recordLength > 0) {
                ar.SkipBytes(ar.recordLength);
                total += ar.recordLength;
            }
            continue;
        }
        if (ar.IsStoring()) {
            ar.WriteHeader(ar.endTag, 0);
            return total + ar.headerSize;
        }
        return total;
    }
}
