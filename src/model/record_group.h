// The loop of a record group: an optional fixed record, then list entries in a fixed order.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "model/chunk_archive.h"

// The record the group reads and writes itself, identified by its tag.
struct FixedRecord
{
    std::uint16_t tag;
    std::function<ByteCount()> serialize;
};

// Builds one list entry over its list and runs its Dispatch(tag, total).
using ListEntry = std::function<bool(std::uint16_t tag, ByteCount &total)>;

// Runs the group in the archive's current mode and returns the bytes consumed or produced,
// headers included. Loading stops at the end record; storing ends by writing one.
ByteCount RunRecordGroup(
    ChunkArchive &ar, const FixedRecord &fixed, std::initializer_list<ListEntry> entries);
