// How much memory the process holds in RAM: its resident set, what the kernel weighs when it
// runs out of memory and picks a process to kill.
#pragma once

#include <cstdint>

// The resident size in bytes; 0 where the system does not tell (the caller then sees no
// growth). Reads a small file of the kernel's: tens of microseconds, not for tight loops.
std::uint64_t ResidentBytes();
