// Writing a whole file so that readers never see half of it, and a crash never loses it.
#pragma once

#include <cstddef>
#include <string>

// Writes the bytes to a temporary file of a name no other writer uses, beside `path`, flushes
// them to the disk, renames them over the target and flushes the folder, so a failed write
// leaves any old file whole and a finished one survives a power cut. Of two writers of one path
// at once, the later rename wins with its whole file. A replaced file keeps its permissions. On
// failure returns false with the reason in `error`.
bool WriteFileAtomically(
    const std::string &path, const void *data, std::size_t size, std::string &error);
