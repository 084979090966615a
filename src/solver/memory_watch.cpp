#include "solver/memory_watch.h"

#include "platform/resident_memory.h"

namespace {

// Between looks the size grows by at most what the work allocates in this time: a few
// megabytes at the rates a SAT solver reaches.
constexpr auto kLookEvery = std::chrono::milliseconds(5);

} // namespace

MemoryWatch::MemoryWatch(std::uint64_t limitBytes)
    : m_limit(limitBytes)
    , m_base(limitBytes != 0 ? ResidentBytes() : 0)
    , m_nextLook(std::chrono::steady_clock::now())
{
}

bool MemoryWatch::Passed()
{
    if (m_limit == 0 || m_passed)
        return m_passed;
    const auto now = std::chrono::steady_clock::now();
    if (now < m_nextLook)
        return false;
    m_nextLook = now + kLookEvery;
    const std::uint64_t size = ResidentBytes();
    m_passed = size > m_base && size - m_base > m_limit;
    return m_passed;
}
