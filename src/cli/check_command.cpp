#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "cli/commands.h"
#include "cli/file_arguments.h"
#include "cli/text_form.h"
#include "solver/check_engine.h"

namespace {

constexpr const char *CHECK_SYNOPSIS
    = "check FILE [--timeout SECONDS] [--json] [--engine auto|search|sat]";

// The exit code beyond the shared ones: the time limit ran out.
constexpr int EXIT_CHECK_TIMEOUT = 4;

struct CheckArguments
{
    const char *file = nullptr;
    double timeout = 0;
    bool json = false;
    CheckEngineChoice engine = CheckEngineChoice::Auto;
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

bool ParseArguments(int argc, char **argv, CheckArguments &args)
{
    return ParseFileArguments(argc, argv, args.file, [&](int &i) {
        if (std::strcmp(argv[i], "--json") == 0) {
            args.json = true;
            return true;
        }
        if (std::strcmp(argv[i], "--engine") == 0 && i + 1 < argc)
            return ParseEngine(argv[++i], args.engine);
        if (std::strcmp(argv[i], "--timeout") != 0 || i + 1 >= argc)
            return false;
        const char *value = argv[++i];
        char *end = nullptr;
        args.timeout = std::strtod(value, &end);
        return end != value && *end == '\0' && std::isfinite(args.timeout) && args.timeout > 0;
    });
}

std::string Row(const std::vector<std::int16_t> &grid, int width, int y)
{
    std::string row;
    for (int x = 0; x < width; ++x)
        row += CellChar(grid[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width]);
    return row;
}

std::string Seconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", seconds);
    return text;
}

std::string LineName(const ImpossibleLine &line)
{
    return std::string(line.isColumn ? "column" : "row") + ' ' + std::to_string(line.index);
}

std::string FormatText(const CheckResult &r, const Puzzle &puzzle)
{
    std::string text = std::string("verdict: ") + CheckVerdictName(r.verdict)
        + (r.verdict == CheckVerdict::TimedOut ? " (time limit)" : "") + '\n';
    text += std::string("grade: ") + CheckGradeName(r.grade) + '\n';
    text += "counts: lines " + std::to_string(r.counts.lines) + ", probes "
        + std::to_string(r.counts.probes) + ", guesses " + std::to_string(r.counts.guesses)
        + ", backtracks " + std::to_string(r.counts.backtracks) + ", conflicts "
        + std::to_string(r.counts.conflicts) + '\n';
    text += "seconds: " + Seconds(r.seconds) + '\n';
    if (r.impossibleLine)
        text += "impossible line: " + LineName(*r.impossibleLine) + '\n';
    for (std::size_t k = 0; k < r.solutions.size(); ++k) {
        text += "solution " + std::to_string(k + 1) + ":\n";
        for (int y = 0; y < puzzle.height; ++y)
            text += Row(r.solutions[k], puzzle.width, y) + '\n';
    }
    if (r.verdict == CheckVerdict::Multiple) {
        text += "differing: " + std::to_string(r.differing.size()) + " cells:";
        for (const auto &[x, y] : r.differing)
            text += " (" + std::to_string(x) + ", " + std::to_string(y) + ')';
        text += '\n';
    }
    return text;
}

// Every string written here is a fixed word or made of cell characters, so none needs
// escaping.
std::string FormatJson(const CheckResult &r, const Puzzle &puzzle)
{
    std::string json = std::string("{\"verdict\": \"") + CheckVerdictName(r.verdict) + "\", ";
    json += std::string("\"grade\": \"") + CheckGradeName(r.grade) + "\", ";
    json += "\"counts\": {\"lines\": " + std::to_string(r.counts.lines) + ", \"probes\": "
        + std::to_string(r.counts.probes) + ", \"guesses\": " + std::to_string(r.counts.guesses)
        + ", \"backtracks\": " + std::to_string(r.counts.backtracks)
        + ", \"conflicts\": " + std::to_string(r.counts.conflicts) + "}, ";
    json += "\"seconds\": " + Seconds(r.seconds) + ", ";
    json += "\"solutions\": [";
    for (std::size_t k = 0; k < r.solutions.size(); ++k) {
        json += k ? ", [" : "[";
        for (int y = 0; y < puzzle.height; ++y)
            json += (y ? ", \"" : "\"") + Row(r.solutions[k], puzzle.width, y) + '"';
        json += ']';
    }
    json += "], \"differing\": [";
    for (std::size_t k = 0; k < r.differing.size(); ++k) {
        json += (k ? ", [" : "[") + std::to_string(r.differing[k].first) + ", "
            + std::to_string(r.differing[k].second) + ']';
    }
    json += "], \"impossible_line\": ";
    if (r.impossibleLine) {
        json += std::string("{\"kind\": \"") + (r.impossibleLine->isColumn ? "column" : "row")
            + "\", \"index\": " + std::to_string(r.impossibleLine->index) + '}';
    } else {
        json += "null";
    }
    return json + "}\n";
}

} // namespace

int RunCheckCommand(int argc, char **argv)
{
    CheckArguments args;
    if (!ParseArguments(argc, argv, args))
        return UsageError(CHECK_SYNOPSIS);
    Puzzle puzzle;
    if (!LoadCommandPuzzle(args.file, puzzle))
        return EXIT_CLI_FAILURE;
    CheckOptions options;
    options.timeLimitSeconds = args.timeout;
    options.engine = args.engine;
    const CheckResult result = CheckPuzzle(puzzle, options);
    const std::string text = args.json ? FormatJson(result, puzzle) : FormatText(result, puzzle);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0)
        return EXIT_CLI_FAILURE;
    return result.verdict == CheckVerdict::TimedOut ? EXIT_CHECK_TIMEOUT : EXIT_CLI_OK;
}
