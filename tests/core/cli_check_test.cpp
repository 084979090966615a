// kelmora-cli check: text and JSON reports, exit codes.
#include <gtest/gtest.h>

#include <fstream>

#include "cli_process.h"
#include "model/puzzle_file.h"
#include "shared_puzzle_files.h"
#include "solver/derive_clues.h"
#include "solver/random_picture.h"

namespace {

std::string Shared(const char *name)
{
    return SharedPuzzlePath(name, ".kmr");
}

using CliCheck = CliProcessTest;

TEST_F(CliCheck, JsonReports)
{
    // A 3 x 1 row with clue 1 and columns 1, 0, 0: the cell on the left, blank elsewhere, but
    // the given in the middle contradicts column 1.
    Puzzle bad;
    MakeEmptyPuzzle(bad, 3, 1);
    bad.lines = { { Clue { 1, 0 } }, {}, {}, { Clue { 1, 0 } } };
    bad.SetCell(1, 0, 0);
    const std::string badPath = Path("bad.kmr");
    const std::vector<std::uint8_t> bytes = StorePuzzle(bad);
    std::ofstream(badPath, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));

    struct Case
    {
        const char *name;
        std::string file;
        std::vector<std::string> parts; // pieces the JSON must hold, in order
    };
    const Case cases[] = {
        { "unique", Shared("easy-2"),
            { "{\"verdict\": \"unique\", \"grade\": \"lines\", \"counts\": {\"lines\": ",
                ", \"probes\": 0, \"guesses\": 0, \"backtracks\": 0, \"conflicts\": 0}, "
                "\"seconds\": ",
                ", \"solutions\": [[\"",
                "\"]], \"differing\": [], \"impossible_line\": null, \"stopped\": null, "
                "\"stage_seconds\": {\"lines\": ",
                ", \"probing\": ", ", \"search\": ", ", \"sat\": ", "}}\n" } },
        { "multiple", Shared("viceres"),
            { "{\"verdict\": \"multiple\", \"grade\": \"guessing\"", "\"solutions\": [[\"",
                "\"], [\"", "\"differing\": [[",
                "]], \"impossible_line\": null, \"stopped\": null, \"stage_seconds\": {" } },
        { "none", badPath,
            { "{\"verdict\": \"none\", \"grade\": \"lines\"",
                "\"solutions\": [], \"differing\": []",
                "\"impossible_line\": {\"kind\": \"column\", \"index\": 1}, \"stopped\": null" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult run = RunCli({ "check", "--json", c.file });
        EXPECT_EQ(run.exitCode, 0);
        std::size_t at = 0;
        for (const std::string &part : c.parts) {
            const std::size_t found = run.out.find(part, at);
            ASSERT_NE(found, std::string::npos) << part << "\nin " << run.out;
            at = found + part.size();
        }
    }

    // The solution rows are the known picture's.
    const CliResult unique = RunCli({ "check", "--json", Shared("easy-2") });
    std::string rows;
    for (const std::string &row : LoadSharedSolution("easy-2"))
        rows += (rows.empty() ? "\"" : ", \"") + row + "\"";
    EXPECT_NE(unique.out.find("\"solutions\": [[" + rows + "]]"), std::string::npos) << unique.out;
}

TEST_F(CliCheck, TextReport)
{
    const CliResult run = RunCli({ "check", Shared("viceres") });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("verdict: multiple\ngrade: guessing\ncounts: lines ", 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find("\nsolution 1:\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nsolution 2:\n"), std::string::npos);
    EXPECT_NE(run.out.find("\ndiffering: "), std::string::npos);
}

TEST_F(CliCheck, ExitCodes)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> arguments;
        int status;
    };
    const Case cases[] = {
        { "finished", { "check", Shared("test"), "--timeout", "60" }, 0 },
        { "timed out", { "check", "--timeout", "0.000001", Shared("light") }, 4 },
        { "missing file", { "check", "/nonexistent/kelmora.kmr" }, 3 },
        { "no file", { "check" }, 2 },
        { "two files are a batch", { "check", Shared("test"), Shared("test") }, 0 },
        { "engine", { "check", "--engine", "sat", Shared("test") }, 0 },
        { "unknown engine", { "check", "--engine", "fast", Shared("test") }, 2 },
        { "memory limit", { "check", "--memory-limit", "64", Shared("test") }, 0 },
        { "no memory", { "check", "--memory-limit", "0", Shared("test") }, 2 },
        { "memory in words", { "check", "--memory-limit", "lots", Shared("test") }, 2 },
        { "no jobs", { "check", "--jobs", "0", Shared("test") }, 2 },
        { "bad timeout", { "check", "--timeout", "soon", Shared("test") }, 2 },
        { "negative timeout", { "check", "--timeout", "-1", Shared("test") }, 2 },
        { "timeout without value", { "check", Shared("test"), "--timeout" }, 2 },
        { "unknown option", { "check", "--fast", Shared("test") }, 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.status);
        if (c.status == 4) {
            EXPECT_EQ(run.out.rfind("verdict: stopped (time limit)\n", 0), 0u) << run.out;
        }
    }
}

TEST_F(CliCheck, MemoryLimitStopsTheSatBackEnd)
{
    // A large half-open grid: its formula takes the SAT back end hundreds of megabytes.
    const RandomPictureShape shape { 200, 200, 1, 60, 3 };
    const std::string path = Path("large.kmr");
    const std::vector<std::uint8_t> bytes
        = StorePuzzle(PuzzleOfPicture(shape, RandomPicture(shape)));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));

    // Without the watch the back end would run to the time limit.
    const CliResult json = RunCli(
        { "check", "--json", "--engine", "sat", "--memory-limit", "16", "--timeout", "60", path });
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out.rfind("{\"verdict\": \"stopped\", ", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("\"stopped\": \"memory\""), std::string::npos) << json.out;

    const CliResult text = RunCli({ "check", "--engine", "sat", "--memory-limit", "16", path });
    EXPECT_EQ(text.out.rfind("verdict: stopped (memory limit)\n", 0), 0u) << text.out;
}

// --finished judges a painted grid by its clues, the picture first among the solutions; a
// grid with an undecided cell, and any grid without the option, keeps its cells as givens.
TEST_F(CliCheck, FinishedPictureJudgedByItsClues)
{
    // Two cells on a diagonal of a 2 x 2 grid: the other diagonal shows the same clues.
    Puzzle painted;
    MakeEmptyPuzzle(painted, 2, 2);
    painted.SetCell(0, 0, 0);
    painted.SetCell(1, 0, CELL_BLANK);
    painted.SetCell(0, 1, CELL_BLANK);
    painted.SetCell(1, 1, 0);
    DeriveClues(painted);
    Puzzle open = painted;
    open.SetCell(1, 1, CELL_UNDECIDED);
    const auto write = [&](const Puzzle &puzzle, const char *name) {
        const std::string path = Path(name);
        const std::vector<std::uint8_t> bytes = StorePuzzle(puzzle);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
        return path;
    };
    const std::string paintedPath = write(painted, "painted.kmr");
    const std::string openPath = write(open, "open.kmr");

    struct Case
    {
        const char *name;
        std::vector<std::string> arguments;
        std::string start; // how the JSON line starts
        std::string solutions;
    };
    const Case cases[] = {
        { "finished", { "check", "--json", "--finished", paintedPath },
            "{\"verdict\": \"multiple\"", "\"solutions\": [[\"0.\", \".0\"], [\".0\", \"0.\"]]" },
        { "batch", { "check", "--jobs", "1", "--finished", paintedPath },
            "{\"file\": ", "\"verdict\": \"multiple\"" },
        { "givens", { "check", "--json", paintedPath }, "{\"verdict\": \"unique\"",
            "\"solutions\": [[\"0.\", \".0\"]]" },
        { "not finished", { "check", "--json", "--finished", openPath }, "{\"verdict\": \"unique\"",
            "\"solutions\": [[\"0.\", \".0\"]]" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out.rfind(c.start, 0), 0u) << run.out;
        EXPECT_NE(run.out.find(c.solutions), std::string::npos) << run.out;
    }
}

TEST_F(CliCheck, BatchReportsEveryFileInOrder)
{
    const std::string damaged = Path("damaged.kmr");
    std::ofstream(damaged, std::ios::binary) << "not a puzzle at all";
    const std::string missing = Path("missing \"quoted\" \\ name.kmr");
    const std::string good = Shared("test");
    const std::string other = Shared("viceres");
    const std::string rose = std::string(KELMORA_COLLECTION_DIR) + "/olsak/rose.g";
    // Takes the check minutes: stopped by the time limit.
    const std::string slow
        = std::string(KELMORA_PUZZLES_DIR) + "/hard/scattered_two_colours_50.kmr";

    struct Case
    {
        const char *name;
        std::string jobs;
        std::vector<std::string> files;
        int status;
    };
    const Case cases[] = {
        { "good", "2", { good, rose, other }, 0 },
        { "one job", "1", { other, good }, 0 },
        { "damaged and missing among good", "2", { good, damaged, missing, rose }, 3 },
        { "slow among good", "2", { slow, good, rose }, 4 },
        { "unreadable outranks slow", "3", { slow, missing, good }, 3 },
        { "one file with jobs", "2", { good }, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args { "check", "--timeout", "1", "--jobs", c.jobs };
        args.insert(args.end(), c.files.begin(), c.files.end());
        const CliResult run = RunCli(args);
        EXPECT_EQ(run.exitCode, c.status);
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos;
             at = end + 1)
            lines.push_back(run.out.substr(at, end - at));
        ASSERT_EQ(lines.size(), c.files.size()) << run.out;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string &file = c.files[k];
            SCOPED_TRACE(file);
            std::string quoted; // the name as a JSON string writes it
            for (const char ch : file)
                quoted += ch == '"' || ch == '\\' ? std::string { '\\', ch } : std::string { ch };
            EXPECT_EQ(lines[k].rfind("{\"file\": \"" + quoted + "\", ", 0), 0u) << lines[k];
            const bool unreadable = file == damaged || file == missing;
            EXPECT_EQ(lines[k].find("\"error\": \"") != std::string::npos, unreadable);
            EXPECT_EQ(lines[k].find("\"verdict\": ") != std::string::npos, !unreadable);
            if (file == slow) {
                EXPECT_NE(lines[k].find("\"verdict\": \"stopped\""), std::string::npos);
            } else if (file == good || file == rose) {
                EXPECT_NE(lines[k].find("\"verdict\": \"unique\""), std::string::npos);
            } else if (file == other) {
                EXPECT_NE(lines[k].find("\"verdict\": \"multiple\""), std::string::npos);
            }
        }
    }
}

} // namespace
