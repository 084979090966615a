#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/file_arguments.h"
#include "cli/text_form.h"
#include "solver/suggestion_engine.h"

namespace {

constexpr const char *SUGGEST_SYNOPSIS = "suggest FILE [--goal unique|probing|lines] "
                                         "[--max-changes N] [--timeout SECONDS] [--json] "
                                         "[--output OUT.kmr]";

// Exit codes beyond the shared ones.
constexpr int EXIT_SUGGEST_UNREACHED = 1;
constexpr int EXIT_SUGGEST_TIMEOUT = 4;

struct SuggestArguments
{
    const char *file = nullptr;
    const char *output = nullptr;
    SuggestOptions options;
    bool json = false;
};

bool ParseArguments(int argc, char **argv, SuggestArguments &args)
{
    return ParseFileArguments(argc, argv, args.file, [&](int &i) {
        if (std::strcmp(argv[i], "--json") == 0) {
            args.json = true;
            return true;
        }
        if (i + 1 >= argc)
            return false;
        const char *name = argv[i];
        const char *value = argv[++i];
        char *end = nullptr;
        if (std::strcmp(name, "--goal") == 0)
            return ParseSuggestGoal(value, args.options.goal);
        if (std::strcmp(name, "--output") == 0) {
            args.output = value;
            return true;
        }
        if (std::strcmp(name, "--max-changes") == 0) {
            const long count = std::strtol(value, &end, 10);
            args.options.maxChanges = static_cast<int>(count);
            return end != value && *end == '\0' && count >= 0 && count <= INT_MAX;
        }
        if (std::strcmp(name, "--timeout") == 0) {
            const double seconds = std::strtod(value, &end);
            args.options.timeLimitSeconds = seconds;
            return end != value && *end == '\0' && std::isfinite(seconds) && seconds > 0;
        }
        return false;
    });
}

// The verdict and grade of the changed picture; "stopped" when its check was cut short.
std::string Verdict(const SuggestionResult &r)
{
    return CheckVerdictName(r.verdict);
}

std::string FormatText(const SuggestionResult &r)
{
    std::string text = std::string("goal: ") + SuggestGoalName(r.goal) + '\n';
    text += std::string("reached: ") + (r.reached ? "yes" : "no")
        + (r.outcome == SuggestOutcome::TimedOut ? " (time limit)" : "") + '\n';
    text += "changes: " + std::to_string(r.changes.size()) + '\n';
    for (const SuggestedChange &c : r.changes) {
        text += "  (" + std::to_string(c.column) + ", " + std::to_string(c.row) + ") "
            + CellChar(c.from) + " -> " + CellChar(c.to) + ", undecided "
            + std::to_string(c.undecidedBefore) + " -> " + std::to_string(c.undecidedAfter) + '\n';
    }
    text += "undecided: " + std::to_string(r.undecidedBefore) + " -> "
        + std::to_string(r.undecidedAfter) + '\n';
    text += "verdict: " + Verdict(r) + '\n';
    text += std::string("grade: ") + CheckGradeName(r.grade) + '\n';
    text += "seconds: " + FormatSeconds(r.seconds) + '\n';
    return text;
}

// Every string written here is a fixed word, so none needs escaping. Cell values are numbers:
// -1 blank, 0 and up a colour index.
std::string FormatJson(const SuggestionResult &r)
{
    std::string json = std::string("{\"goal\": \"") + SuggestGoalName(r.goal) + "\", ";
    json += std::string("\"reached\": ") + (r.reached ? "true" : "false") + ", ";
    json += "\"changes\": [";
    for (std::size_t k = 0; k < r.changes.size(); ++k) {
        const SuggestedChange &c = r.changes[k];
        json += (k ? ", {" : "{") + std::string("\"column\": ") + std::to_string(c.column)
            + ", \"row\": " + std::to_string(c.row) + ", \"from\": " + std::to_string(c.from)
            + ", \"to\": " + std::to_string(c.to) + '}';
    }
    json += "], \"undecided_before\": " + std::to_string(r.undecidedBefore);
    json += ", \"undecided_after\": " + std::to_string(r.undecidedAfter);
    json += ", \"verdict\": \"" + Verdict(r) + "\"";
    json += std::string(", \"grade\": \"") + CheckGradeName(r.grade) + "\"";
    json += ", \"seconds\": " + FormatSeconds(r.seconds);
    return json + "}\n";
}

// Why the picture cannot be worked on, or null when it can.
std::string Refusal(const SuggestionResult &r)
{
    switch (r.outcome) {
    case SuggestOutcome::Undecided:
        return "未確定のセルがあります（最初は (" + std::to_string(r.firstUndecidedColumn) + ", "
            + std::to_string(r.firstUndecidedRow) + ")）。全てのセルを決めた絵に提案します";
    case SuggestOutcome::Empty:
        return "セルのないパズルには提案できません";
    case SuggestOutcome::Malformed:
        return "絵のセルがパズルの大きさや色に合いません";
    case SuggestOutcome::Finished:
    case SuggestOutcome::Stopped:
    case SuggestOutcome::TimedOut:
        break;
    }
    return {};
}

} // namespace

int RunSuggestCommand(int argc, char **argv)
{
    SuggestArguments args;
    if (!ParseArguments(argc, argv, args))
        return UsageError(SUGGEST_SYNOPSIS);
    Puzzle puzzle;
    if (!LoadCommandPuzzle(args.file, puzzle))
        return EXIT_CLI_FAILURE;
    const SuggestionResult result = SuggestChanges(puzzle, args.options);
    if (const std::string refusal = Refusal(result); !refusal.empty()) {
        std::fprintf(stderr, "%s: %s\n", args.file, refusal.c_str());
        return EXIT_CLI_FAILURE;
    }
    if (args.output) {
        ApplyChanges(puzzle, result.changes);
        if (!SaveCommandPuzzle(args.output, puzzle))
            return EXIT_CLI_FAILURE;
    }
    const std::string text = args.json ? FormatJson(result) : FormatText(result);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0)
        return EXIT_CLI_FAILURE;
    if (result.outcome == SuggestOutcome::TimedOut)
        return EXIT_SUGGEST_TIMEOUT;
    return result.reached ? EXIT_CLI_OK : EXIT_SUGGEST_UNREACHED;
}
