#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/check_batch.h"
#include "cli/check_report.h"
#include "cli/commands.h"
#include "solver/check_engine.h"

namespace {

constexpr const char *CHECK_SYNOPSIS
    = "check [--timeout SECONDS] [--memory-limit MB] [--json] [--engine auto|search|sat] "
      "[--jobs N] [--finished] FILE...";

struct CheckArguments
{
    std::vector<std::string> files;
    double timeout = 0;
    std::uint64_t memoryLimitMB = CheckOptions {}.memoryLimitMB;
    bool json = false;
    CheckEngineChoice engine = CheckEngineChoice::Auto;
    int jobs = 0; // 0: one file alone, or as many threads as the machine has cores
    bool finished = false; // a file decided to the last cell is judged by its clues
};

bool ParseEngine(const char *name, CheckEngineChoice &engine)
{
    constexpr std::pair<const char *, CheckEngineChoice> kEngines[] = {
        { "auto", CheckEngineChoice::Auto },
        { "search", CheckEngineChoice::Search },
        { "sat", CheckEngineChoice::Sat },
    };
    for (const auto &[engineName, choice] : kEngines) {
        if (std::strcmp(name, engineName) == 0) {
            engine = choice;
            return true;
        }
    }
    return false;
}

bool ParseJobs(const char *value, int &jobs)
{
    char *end = nullptr;
    const long count = std::strtol(value, &end, 10);
    if (end == value || *end != '\0' || count < 1 || count > 1024)
        return false;
    jobs = static_cast<int>(count);
    return true;
}

bool ParseTimeout(const char *value, double &timeout)
{
    char *end = nullptr;
    timeout = std::strtod(value, &end);
    return end != value && *end == '\0' && std::isfinite(timeout) && timeout > 0;
}

// Whole megabytes, 1 to 2^20 (a tebibyte).
bool ParseMemoryLimit(const char *value, std::uint64_t &megabytes)
{
    char *end = nullptr;
    const long long count = std::strtoll(value, &end, 10);
    if (end == value || *end != '\0' || count < 1 || count > (1LL << 20))
        return false;
    megabytes = static_cast<std::uint64_t>(count);
    return true;
}

bool ParseArguments(int argc, char **argv, CheckArguments &args)
{
    for (int i = 0; i < argc; ++i) {
        const char *arg = argv[i];
        if (arg[0] != '-') {
            args.files.emplace_back(arg);
            continue;
        }
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--json") == 0)
            args.json = true;
        else if (std::strcmp(arg, "--finished") == 0)
            args.finished = true;
        else if (std::strcmp(arg, "--engine") == 0 && hasValue) {
            if (!ParseEngine(argv[++i], args.engine))
                return false;
        } else if (std::strcmp(arg, "--jobs") == 0 && hasValue) {
            if (!ParseJobs(argv[++i], args.jobs))
                return false;
        } else if (std::strcmp(arg, "--timeout") == 0 && hasValue) {
            if (!ParseTimeout(argv[++i], args.timeout))
                return false;
        } else if (std::strcmp(arg, "--memory-limit") == 0 && hasValue) {
            if (!ParseMemoryLimit(argv[++i], args.memoryLimitMB))
                return false;
        } else {
            return false;
        }
    }
    return !args.files.empty();
}

} // namespace

int RunCheckCommand(int argc, char **argv)
{
    CheckArguments args;
    if (!ParseArguments(argc, argv, args))
        return UsageError(CHECK_SYNOPSIS);
    CheckOptions options;
    options.timeLimitSeconds = args.timeout;
    options.memoryLimitMB = args.memoryLimitMB;
    options.engine = args.engine;
    if (args.files.size() > 1 || args.jobs > 0) {
        const int jobs = args.jobs > 0
            ? args.jobs
            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        return CheckFiles(args.files, options, jobs, args.finished);
    }

    Puzzle puzzle;
    if (!LoadCommandPuzzle(args.files.front().c_str(), puzzle))
        return EXIT_CLI_FAILURE;
    Puzzle checked = puzzle;
    if (args.finished)
        TakeFinishedPicture(checked, options);
    const CheckResult result = CheckPuzzle(checked, options);
    const std::string text
        = args.json ? FormatCheckJson(result, puzzle) : FormatCheckText(result, puzzle);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0)
        return EXIT_CLI_FAILURE;
    return result.verdict == CheckVerdict::TimedOut ? EXIT_CHECK_TIMEOUT : EXIT_CLI_OK;
}
