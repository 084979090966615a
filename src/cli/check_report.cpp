#include "cli/check_report.h"

#include <cstdio>
#include <utility>

#include "cli/text_form.h"

namespace {

std::string Row(const std::vector<std::int16_t> &grid, int width, int y)
{
    std::string row;
    for (int x = 0; x < width; ++x)
        row += CellChar(grid[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width]);
    return row;
}

std::string LineName(const ImpossibleLine &line)
{
    return std::string(line.isColumn ? "column" : "row") + ' ' + std::to_string(line.index);
}

} // namespace

std::string JsonString(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string StageSecondsText(const CheckStageSeconds &stages, bool json)
{
    const std::pair<const char *, double> parts[] = {
        { "lines", stages.lines },
        { "probing", stages.probing },
        { "search", stages.search },
        { "sat", stages.sat },
    };
    std::string text;
    for (const auto &[name, seconds] : parts) {
        text += text.empty() ? "" : ", ";
        text += json ? std::string("\"") + name + "\": " : std::string(name) + ' ';
        text += FormatSeconds(seconds);
    }
    return text;
}

std::string FormatCheckText(const CheckResult &r, const Puzzle &puzzle)
{
    const char *why = r.stopped == CheckStop::Time ? " (time limit)"
        : r.stopped == CheckStop::Memory           ? " (memory limit)"
                                                   : "";
    std::string text = std::string("verdict: ") + CheckVerdictName(r.verdict) + why + '\n';
    text += std::string("grade: ") + CheckGradeName(r.grade) + '\n';
    text += "counts: lines " + std::to_string(r.counts.lines) + ", probes "
        + std::to_string(r.counts.probes) + ", guesses " + std::to_string(r.counts.guesses)
        + ", backtracks " + std::to_string(r.counts.backtracks) + ", conflicts "
        + std::to_string(r.counts.conflicts) + '\n';
    text += "seconds: " + FormatSeconds(r.seconds) + '\n';
    text += "stage seconds: " + StageSecondsText(r.stageSeconds, false) + '\n';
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

std::string FormatCheckJson(const CheckResult &r, const Puzzle &puzzle, const std::string *file)
{
    // Every other string written here is a fixed word or made of cell characters.
    std::string json = "{";
    if (file)
        json += "\"file\": " + JsonString(*file) + ", ";
    json += std::string("\"verdict\": \"") + CheckVerdictName(r.verdict) + "\", ";
    json += std::string("\"grade\": \"") + CheckGradeName(r.grade) + "\", ";
    json += "\"counts\": {\"lines\": " + std::to_string(r.counts.lines) + ", \"probes\": "
        + std::to_string(r.counts.probes) + ", \"guesses\": " + std::to_string(r.counts.guesses)
        + ", \"backtracks\": " + std::to_string(r.counts.backtracks)
        + ", \"conflicts\": " + std::to_string(r.counts.conflicts) + "}, ";
    json += "\"seconds\": " + FormatSeconds(r.seconds) + ", ";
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
    const char *stopped = CheckStopName(r.stopped);
    json += std::string(", \"stopped\": ") + (stopped ? '"' + std::string(stopped) + '"' : "null");
    json += ", \"stage_seconds\": {" + StageSecondsText(r.stageSeconds, true) + '}';
    return json + "}\n";
}
