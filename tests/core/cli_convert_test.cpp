// Runs `kelmora-cli convert` and the other commands on exchange formats as separate
// processes: images in and out through the imaging helper, exit codes and messages, and that
// text work never loads Qt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli_process.h"
#include "exchange/puzzle_exchange.h"
#include "shared_puzzle_files.h"

namespace {

namespace fs = std::filesystem;

class CliConvert : public CliProcessTest
{
protected:
    static bool HaveImaging()
    {
        return fs::exists(fs::path(KELMORA_CLI).parent_path() / "kelmora-imaging");
    }
};

std::string Data(const std::string &name)
{
    return std::string(KELMORA_EXCHANGE_DATA) + "/" + name;
}

// The colour of every cell: "." blank, else the colour's hex value.
std::vector<std::string> CellColors(const Puzzle &p)
{
    std::vector<std::string> cells;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int code = p.Cell(x, y);
            cells.push_back(
                code < 0 ? "." : std::to_string(p.colors[static_cast<std::size_t>(code)]));
        }
    }
    return cells;
}

TEST_F(CliConvert, TextFormatsNeverLoadQt)
{
    for (const std::vector<std::string> &args :
        { std::vector<std::string> { "info", Data("rose.g") },
            { "convert", Data("webpbn-1.xml"), Path("a.non") },
            { "convert", Data("webpbn-1.non"), Path("a.svg") },
            { "solve", Data("webpbn-1.xml") } }) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const CliResult r = RunCli(args, "LD_DEBUG=libs");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err.find("libQt6"), std::string::npos);
    }
    if (!HaveImaging())
        GTEST_SKIP() << "the imaging helper is not built";
    const CliResult image
        = RunCli({ "convert", Data("webpbn-1.xml"), Path("a.png") }, "LD_DEBUG=libs");
    EXPECT_EQ(image.exitCode, 0);
    EXPECT_NE(image.err.find("libQt6Gui"), std::string::npos) << "the check above can see Qt";
}

TEST_F(CliConvert, PicturesComeBackAsTheSameCells)
{
    if (!HaveImaging())
        GTEST_SKIP() << "the imaging helper is not built";
    Puzzle solved;
    ASSERT_TRUE(LoadSharedPuzzle("kolobok", solved));
    const std::vector<std::string> rows = LoadSharedSolution("kolobok");
    for (int y = 0; y < solved.height; ++y) {
        for (int x = 0; x < solved.width; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            solved.SetCell(x, y, c == '.' ? CELL_BLANK : c - '0');
        }
    }
    ExportPuzzle(Path("kolobok.kmr"), { solved }, {}, nullptr);
    for (const std::string block : { "1", "3" }) {
        for (const std::string format : { "png", "bmp" }) {
            SCOPED_TRACE(format + " block " + block);
            const std::string image = Path("picture." + format);
            ASSERT_EQ(
                RunCli({ "convert", "--picture", "--block", block, Path("kolobok.kmr"), image })
                    .exitCode,
                0);
            const CliResult r = RunCli({ "convert", "--block", block, image, Path("back.kmr") });
            ASSERT_EQ(r.exitCode, 0) << r.err;
            const ExchangePuzzle back = ImportPuzzle(Path("back.kmr"), {}, nullptr);
            EXPECT_EQ(CellColors(back.puzzle), CellColors(solved));
            EXPECT_EQ(back.puzzle.lines.size(), solved.lines.size());
            EXPECT_EQ(back.puzzle.colors.size(), solved.colors.size());
        }
    }
}

TEST_F(CliConvert, ImagesIn)
{
    if (!HaveImaging())
        GTEST_SKIP() << "the imaging helper is not built";
    struct Case
    {
        const char *name;
        std::vector<std::string> args; // before IN and OUT
        std::string in;
        int exitCode;
        std::string expected; // `info` of the result, or the start of the message
    };
    const std::string garbage = Path("garbage.png");
    std::ofstream(garbage) << "not a picture";
    const Case cases[] = {
        { "transparent is blank, opaque white a colour", {}, Data("transparent.png"), 0,
            "size 4 2\ncolors 3\ncolor 0 #FF0000\ncolor 1 #FFFFFF\ncolor 2 #0000FF\n" },
        { "uniform blocks", { "--block", "4" }, Data("blocks4.gif"), 0,
            "size 3 2\ncolors 2\ncolor 0 #000000\ncolor 1 #C80000\n" },
        { "the block size found", {}, Data("blocks4.gif"), 0,
            "size 3 2\ncolors 2\ncolor 0 #000000\ncolor 1 #C80000\n" },
        { "a width", { "--width", "6" }, Data("blocks4.gif"), 0, "size 6 4\ncolors 2\n" },
        { "a width and a height", { "--width", "2", "--height", "5" }, Data("blocks4.gif"), 0,
            "size 2 5\n" },
        { "fewer colours", { "--colours", "1" }, Data("transparent.png"), 0,
            "size 4 2\ncolors 1\n" },
        { "a picked background", { "--background", "#ff0000" }, Data("transparent.png"), 0,
            "size 4 2\ncolors 2\ncolor 0 #FFFFFF\ncolor 1 #0000FF\n" },
        { "black and white", { "--background", "threshold:50" }, Data("blocks4.gif"), 0,
            "size 3 2\ncolors 1\ncolor 0 #000000\n" },
        { "snapping merges the colours that meet", { "--block", "4", "--snap" },
            Data("blocks4.gif"), 0, "size 3 2\ncolors 2\ncolor 0 #000000\ncolor 1 #C00000\n" },
        { "blocks that are not uniform", { "--block", "2" }, Data("transparent.png"), 3,
            "PNG: the block of cell (1, 1) is not of one colour" },
        { "a size that is not a multiple of the block", { "--block", "3" }, Data("blocks4.gif"), 3,
            "GIF: the image of 12 x 8 pixels does not divide into blocks of 3" },
        { "too many colours", { "--max-colours", "1" }, Data("transparent.png"), 3,
            "PNG: the image has 3 colours; at most 1 are allowed (--max-colours); reduce them "
            "with --colours N\n" },
        { "not an image", {}, garbage, 3, "PNG: not an image Kelmora can read" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = { "convert" };
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(c.in);
        args.push_back(Path("out.kmr"));
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        const std::string seen = c.exitCode == 0 ? RunCli({ "info", Path("out.kmr") }).out : r.err;
        EXPECT_EQ(seen.substr(0, c.expected.size()), c.expected);
    }
    // A cut-off PNG: the decoder's own complaint goes into the one line of the message.
    const std::string whole = FileText(Data("transparent.png"));
    const std::string cut = Path("cut.png");
    std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() - 20);
    const CliResult r = RunCli({ "convert", cut, Path("out.kmr") });
    EXPECT_EQ(r.exitCode, 3);
    const std::string expected = "PNG: the image cannot be decoded (";
    EXPECT_EQ(r.err.substr(0, expected.size()), expected) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(CliConvert, ExportsOfEveryKind)
{
    const std::string rose = SharedPuzzlePath("rose", ".kmr");
    struct Case
    {
        const char *file;
        std::vector<std::string> extra;
        std::string magic;
        bool imaging;
    };
    const Case cases[] = {
        { "rose.svg", {}, "<?xml", false },
        { "picture.svg", { "--picture" }, "<?xml", false },
        { "rose.xml", {}, "<?xml", false },
        { "rose.data", { "--to", "non" }, "width 39", false },
        { "rose.g", {}, "#d", false },
        { "rose.png", {}, "\x89PNG", true },
        { "rose.bmp", {}, "BM", true },
        { "rose.pdf", {}, "%PDF", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        if (c.imaging && !HaveImaging())
            continue;
        std::vector<std::string> args = { "convert" };
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        args.push_back(rose);
        args.push_back(Path(c.file));
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(FileText(m_dir / c.file).substr(0, c.magic.size()), c.magic);
        EXPECT_FALSE(fs::exists(Path(std::string(c.file) + ".part")));
    }
}

// Text of a PDF page through poppler's pdftotext, or "" when it cannot be had.
std::string PdfText(const std::string &pdf, int page, const std::string &scratch)
{
    const std::string command = "pdftotext -q -f " + std::to_string(page) + " -l "
        + std::to_string(page) + " '" + pdf + "' '" + scratch + "'";
    if (std::system(command.c_str()) != 0)
        return "";
    std::ifstream in(scratch);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(CliConvert, SheetsCarryTitleAndCreditAndAnAnswer)
{
    ExchangePuzzle credited;
    ASSERT_TRUE(LoadSharedPuzzle("rose", credited.puzzle));
    credited.puzzle.metadata.title = "Rose <red>";
    credited.puzzle.metadata.author = "Jana Novakova";
    credited.puzzle.metadata.copyright = "CC BY 4.0";
    ExportPuzzle(Path("rose.kmr"), credited, {}, nullptr);

    const CliResult svg = RunCli({ "convert", Path("rose.kmr"), Path("rose.svg") });
    ASSERT_EQ(svg.exitCode, 0) << svg.err;
    const std::string text = FileText(m_dir / "rose.svg");
    EXPECT_NE(text.find("<title>Rose &lt;red&gt;</title>"), std::string::npos);
    EXPECT_NE(text.find(">Jana Novakova \xC2\xB7 CC BY 4.0</text>"), std::string::npos);
    const CliResult answer
        = RunCli({ "convert", "--solution", Path("rose.kmr"), Path("answer.svg") });
    ASSERT_EQ(answer.exitCode, 0) << answer.err;
    EXPECT_GT(FileText(m_dir / "answer.svg").size(), text.size()) << "the cells are filled";

    // Formats without sheets refuse the option rather than ignore it.
    const CliResult refused = RunCli({ "convert", "--solution", Path("rose.kmr"), Path("r.non") });
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_FALSE(fs::exists(Path("r.non")));

    if (!HaveImaging() || std::system("command -v pdftotext >/dev/null") != 0)
        GTEST_SKIP() << "the imaging helper or pdftotext is missing";
    const CliResult pdf = RunCli({ "convert", "--solution", Path("rose.kmr"), Path("rose.pdf") });
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
    const std::string first = PdfText(Path("rose.pdf"), 1, Path("page.txt"));
    EXPECT_NE(first.find("Rose <red>"), std::string::npos) << first;
    EXPECT_NE(first.find("Jana Novakova"), std::string::npos);
    EXPECT_NE(first.find("CC BY 4.0"), std::string::npos);
    EXPECT_NE(PdfText(Path("rose.pdf"), 2, Path("page.txt")).find("Rose <red>"), std::string::npos)
        << "the answer sheet is the second page";
    EXPECT_EQ(PdfText(Path("rose.pdf"), 3, Path("page.txt")), "") << "and the last";
    const CliResult png = RunCli({ "convert", "--solution", Path("rose.kmr"), Path("a.png") });
    EXPECT_EQ(png.exitCode, 0) << png.err;
}

TEST_F(CliConvert, BadFilesAndMisuse)
{
    std::ofstream(Path("bad.non")) << "width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n";
    const CliResult bad = RunCli({ "convert", Path("bad.non"), Path("out.kmr") });
    EXPECT_EQ(bad.exitCode, 3);
    EXPECT_EQ(bad.err, ".non, line 4: row 1: the clues need 3 cells but the line has 2\n");
    EXPECT_FALSE(fs::exists(Path("out.kmr")));
    EXPECT_EQ(RunCli({ "info", Path("bad.non") }).exitCode, 3);
    EXPECT_EQ(RunCli({ "solve", Path("bad.non") }).exitCode, 3);

    const CliResult index
        = RunCli({ "convert", "--index", "2", Data("webpbn-1.xml"), Path("o.kmr") });
    EXPECT_EQ(index.exitCode, 3);
    EXPECT_EQ(index.err, "webpbn XML: there is no puzzle 2; the set holds 1\n");
    const CliResult unknown = RunCli({ "convert", Data("webpbn-1.xml"), Path("o.unknown") });
    EXPECT_EQ(unknown.exitCode, 3);
    EXPECT_NE(unknown.err.find("no known format"), std::string::npos);
    for (const std::vector<std::string> &args :
        { std::vector<std::string> { "convert", Data("rose.g") },
            { "convert", "--to", "jpeg", Data("rose.g"), Path("x") },
            { "convert", "--block", "0", "a", "b" }, { "convert", "--max-colours", "x", "a", "b" },
            { "convert", "--colours", "33", "a.png", "b" },
            { "convert", "--width", "0", "a.png", "b" },
            { "convert", "--background", "pink", "a.png", "b" },
            { "convert", "--clean-up", "-1", "a.png", "b" },
            { "convert", "--clean-up", "101", "a.png", "b" },
            { "convert", "--from", "svg", "a", "b" } }) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err.rfind("usage: kelmora-cli ", 0), 0u) << r.err;
    }
}

} // namespace

namespace {

// A web page opens in the desktop's language, and a puzzle without one solution gets none.
TEST_F(CliConvert, WebPageInTheDesktopsLanguageForUniquePuzzlesOnly)
{
    struct Case
    {
        const char *environment;
        const char *lang;
    };
    for (const Case &c : { Case { "LANG=en_US.UTF-8", "en" }, Case { "LANG=C.UTF-8", "ja" },
             Case { "LANGUAGE=ja:en LC_ALL=en_GB.UTF-8", "ja" } }) {
        SCOPED_TRACE(c.environment);
        const std::string environment
            = std::string("env -u LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES ") + c.environment;
        const CliResult r
            = RunCli({ "convert", Data("webpbn-1.non"), Path("dancer.html") }, environment);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string page = FileText(Path("dancer.html"));
        EXPECT_NE(page.find(std::string("<html lang=\"") + c.lang + "\">"), std::string::npos);
        EXPECT_NE(page.find("<title>Dancer</title>"), std::string::npos);
    }
    const CliResult refused = RunCli({ "convert", Data("viceres.g"), Path("v.html") });
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_EQ(refused.err, "the puzzle has more than one solution, so no web page\n");
    EXPECT_FALSE(fs::exists(Path("v.html")));
}

} // namespace
