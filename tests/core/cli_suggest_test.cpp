// kelmora-cli suggest: text and JSON reports, the changed picture written out, exit codes.
#include <gtest/gtest.h>

#include <fstream>

#include "cli_process.h"
#include "model/puzzle_file.h"
#include "model/puzzle_file_io.h"
#include "shared_puzzle_files.h"
#include "solver/check_engine.h"
#include "solver/derive_clues.h"

namespace {

using CliSuggest = CliProcessTest;

// A frame around a 2 x 2 checkerboard walled in by blanks: two solutions, one change from one.
const char *const kBoard[] = { "######", "#....#", "#.#..#", "#..#.#", "#....#", "######" };

// Writes the board's picture, with `undecided` cells left open, and returns its path.
std::string WriteBoard(const std::string &path, int undecided = 0)
{
    Puzzle board;
    MakeEmptyPuzzle(board, 6, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x)
            board.SetCell(x, y, kBoard[y][x] == '#' ? 0 : CELL_BLANK);
    }
    DeriveClues(board);
    for (int k = 0; k < undecided; ++k)
        board.SetCell(5 - k, 4, CELL_UNDECIDED);
    const std::vector<std::uint8_t> bytes = StorePuzzle(board);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST_F(CliSuggest, JsonReportAndChangedPicture)
{
    const std::string board = WriteBoard(Path("board.kmr"));
    const std::string out = Path("fixed.kmr");
    const CliResult run = RunCli({ "suggest", "--json", "--output", out, board });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> parts = {
        "{\"goal\": \"unique\", \"reached\": true, \"changes\": [{\"column\": ",
        ", \"row\": ",
        ", \"from\": ",
        ", \"to\": ",
        "}], \"undecided_before\": 4, \"undecided_after\": 0, \"verdict\": \"unique\", "
        "\"grade\": \"lines\", \"seconds\": ",
        "}\n",
    };
    std::size_t at = 0;
    for (const std::string &part : parts) {
        const std::size_t found = run.out.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\nin " << run.out;
        at = found + part.size();
    }

    // The written picture differs in one cell, carries its own clues and is unique.
    Puzzle fixed;
    ASSERT_EQ(LoadPuzzleFile(out, fixed), LoadError::None);
    Puzzle derived = fixed;
    DeriveClues(derived);
    EXPECT_EQ(fixed.lines, derived.lines);
    int changed = 0;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x)
            changed += fixed.Cell(x, y) != (kBoard[y][x] == '#' ? 0 : CELL_BLANK) ? 1 : 0;
    }
    EXPECT_EQ(changed, 1);
    for (std::int16_t &cell : fixed.cells)
        cell = CELL_UNDECIDED;
    EXPECT_EQ(CheckPuzzle(fixed).verdict, CheckVerdict::Unique);
}

TEST_F(CliSuggest, TextReport)
{
    const CliResult run = RunCli({ "suggest", "--goal", "lines", WriteBoard(Path("b.kmr")) });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("goal: lines\nreached: yes\nchanges: 1\n  (", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(", undecided 4 -> 0\nundecided: 4 -> 0\nverdict: unique\n"
                           "grade: lines\nseconds: "),
        std::string::npos)
        << run.out;
}

TEST_F(CliSuggest, ExitCodes)
{
    const std::string board = WriteBoard(Path("board.kmr"));
    const std::string open = WriteBoard(Path("open.kmr"), 2);
    const std::string empty = Path("empty.kmr");
    std::ofstream { empty };
    struct Case
    {
        const char *name;
        std::vector<std::string> arguments;
        int status;
        const char *err; // what standard error holds, or nothing
    };
    const Case cases[] = {
        { "reached", { "suggest", board, "--goal", "probing" }, 0, nullptr },
        { "no change allowed", { "suggest", "--max-changes", "0", board }, 1, nullptr },
        { "timed out", { "suggest", "--timeout", "0.000001", board }, 4, nullptr },
        { "undecided cells", { "suggest", open }, 3, "未確定のセルがあります（最初は (4, 4)）" },
        { "no cells", { "suggest", empty }, 3, "セルのないパズル" },
        { "missing file", { "suggest", "/nonexistent/kelmora.kmr" }, 3, nullptr },
        { "no file", { "suggest" }, 2, nullptr },
        { "unknown goal", { "suggest", "--goal", "pretty", board }, 2, nullptr },
        { "negative count", { "suggest", "--max-changes", "-1", board }, 2, nullptr },
        { "count not a number", { "suggest", "--max-changes", "few", board }, 2, nullptr },
        { "bad timeout", { "suggest", "--timeout", "0", board }, 2, nullptr },
        { "option without value", { "suggest", board, "--goal" }, 2, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.status) << run.err;
        if (c.err) {
            EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        }
        if (c.status == 4) {
            EXPECT_EQ(run.out.rfind("goal: unique\nreached: no (time limit)\n", 0), 0u) << run.out;
        }
    }
}

} // namespace
