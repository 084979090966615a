#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/file_arguments.h"
#include "cli/text_form.h"
#include "solver/analysis_runner.h"

namespace {

constexpr const char *SOLVE_SYNOPSIS = "solve [--until-phase P] [--trace] [--output OUT.kmr] FILE";

// Exit codes beyond the shared ones.
constexpr int EXIT_SOLVE_UNFINISHED = 1; // the chain ended with no progress or progress
constexpr int EXIT_SOLVE_CONTRADICTION = 2; // the clues cannot be satisfied

struct SolveOptions
{
    int untilPhase = 4;
    bool trace = false;
    const char *output = nullptr;
    const char *file = nullptr;
};

bool ParseOptions(int argc, char **argv, SolveOptions &options)
{
    return ParseFileArguments(argc, argv, options.file, [&](int &i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--trace") == 0) {
            options.trace = true;
            return true;
        }
        if (i + 1 >= argc)
            return false;
        if (std::strcmp(arg, "--until-phase") == 0) {
            const char *value = argv[++i];
            if (std::strlen(value) != 1 || value[0] < '0' || value[0] > '4')
                return false;
            options.untilPhase = value[0] - '0';
            return true;
        }
        if (std::strcmp(arg, "--output") == 0) {
            options.output = argv[++i];
            return true;
        }
        return false;
    });
}

// Prints every notification of a traced run as it arrives.
class TracePrinter : public SolverNotifyTarget
{
public:
    void Send(int msg, int wParam, long lParam) override
    {
        switch (msg) {
        case WMU_LINE_BEGIN:
            std::fprintf(stderr, "send LINE_BEGIN %d %ld\n", wParam, lParam);
            break;
        case WMU_LINE_END:
            std::fprintf(stderr, "send LINE_END %d %ld\n", wParam, lParam);
            break;
        case WMU_PHASE_CHANGED:
            std::fprintf(stderr, "send PHASE_CHANGED %d\n", wParam);
            break;
        default:
            std::fprintf(stderr, "send %d %d %ld\n", msg, wParam, lParam);
            break;
        }
    }

    void Post(int msg, int wParam, long lParam) override
    {
        if (msg == WMU_SOLVE_FINISHED)
            std::fprintf(stderr, "post SOLVE_FINISHED %d\n", wParam);
        else
            std::fprintf(stderr, "post %d %d %ld\n", msg, wParam, lParam);
    }
};

// The message on one line.
std::string OneLine(const char *message)
{
    std::string text = message ? message : "";
    for (char &c : text) {
        if (c == '\n')
            c = ' ';
    }
    return text;
}

int ExitStatusOf(int result)
{
    switch (result) {
    case SOLVE_ALREADY_COMPLETE:
    case SOLVE_COMPLETED:
        return EXIT_CLI_OK;
    case SOLVE_CONTRADICTION:
        return EXIT_SOLVE_CONTRADICTION;
    default:
        return EXIT_SOLVE_UNFINISHED;
    }
}

} // namespace

int RunSolveCommand(int argc, char **argv)
{
    SolveOptions options;
    if (!ParseOptions(argc, argv, options))
        return UsageError(SOLVE_SYNOPSIS);
    Puzzle puzzle;
    if (!LoadCommandPuzzle(options.file, puzzle))
        return EXIT_CLI_FAILURE;
    // The window never starts an analysis of an empty grid.
    if (puzzle.IsEmpty()) {
        std::fprintf(stderr, "%s: the puzzle has no cells\n", options.file);
        return EXIT_CLI_FAILURE;
    }

    // Without a window the question before phase 4 is answered Yes unless the run is to stop
    // at phase 3.
    TracePrinter printer;
    const AnalysisEnd end
        = RunAnalysis(puzzle, options.untilPhase, options.trace ? &printer : nullptr);
    std::printf("result %d\nphase %d\nmessage %s\ngrid\n%s", end.result, end.phase,
        OneLine(end.message).c_str(), FormatGrid(puzzle).c_str());
    if (std::fflush(stdout) != 0)
        return EXIT_CLI_FAILURE;
    if (options.output && !SaveCommandPuzzle(options.output, puzzle))
        return EXIT_CLI_FAILURE;
    return ExitStatusOf(end.result);
}
