// The arguments of a command that works on one FILE among its options.
#pragma once

#include <functional>

// Called with the index of an argument that starts with '-'; it may take the value after it by
// advancing the index. Returns false for an unknown option or a bad value.
using CommandOption = std::function<bool(int &index)>;

// Walks the arguments: the options go to `option`, the one other argument is the file. False
// when an option is refused, a second file comes or there is none.
bool ParseFileArguments(int argc, char **argv, const char *&file, const CommandOption &option);
