// Builds little-endian record streams by hand for the file tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

class RecordStreamBuilder
{
public:
    RecordStreamBuilder() = default;
    explicit RecordStreamBuilder(std::vector<std::uint8_t> start)
        : m_bytes(std::move(start))
    {
    }

    RecordStreamBuilder &U16(std::uint16_t v)
    {
        m_bytes.push_back(static_cast<std::uint8_t>(v));
        m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    RecordStreamBuilder &U32(std::uint32_t v)
    {
        U16(static_cast<std::uint16_t>(v));
        return U16(static_cast<std::uint16_t>(v >> 16));
    }
    RecordStreamBuilder &Header(std::uint16_t tag, std::uint32_t length)
    {
        U16(tag);
        return U32(length);
    }
    RecordStreamBuilder &Fill(std::size_t count, std::uint8_t value = 0xAB)
    {
        m_bytes.insert(m_bytes.end(), count, value);
        return *this;
    }
    // A grid record with an exact length field.
    RecordStreamBuilder &Grid(std::uint16_t w, std::uint16_t h, std::initializer_list<int> cells)
    {
        Header(101, static_cast<std::uint32_t>(4 + 2 * cells.size())).U16(w).U16(h);
        for (int c : cells)
            U16(static_cast<std::uint16_t>(c));
        return *this;
    }
    // A line record from (length, colour) pairs, with an exact length field.
    RecordStreamBuilder &Line(std::initializer_list<std::pair<int, int>> clues)
    {
        Header(102, static_cast<std::uint32_t>(2 + 4 * clues.size()))
            .U16(static_cast<std::uint16_t>(clues.size()));
        for (auto [length, color] : clues)
            U16(static_cast<std::uint16_t>(length)).U16(static_cast<std::uint16_t>(color));
        return *this;
    }
    RecordStreamBuilder &Color(std::uint32_t value) { return Header(103, 4).U32(value); }
    RecordStreamBuilder &End() { return Header(0xFFFF, 0); }

    const std::vector<std::uint8_t> &Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};
