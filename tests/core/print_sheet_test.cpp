// Sheets to hand out: where the title, the grid, the credit line and the legend go, that
// nothing leaves the page, and how clue cells of near-white colours are told apart.
#include "exchange/print_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "solver/derive_clues.h"

namespace {

// A 100 x 100 picture in two colours with its clues, every cell decided.
Puzzle LargePuzzle()
{
    Puzzle p;
    MakeEmptyPuzzle(p, 100, 100);
    p.colors = { MakeColorRef(0, 0, 0), MakeColorRef(200, 30, 30) };
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            p.SetCell(x, y, (x * 7 + y * 3) % 11 < 4 ? (x + y) % 2 : CELL_BLANK);
    }
    DeriveClues(p);
    return p;
}

SheetOptions A4()
{
    SheetOptions o;
    o.pageWidth = 210;
    o.pageHeight = 297;
    o.margin = 10;
    o.cell = 3;
    return o;
}

// The smallest box holding every rectangle, line and text box of the layout.
struct Box
{
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    void Add(double x, double y)
    {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
};

Box Bounds(const PrintLayout &layout)
{
    Box box;
    for (const LayoutRect &r : layout.rects)
        box.Add(r.x, r.y), box.Add(r.x + r.width, r.y + r.height);
    for (const LayoutLine &l : layout.lines) {
        // A line's stroke reaches half its width past its ends.
        box.Add(std::min(l.x1, l.x2) - l.width / 2, std::min(l.y1, l.y2) - l.width / 2);
        box.Add(std::max(l.x1, l.x2) + l.width / 2, std::max(l.y1, l.y2) + l.width / 2);
    }
    for (const LayoutText &t : layout.texts)
        box.Add(t.x, t.y), box.Add(t.x + t.width, t.y + t.height);
    return box;
}

const LayoutText *FindText(const PrintLayout &layout, const std::string &text)
{
    for (const LayoutText &t : layout.texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

TEST(PrintSheet, LargePuzzleAndItsAnswerStayInsideThePrintableArea)
{
    Puzzle p = LargePuzzle();
    p.metadata.title = "Hundred";
    p.metadata.author = "A. Author";
    p.metadata.copyright = "CC0";
    SheetOptions options = A4();
    options.answerLabel = "Solution";
    for (const bool answer : { false, true }) {
        SCOPED_TRACE(answer ? "answer sheet" : "puzzle sheet");
        const PrintLayout sheet = LayoutSheet(p, options, answer);
        EXPECT_EQ(sheet.width, 210);
        EXPECT_EQ(sheet.height, 297);
        const Box box = Bounds(sheet);
        EXPECT_GE(box.left, options.margin - 1e-9);
        EXPECT_GE(box.top, options.margin - 1e-9);
        EXPECT_LE(box.right, sheet.width - options.margin + 1e-9);
        EXPECT_LE(box.bottom, sheet.height - options.margin + 1e-9);

        const LayoutText *title = FindText(sheet, "Hundred");
        ASSERT_NE(title, nullptr);
        const LayoutText *label = FindText(sheet, "Solution");
        ASSERT_EQ(label != nullptr, answer);
        const LayoutText *head = label ? label : title;
        if (label) {
            EXPECT_GE(label->y, title->y + title->height) << "the label under the title";
        }
        const LayoutText *credit = FindText(sheet, "A. Author \xC2\xB7 CC0");
        ASSERT_NE(credit, nullptr);
        // Title and label above every line of the grid, credit below all of them.
        for (const LayoutLine &l : sheet.lines) {
            EXPECT_GE(std::min(l.y1, l.y2), head->y + head->height);
            EXPECT_LE(std::max(l.y1, l.y2), credit->y);
        }
        // The answer fills the grid; the puzzle sheet has only clue cells coloured.
        const auto red = std::count_if(sheet.rects.begin(), sheet.rects.end(),
            [](const LayoutRect &r) { return r.fill == MakeColorRef(200, 30, 30); });
        const auto clues = std::count_if(p.lines.begin(), p.lines.end(), [](const ClueLine &l) {
            return std::any_of(l.begin(), l.end(), [](const Clue &c) { return c.color == 1; });
        });
        if (answer)
            EXPECT_GT(red, clues);
        else
            EXPECT_GT(red, 0);
    }
}

TEST(PrintSheet, GridIsCentredAcrossThePage)
{
    Puzzle p;
    MakeEmptyPuzzle(p, 5, 5);
    p.lines[0] = { Clue { 2, 0 } };
    const PrintLayout sheet = LayoutSheet(p, A4());
    const Box box = Bounds(sheet);
    EXPECT_NEAR(box.left - 0, 210 - box.right, 1e-6);
    EXPECT_NEAR(box.top - 0, 297 - box.bottom, 1e-6);
}

TEST(PrintSheet, FittedSheetWithoutCreditsIsThePrintedPuzzle)
{
    Puzzle p = LargePuzzle();
    SheetOptions fitted;
    fitted.cell = 24;
    fitted.margin = 12;
    const PrintLayout sheet = LayoutSheet(p, fitted);
    const PrintLayout printed = LayoutPrintedPuzzle(p, 24);
    EXPECT_EQ(sheet.width, printed.width);
    EXPECT_EQ(sheet.rects.size(), printed.rects.size());
    EXPECT_EQ(sheet.texts.size(), printed.texts.size());
}

TEST(PrintSheet, LegendNamesTheColoursWhenThereIsRoom)
{
    Puzzle p;
    MakeEmptyPuzzle(p, 4, 4);
    p.colors = { MakeColorRef(0, 0, 0), MakeColorRef(0, 128, 0) };
    p.metadata.colorNames = { "", "leaf" };
    EXPECT_NE(FindText(LayoutSheet(p, A4()), "leaf"), nullptr);
    EXPECT_NE(FindText(LayoutSheet(p, A4()), "#000000"), nullptr) << "unnamed colours by value";
    // On a page whose height the grid fills, a long legend would shrink the grid too much.
    Puzzle large = LargePuzzle();
    large.colors.resize(80, MakeColorRef(1, 2, 3));
    large.metadata.colorNames.assign(80, "ink");
    SheetOptions wide = A4();
    wide.pageWidth = 297;
    wide.pageHeight = 210;
    EXPECT_EQ(FindText(LayoutSheet(large, wide), "ink"), nullptr);
    large.colors.resize(2);
    large.metadata.colorNames.resize(2);
    EXPECT_NE(FindText(LayoutSheet(large, wide), "ink"), nullptr) << "a one-row legend fits";
}

// A w x h picture with one clue a line: one column and one row of clues.
Puzzle OneClueALine(int width, int height)
{
    Puzzle p;
    MakeEmptyPuzzle(p, width, height);
    for (ClueLine &line : p.lines)
        line = { Clue { 1, 0 } };
    return p;
}

// Sheets on A4 (190 x 277 mm printable): the cells fill the page up to 7 mm, the page is turned
// as the sheet's shape asks, and cells below 2.5 mm are the small ones the preview warns of.
TEST(PrintSheet, PaperSheetsFillTheirPageTurnedByShape)
{
    struct Case
    {
        const char *name;
        int width, height;
        bool landscape;
        double cell; // millimetres, on the page turned as chosen
        bool small;
    };
    const Case cases[] = {
        // 6 x 6 cells fit at far more than 7 mm either way; square stays upright.
        { "small square: 7 mm", 5, 5, false, 7, false },
        { "small and wide: 7 mm, turned by its shape", 8, 5, true, 7, false },
        // 31 x 21 cells: 170 / (31 + 1/12) mm upright, 7 mm sideways.
        { "30 x 20: sideways", 30, 20, true, 7, false },
        { "20 x 30: upright", 20, 30, false, 7, false },
        { "80 x 60: sideways, 2.8 mm", 80, 60, true, 170 / (61 + 1.0 / 12), false },
        { "100 x 100: upright, small", 100, 100, false, 170 / (101 + 1.0 / 12), true },
        { "120 x 60: sideways, small", 120, 60, true, 257 / (121 + 1.0 / 12), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Puzzle p = OneClueALine(c.width, c.height);
        const SheetOptions upright = PaperSheetOptions(190, 277);
        EXPECT_EQ(SheetWantsLandscape(p, upright), c.landscape);
        const SheetOptions page
            = c.landscape ? PaperSheetOptions(277, 190) : PaperSheetOptions(190, 277);
        const PrintLayout sheet = LayoutSheet(p, page);
        EXPECT_NEAR(sheet.cell, c.cell, 1e-9);
        EXPECT_EQ(sheet.cell < PAPER_SMALL_CELL_MM, c.small);
        // Whatever its size, the sheet stays inside the margins.
        const Box box = Bounds(sheet);
        EXPECT_GE(box.left, page.margin - 1e-9);
        EXPECT_LE(box.right, page.pageWidth - page.margin + 1e-9);
        EXPECT_GE(box.top, page.margin - 1e-9);
        EXPECT_LE(box.bottom, page.pageHeight - page.margin + 1e-9);
    }
}

// The answer sheet carries its label under the title, or alone at the top; the puzzle's own
// sheet carries none, and a fitted answer sheet (SVG, PNG) carries it too.
TEST(PrintSheet, AnswerSheetsCarryTheirLabel)
{
    struct Case
    {
        const char *name;
        std::string title;
        bool answer;
        bool fitted;
    };
    const Case cases[] = {
        { "answer page under a title", "Leaf", true, false },
        { "answer page without a title", "", true, false },
        { "fitted answer sheet", "Leaf", true, true },
        { "puzzle page", "Leaf", false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Puzzle p = OneClueALine(4, 4);
        p.metadata.title = c.title;
        SheetOptions options = c.fitted ? SheetOptions {} : PaperSheetOptions(190, 277);
        options.answerLabel = "\xE8\xA7\xA3\xE7\xAD\x94"; // 解答
        const PrintLayout sheet = LayoutSheet(p, options, c.answer);
        const LayoutText *label = FindText(sheet, options.answerLabel);
        ASSERT_EQ(label != nullptr, c.answer);
        if (!label)
            continue;
        const LayoutText *title = FindText(sheet, c.title);
        if (!c.title.empty()) {
            ASSERT_NE(title, nullptr);
            EXPECT_GE(label->y, title->y + title->height);
        }
        for (const LayoutLine &l : sheet.lines)
            EXPECT_GE(std::min(l.y1, l.y2), label->y + label->height);
    }
    EXPECT_EQ(SheetOptions {}.answerLabel, "Answer") << "the command-line tool's word";
}

// Lines drawn inside the clue cell at (x, y) of size `cell`, strictly within it.
std::size_t LinesInside(const PrintLayout &layout, double x, double y, double cell)
{
    return static_cast<std::size_t>(
        std::count_if(layout.lines.begin(), layout.lines.end(), [&](const LayoutLine &l) {
            const auto in = [&](double px, double py) {
                return px > x && px < x + cell && py > y && py < y + cell;
            };
            return in(l.x1, l.y1) && in(l.x2, l.y2);
        }));
}

TEST(PrintSheet, NearWhiteClueCellsAreFramedAndNoOthers)
{
    struct Case
    {
        const char *name;
        ColorRef color;
        bool framed;
    };
    const Case cases[] = {
        { "white", MakeColorRef(255, 255, 255), true },
        { "near-white grey", MakeColorRef(0xF0, 0xF0, 0xF0), true },
        { "pale yellow of the sample", MakeColorRef(255, 255, 128), false },
        { "red", MakeColorRef(255, 0, 0), false },
        { "black", MakeColorRef(0, 0, 0), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Puzzle p;
        MakeEmptyPuzzle(p, 1, 1);
        p.colors = { MakeColorRef(0, 0, 0), c.color };
        p.lines[0] = { Clue { 1, 1 } }; // the column clue, in the cell at (1, 0)
        p.lines[1] = { Clue { 1, 0 } }; // the row clue, black, in the cell at (0, 1)
        const PrintLayout layout = LayoutPrintedPuzzle(p, 24);
        EXPECT_EQ(LinesInside(layout, 24, 0, 24), c.framed ? 4u : 0u);
        EXPECT_EQ(LinesInside(layout, 0, 24, 24), 0u) << "the black clue stays plain";
    }
}

} // namespace
