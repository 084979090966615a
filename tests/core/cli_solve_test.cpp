// Runs `kelmora-cli solve` as a separate process on small puzzle files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_process.h"
#include "model/puzzle_file_io.h"
#include "solver_fixtures.h"

namespace {

namespace fs = std::filesystem;

class CliSolve : public CliProcessTest
{
protected:
    std::string Save(const char *name, const Puzzle &puzzle)
    {
        const std::string path = (m_dir / name).string();
        EXPECT_TRUE(SavePuzzleFile(path, puzzle)) << path;
        return path;
    }

    CliResult Solve(const std::vector<std::string> &args) const
    {
        std::vector<std::string> command = { "solve" };
        command.insert(command.end(), args.begin(), args.end());
        return RunCli(command);
    }
};

// Columns "1A 1B" and "1B", rows "1A 1B" and "1B": phase 1 decides three cells, phase 2 the
// last one.
Puzzle TwoByTwo()
{
    return PuzzleOfPicture({ "AB", "B." }, 2, { "??", "??" });
}

TEST_F(CliSolve, PrintsTheEndOfTheChainAndTracesEveryNotification)
{
    const CliResult outcome = Solve({ "--trace", Save("small.kmr", TwoByTwo()) });
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out,
        "result 2\nphase 2\nmessage 全て完了 我が解析力の前に敵なし！\n"
        "grid\n01\n1.\n");
    const std::string lines = "send LINE_BEGIN 0 0\nsend LINE_END 0 0\n"
                              "send LINE_BEGIN 0 1\nsend LINE_END 0 1\n"
                              "send LINE_BEGIN 1 0\nsend LINE_END 1 0\n"
                              "send LINE_BEGIN 1 1\nsend LINE_END 1 1\n";
    EXPECT_EQ(outcome.err,
        "post SOLVE_FINISHED 4\n" + lines + "post SOLVE_FINISHED 5\n" + lines
            + "post SOLVE_FINISHED 2\n");
}

TEST_F(CliSolve, ResultsMessagesAndExitStatus)
{
    struct Case
    {
        const char *name;
        Puzzle puzzle;
        std::vector<std::string> options;
        std::string out;
        int status;
    };
    const Case cases[] = {
        { "stopped after phase 0", TwoByTwo(), { "--until-phase", "0" },
            "result 4\nphase 0\nmessage \ngrid\n??\n??\n", 1 },
        { "stopped after phase 1", TwoByTwo(), { "--until-phase", "1" },
            "result 5\nphase 1\nmessage \ngrid\n01\n1?\n", 1 },
        { "totals differ", MakePuzzle({ "1A", "" }, { "2A", "" }), {},
            "result 6\nphase 0\nmessage なんか、数字間違ってません？\ngrid\n??\n??\n", 2 },
        { "complete already", PuzzleOfPicture({ "AB", "B." }, 2, {}), {},
            "result 1\nphase 1\nmessage もう完成しとるやんか！\ngrid\n01\n1.\n", 0 },
        // Phases 0 to 3 cannot tell the two diagonals apart; No to the question ends it.
        { "question answered No", MakePuzzle({ "1A", "1A" }, { "1A", "1A" }, 1),
            { "--until-phase", "3" },
            "result 4\nphase 3\nmessage フェーズ0～3では解析できませんでした(;_;) "
            "フェーズ4以降も試してみる？\ngrid\n??\n??\n",
            1 },
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = c.options;
        args.push_back(Save("case.kmr", c.puzzle));
        const CliResult outcome = Solve(args);
        EXPECT_EQ(outcome.out, c.out) << c.name;
        EXPECT_EQ(outcome.exitCode, c.status) << c.name;
        EXPECT_EQ(outcome.err, "") << c.name;
    }
}

TEST_F(CliSolve, SearchAnnouncesPhaseFive)
{
    // A puzzle of several solutions: no single trial of phase 4 completes it, so the search
    // goes on to phase 5, and the window shows that phase when the result arrives.
    const CliResult outcome
        = Solve({ "--trace", std::string(KELMORA_PUZZLES_DIR) + "/viceres.kmr" });
    EXPECT_EQ(outcome.out.substr(0, outcome.out.find("grid")),
        "result 2\nphase 5\nmessage 全て完了 我が解析力の前に敵なし！\n");
    EXPECT_NE(outcome.err.find("send PHASE_CHANGED 5\n"), std::string::npos);
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST_F(CliSolve, WritesTheSolvedPuzzle)
{
    const std::string out = (m_dir / "solved.kmr").string();
    const CliResult outcome = Solve({ "--output", out, Save("small.kmr", TwoByTwo()) });
    ASSERT_EQ(outcome.exitCode, 0);
    Puzzle solved;
    ASSERT_EQ(LoadPuzzleFile(out, solved), LoadError::None);
    EXPECT_EQ(solved, PuzzleOfPicture({ "AB", "B." }, 2, {}));
}

TEST_F(CliSolve, UsageAndFileErrors)
{
    const std::string file = Save("small.kmr", TwoByTwo());
    const std::vector<std::vector<std::string>> misuse = {
        {},
        { "--until-phase", "5", file },
        { "--until-phase", "-1", file },
        { "--until-phase", file },
        { "--output" },
        { "--fast", file },
        { file, file },
    };
    for (const auto &args : misuse) {
        const CliResult outcome = Solve(args);
        EXPECT_EQ(outcome.exitCode, 2) << (args.empty() ? "" : args.back());
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err, "");
    }
    const CliResult missing = Solve({ (m_dir / "missing.kmr").string() });
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err, "");
}

} // namespace
