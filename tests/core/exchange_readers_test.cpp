// The text readers over small fixtures: one row per rule of each format, and the faults a
// file can carry, each with the message the user sees.
#include <gtest/gtest.h>

#include <string>

#include "exchange/color_names.h"
#include "exchange/exchange_error.h"
#include "exchange/non_format.h"
#include "exchange/olsak_format.h"
#include "exchange/webpbn_xml.h"

namespace {

// "3x2 #FF0000 #000000 | c: 1a 2b,1a | r: ... | ..0/.1." with clues as length and colour letter.
std::string Describe(const ExchangePuzzle &in)
{
    const Puzzle &p = in.puzzle;
    std::string text = std::to_string(p.width) + "x" + std::to_string(p.height);
    for (const ColorRef c : p.colors)
        text += " " + HexColor(c);
    for (const bool isColumn : { true, false }) {
        text += isColumn ? " | c:" : " | r:";
        for (int i = 0; i < (isColumn ? p.width : p.height); ++i) {
            text += ' ';
            std::string line;
            for (const Clue &clue : p.LineClues(isColumn, i))
                line += (line.empty() ? "" : ",") + std::to_string(clue.length)
                    + char('a' + clue.color);
            text += line.empty() ? "-" : line;
        }
    }
    text += " | ";
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int code = p.Cell(x, y);
            text += code == CELL_UNDECIDED ? 'u' : code == CELL_BLANK ? '.' : char('0' + code);
        }
        text += y + 1 < p.height ? "/" : "";
    }
    return text;
}

enum class Reader { Xml, Non, Olsak };

ExchangePuzzle ReadWith(Reader reader, const std::string &text, int index = 0)
{
    switch (reader) {
    case Reader::Xml:
        return ReadXmlPuzzle(text, index);
    case Reader::Non:
        return ReadNonPuzzle(text);
    default:
        return ReadOlsakPuzzle(text);
    }
}

struct ReadCase
{
    const char *name;
    Reader reader;
    std::string text;
    std::string expected; // Describe() of the result, or the start of the error message
};

std::string Xml(const std::string &puzzle, const std::string &attributes = "")
{
    return "<?xml version=\"1.0\"?>\n<puzzleset>\n<puzzle type=\"grid\"" + attributes + ">\n"
        + puzzle + "</puzzle>\n</puzzleset>\n";
}

const std::string XML_CLUES
    = "<clues type=\"columns\">\n<line><count>1</count></line>\n"
      "<line><count color=\"red\">2</count></line>\n</clues>\n"
      "<clues type=\"rows\">\n<line><count>1</count><count color=\"red\">1</count></line>\n"
      "<line><count color=\"red\">1</count></line>\n</clues>\n";

const ReadCase kGoodCases[] = {
    { "xml: colours in 3 and 6 hex digits, the implicit black as default", Reader::Xml,
        Xml("<color name=\"red\" char=\"r\">f00</color>\n<color name=\"white\" "
            "char=\".\">FFFFFF</color>\n"
            + XML_CLUES),
        "2x2 #FF0000 #000000 | c: 1b 2a | r: 1b,1a 1a | uu/uu" },
    { "xml: defaultcolor names the colour of counts without one", Reader::Xml,
        Xml("<color name=\"red\" char=\"r\">C80A0B</color>\n<clues "
            "type=\"columns\"><line><count>2</count></line>"
            "<line/></clues>\n<clues "
            "type=\"rows\"><line><count>1</count></line><line><count>1</count></line></clues>\n",
            " defaultcolor=\"red\""),
        "2x2 #C80A0B | c: 2a - | r: 1a 1a | uu/uu" },
    { "xml: backgroundcolor other than white makes white a colour", Reader::Xml,
        Xml("<color name=\"paper\" char=\"p\">ffe</color>\n<color name=\"red\" "
            "char=\"r\">f00</color>\n"
            "<color name=\"white\" char=\"w\">fff</color>\n<solution "
            "type=\"goal\"><image>|rw|\n|pr|</image></solution>\n",
            " backgroundcolor=\"paper\""),
        "2x2 #FF0000 #FFFFFF | c: 1a 1b,1a | r: 1a,1b 1a | 01/.0" },
    { "xml: a goal image alone gives the cells and their clues", Reader::Xml,
        Xml("<solution type=\"goal\">\n<image>\n| X . X |\n| [X] X . |\n</image>\n</solution>\n"),
        "3x2 #000000 | c: 2a 1a 1a | r: 1a,1a 2a | 0.0/00." },
    { "xml: clues with a goal come in to be solved", Reader::Xml,
        Xml("<color name=\"red\" char=\"r\">f00</color>\n" + XML_CLUES
            + "<solution type=\"goal\"><image>|Xr||rr|</image></solution>"),
        "2x2 #FF0000 #000000 | c: 1b 2a | r: 1b,1a 1a | uu/uu" },
    { "non: colours, both ways of an empty line, key order free", Reader::Non,
        "title \"t\"\nwidth 3\nheight 2\ncolor a #ff0000\ncolumns\n1a\n\n1b\n\nrows\n1a, "
        "1b\n0\ncolor b #00F\n",
        "3x2 #FF0000 #0000FF | c: 1a - 1b | r: 1a,1b - | uuu/uuu" },
    { "non: plain numbers are colour '1', black unless declared", Reader::Non,
        "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n", "2x1 #000000 | c: 1a 1a | r: 2a | uu" },
    { "non: a goal alone gives the cells and their clues", Reader::Non,
        "width 3\nheight 2\ncolor r red\ngoal \"1r0\n011\"\n",
        "3x2 #FF0000 #000000 | c: 1b 1a,1b 1b | r: 1b,1a 2b | 10./.11" },
    { "g: named and hex colours, '1' the default, '0' the background", Reader::Olsak,
        "free text\n#d\n  0:   white\n  m:%  blue  comment\n  1:*  #102030\n: rows\n1 1m\n\n: "
        "columns\n1\n\n1m\n: end\ntrailing 1 2\n",
        "3x2 #0000FF #102030 | c: 1b - 1a | r: 1b,1a - | uuu/uuu" },
    { "g: no colour section means black blocks", Reader::Olsak, ":\n2\n:\n1\n1\n",
        "2x1 #000000 | c: 1a 1a | r: 2a | uu" },
};

TEST(ExchangeReaders, ReadWhatTheFormatsSay)
{
    for (const ReadCase &c : kGoodCases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_EQ(Describe(ReadWith(c.reader, c.text)), c.expected);
        } catch (const ExchangeError &e) {
            ADD_FAILURE() << e.what();
        }
    }
}

std::string ManyLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "<line/>";
    return lines;
}

const ReadCase kBadCases[] = {
    { "xml: unknown colour name", Reader::Xml, Xml(XML_CLUES),
        "webpbn XML, line 6, column 7: unknown colour name \"red\"" },
    { "xml: a count of 0", Reader::Xml,
        Xml("<clues type=\"columns\"><line><count>0</count></line></clues>\n<clues "
            "type=\"rows\"><line/></clues>\n"),
        "webpbn XML, line 4, column 29: a count of 0" },
    { "xml: a count over 65535", Reader::Xml,
        Xml("<clues type=\"columns\"><line><count>70000</count></line></clues>\n<clues "
            "type=\"rows\"><line/></clues>\n"),
        "webpbn XML, line 4, column 29: a count of 70000 is over 65535" },
    { "xml: more than 65535 lines", Reader::Xml,
        Xml("<clues type=\"columns\">" + ManyLines(65536)
            + "</clues>\n<clues type=\"rows\"><line/></clues>\n"),
        "webpbn XML, line 4, column " },
    { "xml: clues that cannot fit their line", Reader::Xml,
        Xml("<clues type=\"columns\"><line><count>1</count><count>1</count></line></clues>\n"
            "<clues type=\"rows\"><line/><line/></clues>\n"),
        "webpbn XML, line 4, column 23: column 1: the clues need 3 cells but the line has 2" },
    { "xml: not well-formed", Reader::Xml,
        "<puzzleset>\n<puzzle>\n<clues type=\"rows\">\n</puzzle>",
        "webpbn XML, line 4, column 3: " },
    { "xml: truncated", Reader::Xml, "<puzzleset><puzzle><clues", "webpbn XML, line 1, column " },
    { "xml: an entity bomb is never expanded", Reader::Xml,
        "<?xml version=\"1.0\"?>\n<!DOCTYPE p [\n<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b "
        "\"&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">\n<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">\n]>\n"
        "<puzzleset><puzzle><title>&d;&d;&d;&d;</title>\n<clues "
        "type=\"columns\"><line><count>&d;</count></line></clues>"
        "<clues type=\"rows\"><line/></clues></puzzle></puzzleset>",
        "webpbn XML, line 9, column 29: the count \"&d;\" is not a number" },
    { "xml: triddlers are refused", Reader::Xml,
        "<puzzleset><puzzle type=\"triddler\"/></puzzleset>",
        "webpbn XML, line 1, column 12: puzzles of type \"triddler\" are not supported" },
    { "xml: a colour value that is not hex", Reader::Xml, Xml("<color name=\"red\">ff00</color>\n"),
        "webpbn XML, line 4, column 1: colour \"red\" has the value \"ff00\", not 3 or 6 hex "
        "digits" },
    { "xml: neither clues nor goal", Reader::Xml, Xml(""),
        "webpbn XML, line 3, column 1: the puzzle has neither clues nor a goal image" },
    { "non: unknown colour", Reader::Non,
        "width 1\nheight 1\ncolor a #12345\nrows\n1a\ncolumns\n1a\n",
        ".non, line 3: unknown colour \"#12345\"" },
    { "non: a count of 0", Reader::Non, "width 1\nheight 1\nrows\n0,1\ncolumns\n1\n",
        ".non, line 4: a count of 0" },
    { "non: a size over 65535", Reader::Non, "width 70000\nheight 1\nrows\n\ncolumns\n",
        ".non, line 1: a size of 70000 x 1 is over 65535" },
    { "non: a grid beyond the cell limit", Reader::Non, "width 65535\nheight 65535\nrows\n",
        ".non, line 2: a grid of 65535 x 65535 cells is larger than 16777216 cells" },
    { "non: clues that cannot fit their line", Reader::Non,
        "width 3\nheight 1\nrows\n2,2\ncolumns\n1\n1\n1\n",
        ".non, line 4: row 1: the clues need 5 cells but the line has 3" },
    { "non: too few clue lines", Reader::Non, "width 2\nheight 1\nrows\n2\ncolumns\n1\n",
        ".non, line 5: \"columns\" is followed by fewer than 2 lines" },
    { "non: the goal's length", Reader::Non, "width 2\nheight 2\ngoal \"101\"\n",
        ".non, line 3: the goal has 3 cells, not 4" },
    { "g: triangle colours are refused", Reader::Olsak,
        "#d\n 1:* black\n t:/ black/orange\n:\n1\n:\n1\n:\n",
        "Olsak .g, line 3: triangle colours (\"black/orange\") are not supported" },
    { "g: triddlers are refused", Reader::Olsak, "#t\n:\n1\n",
        "Olsak .g, line 1, column 1: triddlers are not supported" },
    { "g: unknown colour word", Reader::Olsak, "#d\n 1:* blackish\n:\n1\n:\n1\n",
        "Olsak .g, line 2: unknown colour \"blackish\"" },
    { "g: a block of an undeclared colour", Reader::Olsak, "#d\n 1:* black\n:\n1q\n:\n1\n:\n",
        "Olsak .g, line 4: unknown colour 'q'" },
    { "g: a plain block without a default colour", Reader::Olsak, "#d\n m:% blue\n:\n1\n:\n1m\n:\n",
        "Olsak .g, line 4: a block without a colour, but no default colour '1' is declared" },
    { "g: clues that cannot fit their line", Reader::Olsak, ":\n1 1\n:\n1\n1\n:\n",
        "Olsak .g, line 2: row 1: the clues need 3 cells but the line has 2" },
};

TEST(ExchangeReaders, RefuseBadFilesWithWhereAndWhy)
{
    for (const ReadCase &c : kBadCases) {
        SCOPED_TRACE(c.name);
        try {
            const ExchangePuzzle p = ReadWith(c.reader, c.text);
            ADD_FAILURE() << "read as " << Describe(p);
        } catch (const ExchangeError &e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.expected.size()), c.expected) << e.what();
        }
    }
}

TEST(ExchangeReaders, XmlSetsListAndIndexTheirPuzzles)
{
    const std::string set = "<puzzleset>\n<puzzle><title>One</title>" + XML_CLUES.substr(0, 0)
        + "<solution type=\"goal\"><image>|X|</image></solution></puzzle>\n"
          "<puzzle type=\"grid\"><title> Two </title><solution "
          "type=\"goal\"><image>|.X|</image></solution></puzzle>\n"
          "<puzzle type=\"triddler\"/>\n</puzzleset>";
    const std::vector<XmlPuzzleEntry> entries = ListXmlPuzzles(set);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].title, "One");
    EXPECT_EQ(entries[1].title, "Two");
    EXPECT_EQ(entries[2].type, "triddler");
    EXPECT_EQ(Describe(ReadXmlPuzzle(set, 1)), "2x1 #000000 | c: - 1a | r: 1a | .0");
    EXPECT_EQ(ReadXmlPuzzle(set, 1).puzzle.metadata.title, "Two");
    EXPECT_THROW(ReadXmlPuzzle(set, 3), ExchangeError);
    EXPECT_THROW(ReadXmlPuzzle(set, 2), ExchangeError);
}

TEST(ExchangeReaders, ColourNamesAndHexDigits)
{
    EXPECT_EQ(ParseHexColor("fa0"), MakeColorRef(0xFF, 0xAA, 0x00));
    EXPECT_EQ(ParseHexColor("#0A0b0C"), MakeColorRef(0x0A, 0x0B, 0x0C));
    EXPECT_FALSE(ParseHexColor("ff00").has_value());
    EXPECT_FALSE(ParseHexColor("gg0").has_value());
    EXPECT_EQ(ColorFromName("Navy Blue"), MakeColorRef(0, 0, 128));
    EXPECT_EQ(ColorFromName("gray50"), MakeColorRef(128, 128, 128));
    EXPECT_FALSE(ColorFromName("gray101").has_value());
    // Given names stay; the others are their own values, and no two names collide.
    const std::vector<std::string> names
        = NameColors({ MakeColorRef(250, 5, 5), MakeColorRef(250, 5, 5), MakeColorRef(1, 2, 3),
                         MakeColorRef(255, 255, 255), MakeColorRef(9, 9, 9) },
            { "", "", "ink", "", "ink" }, { "white" });
    EXPECT_EQ(names,
        (std::vector<std::string> {
            "color-fa0505", "color-fa0505-2", "ink", "color-ffffff", "ink2" }));
    // Only a colour's own stand-in reads as no name.
    struct Case
    {
        const char *name;
        ColorRef color;
        bool neutral;
    };
    const Case cases[] = {
        { "color-fa0505", MakeColorRef(250, 5, 5), true },
        { "color-fa0505-2", MakeColorRef(250, 5, 5), true },
        { "color-fa0505", MakeColorRef(250, 5, 6), false },
        { "color-fa0505-", MakeColorRef(250, 5, 5), false },
        { "color-fa0505x", MakeColorRef(250, 5, 5), false },
        { "gray", MakeColorRef(128, 128, 128), false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsNeutralColorName(c.name, c.color), c.neutral) << c.name;
}

} // namespace
