#include "platform/resident_memory.h"

#include <fstream>
#include <string>

std::uint64_t ResidentBytes()
{
    // "VmRSS:   123456 kB" in the process's status file.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            std::uint64_t kilobytes = 0;
            if (status >> kilobytes)
                return kilobytes * 1024;
            return 0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}
