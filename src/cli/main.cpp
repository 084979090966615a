// kelmora-cli: command-line access to puzzle files.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "model/puzzle_file_io.h"

namespace {

struct Subcommand
{
    const char *name;
    const char *synopsis;
    const char *summary;
    int (*run)(int argc, char **argv);
};

constexpr Subcommand kSubcommands[] = {
    { "info", "info FILE", "print the size, colours, clues and cells of a puzzle", RunInfoCommand },
    { "solve", "solve [--until-phase P] [--trace] [--output OUT.kmr] FILE",
        "run the analysis chain as the window does and print the grid", RunSolveCommand },
    { "derive", "derive FILE OUT.kmr", "derive the clues of a finished picture into a new file",
        RunDeriveCommand },
    { "check",
        "check [--timeout SECONDS] [--memory-limit MB] [--json] [--engine auto|search|sat] "
        "[--jobs N] [--finished] FILE...",
        "tell whether the puzzle has one solution, several or none; several files (or --jobs)\n"
        "      are checked on N threads (default: the cores), one JSON line each in their order",
        RunCheckCommand },
    { "suggest",
        "suggest FILE [--goal unique|probing|lines] [--max-changes N] [--timeout SECONDS] [--json] "
        "[--output OUT.kmr]",
        "suggest cell changes that make the picture unique or solvable without guessing",
        RunSuggestCommand },
    { "convert",
        "convert [--from FORMAT] [--to FORMAT] [--index N] [--block N] [--width N] [--height N] "
        "[--colours N] [--background B] [--clean-up N] [--snap] [--max-colours N] [--picture] "
        "[--solution] IN OUT",
        "write the puzzle in IN to OUT; formats: kmr xml pbn non g png gif bmp jpg (in), svg pdf "
        "html (out); a web page opens in the desktop's language; a picture's size, colours and "
        "blank background follow --width, --height, --colours and --background "
        "auto|transparent|corner|#RRGGBB|threshold:L; --clean-up N merges regions of fewer than "
        "N cells (0: none; a photograph reduced by --colours: 3)",
        RunConvertCommand },
};

int FlushStdout()
{
    return std::fflush(stdout) == 0 ? EXIT_CLI_OK : EXIT_CLI_FAILURE;
}

bool IsHelpOption(const char *arg)
{
    return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
}

int PrintHelp()
{
    std::printf(
        "Usage: kelmora-cli COMMAND [OPTIONS] FILE...\n"
        "       kelmora-cli --help | --version\n\n"
        "Reads, solves, derives and converts colour nonograms: Kelmora files (.kmr), webpbn XML,\n"
        ".non, Olsak .g and pictures.\n\n"
        "Commands:\n");
    for (const Subcommand &command : kSubcommands)
        std::printf("  %s\n      %s\n", command.synopsis, command.summary);
    std::printf(
        "\nExit status: 0 success; 2 misuse; 3 a file that cannot be read or written;\n"
        "solve: 1 unfinished, 2 contradiction; derive: 1 undecided cells;\n"
        "check: 4 time limit reached (several files: 3 some unreadable, else 4 some timed out);\n"
        "suggest: 1 goal not reached, 3 undecided cells, 4 time limit reached.\n"
        "See kelmora-cli(1).\n");
    return FlushStdout();
}

} // namespace

int UsageError(const char *synopsis)
{
    std::fprintf(stderr, "usage: kelmora-cli %s\nTry 'kelmora-cli --help' for more information.\n",
        synopsis);
    return EXIT_CLI_USAGE;
}

bool SaveCommandPuzzle(const char *path, const Puzzle &puzzle)
{
    std::string message;
    if (SavePuzzleFile(path, puzzle, &message))
        return true;
    std::fprintf(stderr, "%s\n", message.c_str());
    return false;
}

int main(int argc, char **argv)
{
    if (argc == 2 && IsHelpOption(argv[1]))
        return PrintHelp();
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("kelmora-cli %s\n", KELMORA_VERSION);
        return FlushStdout();
    }
    if (argc >= 2) {
        for (const Subcommand &command : kSubcommands) {
            if (std::strcmp(argv[1], command.name) != 0)
                continue;
            if (argc == 3 && IsHelpOption(argv[2])) {
                std::printf("usage: kelmora-cli %s\n  %s\n", command.synopsis, command.summary);
                return FlushStdout();
            }
            return command.run(argc - 2, argv + 2);
        }
    }
    return UsageError("COMMAND [OPTIONS] FILE...");
}
