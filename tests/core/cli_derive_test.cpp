// kelmora-cli derive: clues from a finished picture into a new file.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_process.h"
#include "model/puzzle_file_io.h"
#include "solver_fixtures.h"

namespace {

class CliDerive : public CliProcessTest
{
protected:
    void Write(const std::string &path, const Puzzle &puzzle) const
    {
        ASSERT_TRUE(SavePuzzleFile(path, puzzle)) << path;
    }

    static Puzzle Read(const std::string &path)
    {
        Puzzle puzzle;
        EXPECT_EQ(LoadPuzzleFile(path, puzzle), LoadError::None) << path;
        return puzzle;
    }
};

TEST_F(CliDerive, WritesThePictureWithItsClues)
{
    const std::vector<std::string> picture { "AAB.", "A..B", ".BB." };
    Puzzle stale = MakePuzzle({ "", "", "", "" }, { "", "", "" }, 2, picture);
    Write(Path("in.kmr"), stale);
    const CliResult run = RunCli({ "derive", Path("in.kmr"), Path("out.kmr") });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    const Puzzle written = Read(Path("out.kmr"));
    const Puzzle expected
        = MakePuzzle({ "2A", "1A 1B", "1B 1B", "1B" }, { "2A 1B", "1A 1B", "2B" }, 2, picture);
    EXPECT_EQ(written.lines, expected.lines);
    EXPECT_EQ(GridText(written), picture);
    EXPECT_FALSE(std::filesystem::exists(Path("out.kmr") + ".part"));
}

TEST_F(CliDerive, RefusesWhileACellIsUndecided)
{
    Puzzle unfinished = MakePuzzle({ "1A", "" }, { "1A" }, 1, { "A?" });
    Write(Path("in.kmr"), unfinished);
    const CliResult run = RunCli({ "derive", Path("in.kmr"), Path("out.kmr") });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
        "未確定ピクセルがあったら逆解析できるかいな、おっさん\n"
        "（って、誰がおっさんやねん…）\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.kmr")));
}

TEST_F(CliDerive, FileErrorsExitWithThreeAndMisuseWithTwo)
{
    Write(Path("in.kmr"), MakePuzzle({ "" }, { "" }, 1, { "." }));
    struct Case
    {
        const char *name;
        std::vector<std::string> arguments;
        int status;
    };
    const Case cases[] = {
        { "missing input", { "derive", Path("missing.kmr"), Path("out.kmr") }, 3 },
        { "no output", { "derive", Path("in.kmr") }, 2 },
        { "extra argument", { "derive", Path("in.kmr"), Path("out.kmr"), "extra" }, 2 },
        { "output folder missing", { "derive", Path("in.kmr"), Path("no-such-dir") + "/out.kmr" },
            3 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(RunCli(c.arguments).exitCode, c.status) << c.name;
}

} // namespace
