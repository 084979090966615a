// A memory-block archive that records the size of every block read asked of it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/byte_archive.h"

class RecordingByteArchive : public ByteArchive
{
public:
    explicit RecordingByteArchive(const std::vector<std::uint8_t> &bytes)
        : ByteArchive(bytes.data(), bytes.size())
    {
    }
    std::size_t Read(void *dst, std::size_t size) override
    {
        requests.push_back(size);
        return ByteArchive::Read(dst, size);
    }
    std::vector<std::size_t> requests;
};
