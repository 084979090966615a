#include "cli/file_arguments.h"

bool ParseFileArguments(int argc, char **argv, const char *&file, const CommandOption &option)
{
    for (int i = 0; i < argc; ++i) {
        const char *arg = argv[i];
        if (arg[0] == '-') {
            if (!option(i))
                return false;
        } else if (file) {
            return false;
        } else {
            file = arg;
        }
    }
    return file != nullptr;
}
