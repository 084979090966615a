// A limit on the memory a piece of work takes on: the growth of the process's resident size
// since the watch began. The resident size is what the kernel's out-of-memory killer weighs,
// and unlike an estimate of one's own data it counts whatever a library allocates too. Work
// running beside this one on other threads counts against the limit as well, so the limit
// errs on the safe side.
#pragma once

#include <chrono>
#include <cstdint>

class MemoryWatch
{
public:
    // Takes the size now as the base. A limit of 0 is none.
    explicit MemoryWatch(std::uint64_t limitBytes);

    // Whether the growth has passed the limit. Looks at the size at most every few
    // milliseconds and remembers the answer between looks, so it may be called often; once
    // passed it stays passed.
    bool Passed();

private:
    std::uint64_t m_limit;
    std::uint64_t m_base = 0;
    bool m_passed = false;
    std::chrono::steady_clock::time_point m_nextLook;
};
