// Running a helper program over pipes: the whole input to its standard input, its whole
// standard output back, and the program reaped. Its standard error stays ours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Starts the program at the absolute path `path` directly (no shell, no search; its argument
// list is its path alone), writes `input` to it and closes its input, then reads its output to
// the end and waits for it. True when it exited with status 0; otherwise false with the reason
// in `error`, the program's output so far in `output`. The program must read its whole input
// before it writes much, or both sides wait on full pipes. Safe to call from several threads.
bool RunHelperProcess(const std::string &path, const std::vector<std::uint8_t> &input,
    std::vector<std::uint8_t> &output, std::string &error);
