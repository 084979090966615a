// Every shared test puzzle through each text format and back, and the real files of public
// collections against the program's own copies of the same puzzles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "exchange/exchange_error.h"
#include "exchange/non_format.h"
#include "exchange/olsak_format.h"
#include "exchange/puzzle_exchange.h"
#include "exchange/webpbn_xml.h"
#include "shared_puzzle_files.h"
#include "solver/derive_clues.h"

namespace {

struct TextFormat
{
    const char *name;
    std::string (*write)(const ExchangePuzzle &);
    ExchangePuzzle (*read)(std::string_view);
};

ExchangePuzzle ReadFirstXml(std::string_view text)
{
    return ReadXmlPuzzle(text, 0);
}

const TextFormat kFormats[] = {
    { "xml", WriteXmlPuzzle, ReadFirstXml },
    { "non", WriteNonPuzzle, ReadNonPuzzle },
    { "g", WriteOlsakPuzzle, ReadOlsakPuzzle },
};

void ExpectSameClues(const Puzzle &back, const Puzzle &original)
{
    EXPECT_EQ(back.width, original.width);
    EXPECT_EQ(back.height, original.height);
    EXPECT_EQ(back.colors, original.colors);
    EXPECT_EQ(back.lines, original.lines);
}

// The text with its clue blocks taken out: XML's <clues> elements, .non's "rows" and "columns"
// blocks (up to the next empty line).
std::string StripClues(std::string text, const std::string &format)
{
    if (format == "xml") {
        for (std::size_t start; (start = text.find("<clues")) != std::string::npos;)
            text.erase(start, text.find("</clues>", start) + 8 - start);
        return text;
    }
    std::string out;
    bool skipping = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string line = text.substr(pos, end - pos);
        if (line == "rows" || line == "columns")
            skipping = true;
        else if (line.empty())
            skipping = false;
        if (!skipping)
            out += line + '\n';
        pos = end + 1;
    }
    return out;
}

TEST(ExchangeRoundTrip, SharedPuzzlesKeepSizeColoursAndClues)
{
    const std::vector<std::string> names = SharedPuzzleNames();
    ASSERT_GE(names.size(), 10u);
    for (const std::string &name : names) {
        ExchangePuzzle original;
        ASSERT_TRUE(LoadSharedPuzzle(name, original.puzzle)) << name;
        for (const TextFormat &format : kFormats) {
            SCOPED_TRACE(name + "." + format.name);
            const ExchangePuzzle back = format.read(format.write(original));
            ExpectSameClues(back.puzzle, original.puzzle);
        }
    }
}

TEST(ExchangeRoundTrip, FinishedPicturesCarryTheirGoal)
{
    for (const std::string name : { "rose", "kolobok", "acorn" }) {
        ExchangePuzzle solved;
        ASSERT_TRUE(SolvedSharedPuzzle(name, solved.puzzle)) << name;
        for (const TextFormat &format : { kFormats[0], kFormats[1] }) {
            SCOPED_TRACE(name + "." + format.name);
            const std::string text = format.write(solved);
            ASSERT_NE(text.find("goal"), std::string::npos);
            const ExchangePuzzle withClues = format.read(text);
            ExpectSameClues(withClues.puzzle, solved.puzzle);
            EXPECT_TRUE(HasUndecidedCell(withClues.puzzle))
                << "clues and goal come in to be solved";

            // The writer's clue block removed: the goal alone.
            const ExchangePuzzle derived = format.read(StripClues(text, format.name));
            ExpectSameClues(derived.puzzle, solved.puzzle);
            EXPECT_EQ(derived.puzzle.cells, solved.puzzle.cells);
        }
    }
}

TEST(ExchangeRoundTrip, XmlKeepsColourNamesAndTitle)
{
    ExchangePuzzle p;
    ASSERT_TRUE(LoadSharedPuzzle("bill_jeb_and_bob", p.puzzle));
    p.puzzle.metadata.colorNames = { "ink", "", "sky & sea" };
    p.puzzle.metadata.title = "Bill <&> \"Jeb\"";
    const ExchangePuzzle back = ReadXmlPuzzle(WriteXmlPuzzle(p), 0);
    EXPECT_EQ(back.puzzle.metadata.title, p.puzzle.metadata.title);
    ASSERT_EQ(back.puzzle.metadata.colorNames.size(), p.puzzle.colors.size());
    EXPECT_EQ(back.puzzle.metadata.colorNames[0], "ink");
    EXPECT_TRUE(back.puzzle.metadata.colorNames[1].empty()) << "written under a stand-in name";
    ExpectSameClues(back.puzzle, p.puzzle);
}

// Every credit a format holds comes back from it; the others come back empty.
TEST(ExchangeRoundTrip, CreditsKeepWhatEachFormatHolds)
{
    ExchangePuzzle p;
    ASSERT_TRUE(LoadSharedPuzzle("bill_jeb_and_bob", p.puzzle));
    PuzzleMetadata &credits = p.puzzle.metadata;
    credits.title = "Bill & \"Jeb\" – ビル";
    credits.author = "Jana Nováková";
    credits.copyright = "© 2026 Jana Nováková, CC BY 4.0";
    credits.notes = "Two lines\nof notes";
    credits.colorNames = { "ink", "", "sky blue" };
    struct Case
    {
        const char *format;
        std::string (*write)(const ExchangePuzzle &);
        ExchangePuzzle (*read)(std::string_view);
        bool notes;
        bool names;
    };
    const Case cases[] = {
        { "xml", WriteXmlPuzzle, [](std::string_view t) { return ReadXmlPuzzle(t, 0); }, true,
            true },
        { "non", WriteNonPuzzle, ReadNonPuzzle, true, true },
        { "g", WriteOlsakPuzzle, ReadOlsakPuzzle, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        const std::string text = c.write(p);
        const ExchangePuzzle back = c.read(text);
        const PuzzleMetadata &got = back.puzzle.metadata;
        EXPECT_EQ(got.title, credits.title);
        EXPECT_EQ(got.author, credits.author);
        EXPECT_EQ(got.copyright, credits.copyright);
        EXPECT_EQ(got.notes, c.notes ? credits.notes : "");
        if (c.names) {
            EXPECT_EQ(got.ColorName(0), "ink");
            EXPECT_EQ(got.ColorName(1), "") << "the unnamed colour stays unnamed";
            EXPECT_EQ(got.ColorName(2), "sky blue");
        }
        ExpectSameClues(back.puzzle, p.puzzle);
        // Written again, the text is the same: nothing drifts on a second trip.
        EXPECT_EQ(c.write(back), text);
    }
}

// Notes whose lines look like the formats' own keys and sections, and unnamed colours whose
// nearest colour word is far from them, come back as they were, and the files hold no invented
// colour word.
TEST(ExchangeRoundTrip, NotesAndUnnamedColoursComeBackAsWritten)
{
    ExchangePuzzle p;
    ASSERT_TRUE(LoadSharedPuzzle("bill_jeb_and_bob", p.puzzle));
    ASSERT_EQ(p.puzzle.colors.size(), 3u);
    p.puzzle.colors = { MakeColorRef(0xA2, 0x7C, 0x63), MakeColorRef(0xB6, 0x99, 0x8C),
        MakeColorRef(255, 0, 0) };
    const std::string notes[] = {
        "one line",
        "# not a section\n: rows\ncolumns\n\nwidth 99\n  indented & \"quoted\"",
        "title: not the title\nnote:",
    };
    for (const std::string &text : notes) {
        p.puzzle.metadata.notes = text;
        for (const TextFormat &format : kFormats) {
            SCOPED_TRACE(std::string(format.name) + ": " + text);
            const std::string written = format.write(p);
            for (const char *invented : { "\"gray", "\"red", "brown", " red\n" })
                EXPECT_EQ(written.find(invented), std::string::npos) << invented << "\n" << written;
            const ExchangePuzzle back = format.read(written);
            EXPECT_EQ(back.puzzle.metadata.notes, text);
            EXPECT_TRUE(back.puzzle.metadata.colorNames.empty());
            EXPECT_EQ(back.puzzle.metadata.title, p.puzzle.metadata.title);
            ExpectSameClues(back.puzzle, p.puzzle);
        }
    }
}

// A line break in a one-line field cannot break the line structure of a text format.
TEST(ExchangeRoundTrip, LineBreaksInCreditsStayInsideTheirLine)
{
    ExchangePuzzle p;
    ASSERT_TRUE(LoadSharedPuzzle("rose", p.puzzle));
    p.puzzle.metadata.title = "one\n: rows\n#d";
    p.puzzle.metadata.author = "a\nwidth 99";
    for (const auto &[write, read] : { std::pair { &WriteNonPuzzle, &ReadNonPuzzle },
             std::pair { &WriteOlsakPuzzle, &ReadOlsakPuzzle } }) {
        const ExchangePuzzle back = read(write(p));
        EXPECT_EQ(back.puzzle.metadata.title, "one : rows #d");
        ExpectSameClues(back.puzzle, p.puzzle);
    }
}

std::string Slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ExchangeRoundTrip, PublicFilesMatchTheProgramsOwnCopies)
{
    const std::string data = KELMORA_EXCHANGE_DATA;
    for (const std::string name : { "rose", "oko", "viceres" }) {
        SCOPED_TRACE(name);
        Puzzle own;
        ASSERT_TRUE(LoadSharedPuzzle(name, own));
        const ExchangePuzzle read = ImportPuzzle(data + "/" + name + ".g", {}, nullptr);
        ExpectSameClues(read.puzzle, own);
    }
    const ExchangePuzzle xml = ImportPuzzle(data + "/webpbn-1.xml", {}, nullptr);
    const ExchangePuzzle non = ImportPuzzle(data + "/webpbn-1.non", {}, nullptr);
    ExpectSameClues(xml.puzzle, non.puzzle);
    EXPECT_EQ(xml.puzzle.metadata.title, "Demo Puzzle from Front Page");
    EXPECT_EQ(non.puzzle.metadata.title, "Dancer");
    // The .non file's goal shows the very clues it gives.
    const std::string goalOnly = Slurp(data + "/webpbn-1.non");
    const ExchangePuzzle fromGoal = ReadNonPuzzle(StripClues(goalOnly, "non"));
    ExpectSameClues(fromGoal.puzzle, non.puzzle);

    for (const std::string name : { "alladin.g", "tkocka.g" })
        EXPECT_THROW(ImportPuzzle(data + "/" + name, {}, nullptr), ExchangeError) << name;
}

// Black and white goes without a colour section, as the format's own examples do; any other
// single colour needs the section to say which it is.
TEST(ExchangeRoundTrip, OlsakBlackAndWhiteHasNoColourSection)
{
    ExchangePuzzle original;
    ASSERT_TRUE(SolvedSharedPuzzle("kolobok", original.puzzle));
    for (std::int16_t &cell : original.puzzle.cells)
        cell = cell == CELL_BLANK ? CELL_BLANK : 0;
    for (const ColorRef color : { MakeColorRef(0, 0, 0), MakeColorRef(0, 0, 128) }) {
        original.puzzle.colors = { color };
        DeriveClues(original.puzzle);
        const std::string text = WriteOlsakPuzzle(original);
        EXPECT_EQ(text.find("#d") == std::string::npos, color == 0) << text;
        EXPECT_EQ(text.rfind(color == 0 ? ": rows\n" : "#d\n   0:.", 0), 0u) << text;
        const ExchangePuzzle back = ReadOlsakPuzzle(text);
        ExpectSameClues(back.puzzle, original.puzzle);
    }
}

} // namespace
