// Runs `kelmora-cli info` as a separate process and checks its output and exit codes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli_process.h"
#include "model/puzzle_file.h"

namespace {

namespace fs = std::filesystem;

class CliInfo : public CliProcessTest
{
protected:
    fs::path WriteFile(const char *name, const std::vector<std::uint8_t> &bytes)
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

Puzzle SmallPuzzle()
{
    Puzzle p;
    p.width = 3;
    p.height = 2;
    p.cells = { 0, -1, -2, 1, 1, -2 };
    p.lines = { ClueLine { Clue { 2, 1 } }, ClueLine {}, ClueLine { Clue { 1, 0 }, Clue { 1, 1 } },
        ClueLine { Clue { 1, 0 }, Clue { 1, 0 } }, ClueLine { Clue { 3, 1 } } };
    p.colors = { MakeColorRef(0, 0, 0), MakeColorRef(0xC0, 0x0A, 0xFF) };
    return p;
}

TEST_F(CliInfo, PrintsThePuzzle)
{
    const fs::path file = WriteFile("small.kmr", StorePuzzle(SmallPuzzle()));
    const CliResult r = RunCli({ "info", file.string() });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
        "size 3 2\n"
        "colors 2\n"
        "color 0 #000000\n"
        "color 1 #C00AFF\n"
        "column 0: 2/1\n"
        "column 1:\n"
        "column 2: 1/0 1/1\n"
        "row 0: 1/0 1/0\n"
        "row 1: 3/1\n"
        "grid\n"
        "0.?\n"
        "11?\n");
}

TEST_F(CliInfo, CellCharactersForManyColours)
{
    Puzzle p;
    MakeEmptyPuzzle(p, 6, 1);
    p.colors.assign(40, MakeColorRef(1, 2, 3));
    for (auto [x, code] :
        { std::pair { 0, 9 }, { 1, 10 }, { 2, 35 }, { 3, 36 }, { 4, 39 }, { 5, -1 } })
        p.SetCell(x, 0, code);
    const CliResult r = RunCli({ "info", WriteFile("many.kmr", StorePuzzle(p)).string() });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("color 39 #010203\n"), std::string::npos);
    EXPECT_NE(r.out.find("row 0:\ngrid\n9az##.\n"), std::string::npos) << r.out;
}

TEST_F(CliInfo, EmptyFileIsTheEmptyPuzzle)
{
    const CliResult r = RunCli({ "info", WriteFile("empty.kmr", {}).string() });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "size 0 0\ncolors 0\ngrid\n");
}

TEST_F(CliInfo, UnreadableFiles)
{
    std::vector<std::uint8_t> truncated = StorePuzzle(SmallPuzzle());
    truncated.resize(truncated.size() - 3);
    std::vector<std::uint8_t> shortSkip = { 0x2A, 0x00, 0x10, 0x00, 0x00, 0x00, 0x01 };
    std::vector<std::uint8_t> rejected = StorePuzzle(SmallPuzzle());
    rejected[10] = 0x05; // first cell: colour 5 of 2

    struct Case
    {
        const char *name;
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        { "truncated", WriteFile("t.kmr", truncated).string(), "予期しないﾌｧｲﾙ形式です。" },
        { "short skip", WriteFile("s.kmr", shortSkip).string(),
            "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。" },
        { "rejected", WriteFile("r.kmr", rejected).string(), "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。" },
        { "missing", (m_dir / "missing.kmr").string(), std::strerror(ENOENT) },
        { "directory", m_dir.string(), std::strerror(EISDIR) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = RunCli({ "info", c.path });
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message + "\n");
    }
}

TEST_F(CliInfo, Misuse)
{
    const std::string file = WriteFile("small.kmr", StorePuzzle(SmallPuzzle())).string();
    const std::vector<std::string> cases[]
        = { {}, { "inform", file }, { "info" }, { "info", file, file } };
    for (const auto &args : cases) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("usage: kelmora-cli ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Try 'kelmora-cli --help'"), std::string::npos) << r.err;
    }
}

// Help and version go to standard output and succeed, for the tool and for each command.
TEST_F(CliInfo, HelpAndVersion)
{
    const struct
    {
        std::vector<std::string> args;
        std::string start;
    } cases[] = {
        { { "--help" }, "Usage: kelmora-cli COMMAND" },
        { { "-h" }, "Usage: kelmora-cli COMMAND" },
        { { "--version" }, std::string("kelmora-cli ") + KELMORA_VERSION + "\n" },
        { { "solve", "--help" }, "usage: kelmora-cli solve [--until-phase P]" },
        { { "info", "-h" }, "usage: kelmora-cli info FILE\n" },
    };
    for (const auto &c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args[0];
        EXPECT_EQ(r.out.rfind(c.start, 0), 0u) << r.out;
        EXPECT_EQ(r.err, "");
    }
}

} // namespace
