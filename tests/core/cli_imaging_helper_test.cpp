// kelmora-cli hands pictures and PDF to the helper program kelmora-imaging: where it is found,
// pictures larger than a pipe's buffer both ways, and a helper that is missing or fails.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "cli_process.h"
#include "exchange/puzzle_exchange.h"

namespace {

namespace fs = std::filesystem;

const fs::path BUILT_HELPER = fs::path(KELMORA_CLI).parent_path() / "kelmora-imaging";

class CliImagingHelper : public CliProcessTest
{
protected:
    // A copy of kelmora-cli in `folder` (made below the test's own), run by RunCli from now on.
    void UseCliIn(const std::string &folder)
    {
        fs::create_directories(Path(folder));
        m_program = Path(folder + "/kelmora-cli");
        fs::copy_file(KELMORA_CLI, m_program);
    }

    // A 1000 x 1000 picture of three colours and blanks at random, written as "big.kmr": its
    // ".kmr" stream and its PNG are both far larger than a pipe's buffer.
    Puzzle WriteBigPicture()
    {
        Puzzle p;
        MakeEmptyPuzzle(p, 1000, 1000);
        p.colors = { MakeColorRef(0, 0, 0), MakeColorRef(200, 30, 30), MakeColorRef(30, 60, 200) };
        std::mt19937 random(7);
        std::uniform_int_distribution<int> code(CELL_BLANK, 2);
        for (std::int16_t &cell : p.cells)
            cell = static_cast<std::int16_t>(code(random));
        ExportPuzzle(Path("big.kmr"), { p }, {}, nullptr);
        return p;
    }
};

TEST_F(CliImagingHelper, LargePicturesGoThereAndBack)
{
    if (!fs::exists(BUILT_HELPER))
        GTEST_SKIP() << "the imaging helper is not built";
    const Puzzle big = WriteBigPicture();
    const CliResult out = RunCli({ "convert", "--picture", Path("big.kmr"), Path("big.png") });
    ASSERT_EQ(out.exitCode, 0) << out.err;
    EXPECT_GT(fs::file_size(Path("big.png")), 1u << 17);
    const CliResult in = RunCli({ "convert", Path("big.png"), Path("back.kmr") });
    ASSERT_EQ(in.exitCode, 0) << in.err;
    const Puzzle back = ImportPuzzle(Path("back.kmr"), {}, nullptr).puzzle;
    ASSERT_EQ(back.width, big.width);
    ASSERT_EQ(back.height, big.height);
    ASSERT_EQ(back.colors.size(), big.colors.size());
    // The import orders colours its own way: compare the colour values cell by cell.
    auto value = [](const Puzzle &p, std::size_t i) {
        return p.cells[i] < 0 ? -1LL : static_cast<long long>(p.colors[p.cells[i]]);
    };
    std::size_t differing = 0;
    for (std::size_t i = 0; i < big.cells.size(); ++i)
        differing += value(back, i) != value(big, i);
    EXPECT_EQ(differing, 0u);
}

TEST_F(CliImagingHelper, FoundWhereAnInstalledProgramKeepsIt)
{
    if (!fs::exists(BUILT_HELPER))
        GTEST_SKIP() << "the imaging helper is not built";
    UseCliIn("bin");
    fs::create_directories(Path("lib/kelmora"));
    fs::copy_file(BUILT_HELPER, Path("lib/kelmora/kelmora-imaging"));
    std::ofstream(Path("a.non")) << "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\n";
    const CliResult r = RunCli({ "convert", Path("a.non"), Path("a.png") });
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GT(fs::file_size(Path("a.png")), 0u);
}

TEST_F(CliImagingHelper, AMissingOrFailingHelperIsAMessage)
{
    WriteBigPicture();
    struct Case
    {
        const char *name;
        const char *script; // the helper's shell script; nullptr: no helper
        mode_t mode;
        const char *message;
    };
    const Case cases[] = {
        { "missing", nullptr, 0, "kelmora-imaging is missing" },
        { "not executable", "#!/bin/sh\nexit 0\n", 0644,
            "cannot start kelmora-imaging: Permission denied" },
        { "fails", "#!/bin/sh\ncat >/dev/null\nexit 7\n", 0755,
            "kelmora-imaging failed with exit status 7" },
        { "is killed", "#!/bin/sh\nkill -KILL $$\n", 0755, "kelmora-imaging ended on signal 9" },
        // Gone before the request is written: the write fails, kelmora-cli lives on.
        { "reads nothing", "#!/bin/sh\nexit 0\n", 0755, "cannot write to kelmora-imaging" },
        { "answers nonsense", "#!/bin/sh\ncat >/dev/null\necho nonsense\n", 0755,
            "kelmora-imaging gave an answer that cannot be read" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = std::string("bin-") + c.name;
        UseCliIn(folder);
        if (c.script) {
            const std::string helper = Path(folder + "/kelmora-imaging");
            std::ofstream(helper) << c.script;
            ASSERT_EQ(chmod(helper.c_str(), c.mode), 0);
        }
        const CliResult write = RunCli({ "convert", Path("big.kmr"), Path("big.png") });
        EXPECT_EQ(write.exitCode, 3);
        EXPECT_NE(write.err.find(std::string("image formats are not available: ") + c.message),
            std::string::npos)
            << write.err;
        // A small picture's request may fit the pipe before the helper ends: only the kind of
        // message is certain.
        const CliResult read
            = RunCli({ "check", std::string(KELMORA_EXCHANGE_DATA) + "/transparent.png" });
        EXPECT_EQ(read.exitCode, 3);
        EXPECT_NE(read.err.find("image formats are not available: "), std::string::npos)
            << read.err;
        EXPECT_FALSE(fs::exists(Path("big.png")));
    }
}

} // namespace
