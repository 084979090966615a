// Drawing of the view, checked on rendered pixels: clue colours and text, cells, grid lines,
// the grey beyond the picture, the highlight frame and partial repaints.
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "app/color_bar.h"
#include "app/main_frame.h"
#include "document/puzzle_import.h"
#include "view/view_draw_tools.h"
#include "view_fixture.h"

namespace {

constexpr QRgb WHITE = 0xFFFFFFFF;
constexpr QRgb BLACK = 0xFF000000;
constexpr QRgb DARK = 0xFF808080;
constexpr QRgb LIGHT = 0xFFC0C0C0;
constexpr QRgb RED = 0xFFFF0000;
constexpr QRgb MAGENTA = 0xFFFF00FF;

// Colour indices of the drawing puzzle.
enum : int { BLACK_C, GREY128, GREY64, BLUE, RED_C, GREEN, YELLOW, WHITE_C, OFF_LEVEL };

// 12 x 6 grid. Column k < 9 has one clue of colour k (length k + 1); column 0 has a second one
// above, so T = 2. Row 0 has three clues, so L = 3; row 1 has the three-digit clue 100.
Puzzle BuildDrawingPuzzle()
{
    Puzzle p;
    std::vector<ClueLine> lines(18);
    for (int k = 0; k < 9; ++k)
        lines[static_cast<std::size_t>(k)] = { { k + 1, k } };
    lines[0] = { { 7, RED_C }, { 1, BLACK_C } };
    lines[12] = { { 1, BLUE }, { 2, GREEN }, { 12, YELLOW } };
    lines[13] = { { 100, GREEN } };
    p = BuildPuzzle(12, 6, lines,
        { MakeColorRef(0, 0, 0), MakeColorRef(128, 128, 128), MakeColorRef(64, 64, 64),
            MakeColorRef(0, 0, 255), MakeColorRef(255, 0, 0), MakeColorRef(0, 255, 0),
            MakeColorRef(255, 255, 0), MakeColorRef(255, 255, 255), MakeColorRef(100, 30, 200) });
    p.SetCell(1, 0, CELL_BLANK);
    p.SetCell(2, 0, RED_C);
    p.SetCell(3, 0, OFF_LEVEL);
    p.SetCell(4, 0, 42); // names no colour
    return p;
}

constexpr int L = 3;
constexpr int T = 2;
constexpr int W = 12;
constexpr int H = 6;

QImage Render(CKelmoraView &view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Starts the view on `puzzle` at `size` pixels a cell, without the highlight frame, and
// renders it.
QImage RenderAtSize(ViewFixture &f, const Puzzle &puzzle, int size)
{
    f.doc.SetPuzzle(puzzle);
    f.Start();
    f.view.SetCellSize({ size, size });
    f.view.UpdateLayout();
    f.view.SetHighlight({}, false);
    return Render(f.view);
}

// One row a cell size, from 8 to 32 pixels in steps of 4.
void AddCellSizeRows()
{
    QTest::addColumn<int>("size");
    for (int s = 8; s <= 32; s += 4)
        QTest::newRow(qPrintable(QString::number(s))) << s;
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Pixels inside a cell (lines excluded) near a colour.
int CountNear(const QImage &img, QRect cell, QRgb colour, int tolerance = 40)
{
    int n = 0;
    for (int y = cell.top() + 1; y <= cell.bottom(); ++y)
        for (int x = cell.left() + 1; x <= cell.right(); ++x)
            n += Near(img.pixel(x, y), colour, tolerance) ? 1 : 0;
    return n;
}

// Bounding box of the pixels of a cell (lines excluded) that differ from its fill.
QRect InkBox(const QImage &img, QRect cell, QRgb fill)
{
    QRect box;
    for (int y = cell.top() + 1; y <= cell.bottom(); ++y)
        for (int x = cell.left() + 1; x <= cell.right(); ++x)
            if (!Near(img.pixel(x, y), fill, 60))
                box |= QRect(x, y, 1, 1);
    return box;
}

// 10 x 3 grid of numbers side by side. Columns: 9 over 20, 20, 100 in column 0, then the
// digits 1 to 9. Rows: 8, 20, 20, 100, 1617, 19; then 2020, 5; then 12345.
Puzzle BuildNumbersPuzzle()
{
    std::vector<ClueLine> lines(13);
    lines[0] = { { 9, 0 }, { 20, 0 }, { 20, 0 }, { 100, 0 } };
    for (int k = 1; k < 10; ++k)
        lines[static_cast<std::size_t>(k)] = { { k, 0 } };
    lines[10] = { { 8, 0 }, { 20, 0 }, { 20, 0 }, { 100, 0 }, { 1617, 0 }, { 19, 0 } };
    lines[11] = { { 2020, 0 }, { 5, 0 } };
    lines[12] = { { 12345, 0 } };
    return BuildPuzzle(10, 3, lines, { MakeColorRef(0, 0, 0) });
}

struct NumberSlot
{
    int x, y, number;
};

// View cells and numbers of every clue, clue areas right- and bottom-aligned against the grid.
std::vector<NumberSlot> NumberSlots(const Puzzle &p)
{
    std::size_t rows = 0, columns = 0;
    for (int i = 0; i < p.width; ++i)
        columns = std::max(columns, p.lines[static_cast<std::size_t>(i)].size());
    for (int i = 0; i < p.height; ++i)
        rows = std::max(rows, p.lines[static_cast<std::size_t>(p.width + i)].size());
    const int l = static_cast<int>(rows);
    const int t = static_cast<int>(columns);
    std::vector<NumberSlot> found;
    for (int i = 0; i < p.width + p.height; ++i) {
        const ClueLine &line = p.lines[static_cast<std::size_t>(i)];
        const int n = static_cast<int>(line.size());
        for (int k = 0; k < n; ++k) {
            const int number = line[static_cast<std::size_t>(k)].length;
            if (i < p.width)
                found.push_back({ l + i, t - n + k, number });
            else
                found.push_back({ l - n + k, t + i - p.width, number });
        }
    }
    return found;
}

// Width of a number's ink drawn on its own at the top of a strip as high as a cell, its first
// pixel row left out as the cell's line covers it.
int InkWidthAlone(const QFont &font, int number, int size)
{
    QImage img(8 * size, size, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(2 * size, QFontMetrics(font).ascent()), QString::number(number));
    }
    return InkBox(img, img.rect(), 0xFFFFFFFF).width();
}

QRect CellPixels(int x, int y, int size)
{
    return QRect(x * size, y * size, size, size);
}

// Records the regions the viewport paints.
class PaintRecorder : public QObject
{
public:
    QList<QRegion> regions;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(e)->region());
        return false;
    }
};

} // namespace

class ViewDrawTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void clueFillAndTextColour_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<QRgb>("text");
        QTest::newRow("black: unfilled, black text") << int(BLACK_C) << false << WHITE << BLACK;
        QTest::newRow("grey 128: D = 896, black text")
            << int(GREY128) << true << 0xFF808080u << BLACK;
        QTest::newRow("grey 64: D = 448, white text")
            << int(GREY64) << true << 0xFF404040u << WHITE;
        QTest::newRow("blue: D = 255, white text") << int(BLUE) << true << 0xFF0000FFu << WHITE;
        QTest::newRow("red: D = 510, white text") << int(RED_C) << true << RED << WHITE;
        QTest::newRow("green: D = 1020, black text") << int(GREEN) << true << 0xFF00FF00u << BLACK;
        QTest::newRow("yellow: black text") << int(YELLOW) << true << 0xFFFFFF00u << BLACK;
        QTest::newRow("white: black text") << int(WHITE_C) << true << WHITE << BLACK;
    }
    void clueFillAndTextColour()
    {
        QFETCH(int, color);
        QFETCH(bool, filled);
        QFETCH(QRgb, fill);
        QFETCH(QRgb, text);
        ViewFixture f(QSize(600, 400));
        const QImage img = RenderAtSize(f, BuildDrawingPuzzle(), 32);
        // Column `color` shows its one clue in the slot next to the grid.
        const QRect cell = CellPixels(L + color, T - 1, 32);
        QCOMPARE(img.pixel(cell.left() + 1, cell.bottom()), filled ? fill : WHITE);
        QVERIFY2(CountNear(img, cell, text) >= 5, "the number is drawn in the text colour");
        const QRgb other = text == BLACK ? WHITE : BLACK;
        if (other != fill)
            QCOMPARE(CountNear(img, cell, other), 0);
    }

    // A clue of white or a very light colour gets a grey frame inside its cell, so that it
    // stands apart from an uncoloured one; every other colour looks as before.
    void paleClueCellsAreFramed_data()
    {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<bool>("framed");
        QTest::newRow("white") << qRgb(255, 255, 255) << true;
        QTest::newRow("lightest grey framed") << qRgb(0xE0, 0xE0, 0xE0) << true;
        QTest::newRow("pale cyan, one channel darker") << qRgb(0xDF, 0xFF, 0xFF) << false;
        QTest::newRow("yellow") << qRgb(255, 255, 0) << false;
        QTest::newRow("red") << qRgb(255, 0, 0) << false;
    }
    void paleClueCellsAreFramed()
    {
        QFETCH(QRgb, colour);
        QFETCH(bool, framed);
        // Column 0's clue is uncoloured (black), column 1's has the colour; both say 1.
        const Puzzle p = BuildPuzzle(2, 1, { { { 1, 0 } }, { { 1, 1 } }, { { 1, 0 }, { 1, 1 } } },
            { MakeColorRef(0, 0, 0), MakeColorRef(qRed(colour), qGreen(colour), qBlue(colour)) });
        for (const int size : { 16, 32 }) {
            ViewFixture f(QSize(400, 300));
            const QImage img = RenderAtSize(f, p, size);
            const int left = 2; // two row clues
            const QRect plain = CellPixels(left, 0, size);
            const QRect coloured = CellPixels(left + 1, 0, size);
            // Beside the number, where the frame's left and right sides run.
            const int inset = size / 8;
            const int middle = coloured.top() + size / 2;
            for (const int x : { coloured.left() + inset, coloured.left() + size - 1 - inset }) {
                QCOMPARE(img.pixel(x, middle), framed ? DARK : (colour | 0xFF000000u));
                QCOMPARE(img.pixel(x - coloured.left() + plain.left(), middle), WHITE);
            }
            if (framed)
                QVERIFY(img.copy(coloured.adjusted(1, 1, -1, -1))
                    != img.copy(plain.adjusted(1, 1, -1, -1)));
        }
    }

    void clueNumbersCentredAtTheTopAndClipped()
    {
        ViewFixture f(QSize(600, 400));
        const QImage img = RenderAtSize(f, BuildDrawingPuzzle(), 32);
        // One and two digits: centred horizontally, in the upper part of the cell.
        for (const QRect &cell : { CellPixels(L + 2, T - 1, 32), CellPixels(2, T, 32) }) {
            const QRect ink = InkBox(img, cell, img.pixel(cell.left() + 1, cell.bottom()));
            QVERIFY(!ink.isEmpty());
            const int leftGap = ink.left() - (cell.left() + 1);
            const int rightGap = cell.right() - ink.right();
            QVERIFY2(std::abs(leftGap - rightGap) <= 2, "centred");
            QVERIFY2(ink.top() - cell.top() < cell.bottom() - ink.bottom(), "at the top");
            QVERIFY2(ink.height() >= 32 / 2, "as tall as the cell allows");
        }
        // 100 is condensed into its cell: the empty slot left of it stays white.
        const QRect hundred = CellPixels(L - 1, T + 1, 32);
        QVERIFY(CountNear(img, hundred, BLACK) > 0);
        QCOMPARE(CountNear(img, CellPixels(L - 2, T + 1, 32), WHITE, 0), 31 * 31);
    }

    void numbersKeepClearOfTheirCellLines_data() { AddCellSizeRows(); }
    void numbersKeepClearOfTheirCellLines()
    {
        // Neighbouring numbers of 1 to 5 digits in both clue areas, black on white: each one's
        // ink stays off its cell's lines with a pixel of white to spare, so two numbers never
        // run together, and none is cut (its ink is as wide as the number drawn on its own).
        QFETCH(int, size);
        ViewFixture f(QSize(600, 400));
        const QImage img = RenderAtSize(f, BuildNumbersPuzzle(), size);
        const ViewDrawTools tools(f.doc.GetPuzzle(), { size, size });
        int checked = 0;
        for (const auto &[cellX, cellY, number] : NumberSlots(f.doc.GetPuzzle())) {
            const QRect cell = CellPixels(cellX, cellY, size);
            const QRect ink = InkBox(img, cell, WHITE);
            const QString where = QStringLiteral("%1 at (%2, %3): ink %4..%5, cell %6..%7")
                                      .arg(number)
                                      .arg(cellX)
                                      .arg(cellY)
                                      .arg(ink.left())
                                      .arg(ink.right())
                                      .arg(cell.left())
                                      .arg(cell.left() + size);
            QVERIFY2(!ink.isEmpty(), qPrintable(where));
            QVERIFY2(ink.left() >= cell.left() + 2, qPrintable(where));
            QVERIFY2(ink.right() <= cell.left() + size - 2, qPrintable(where));
            QVERIFY2(ink.top() >= cell.top() + 1, qPrintable(where));
            QVERIFY2(ink.bottom() <= cell.top() + size - 2, qPrintable(where));
            const int digits = static_cast<int>(QString::number(number).size());
            const int alone = InkWidthAlone(tools.NumberFont(digits), number, size);
            QVERIFY2(std::abs(ink.width() - alone) <= 1,
                qPrintable(where + QStringLiteral(", alone %1").arg(alone)));
            ++checked;
        }
        QCOMPARE(checked, 22);
    }

    void singleDigitsAreDrawnAsBefore_data() { AddCellSizeRows(); }
    void singleDigitsAreDrawnAsBefore()
    {
        // A single digit keeps the plain clue font, centred at the top of its cell exactly as
        // a text drawn into the cell's rectangle.
        QFETCH(int, size);
        ViewFixture f(QSize(600, 400));
        const QImage img = RenderAtSize(f, BuildNumbersPuzzle(), size);
        int checked = 0;
        for (const auto &[cellX, cellY, number] : NumberSlots(f.doc.GetPuzzle())) {
            if (number > 9)
                continue;
            QImage reference(size, size, QImage::Format_RGB32);
            reference.fill(Qt::white);
            {
                QPainter painter(&reference);
                painter.setFont(ViewDrawTools::ClueFont({ size, size }));
                painter.setPen(Qt::black);
                painter.drawText(QRect(0, 0, size, size), Qt::AlignHCenter | Qt::AlignTop,
                    QString::number(number));
            }
            const QRect cell = CellPixels(cellX, cellY, size);
            for (int y = 1; y < size; ++y)
                for (int x = 1; x < size; ++x)
                    if (img.pixel(cell.left() + x, cell.top() + y) != reference.pixel(x, y))
                        QFAIL(qPrintable(
                            QStringLiteral("%1: pixel (%2, %3)").arg(number).arg(x).arg(y)));
            ++checked;
        }
        QCOMPARE(checked, 12);
    }

    void clueFontIsTheJapaneseGothicSizedToTheCell_data() { AddCellSizeRows(); }
    void clueFontIsTheJapaneseGothicSizedToTheCell()
    {
        QFETCH(int, size);
        const QFont font = ViewDrawTools::ClueFont({ size, size });
        QCOMPARE(font.families().value(0), QStringLiteral("MS ゴシック"));
        const QString family = QFontInfo(font).family();
        QVERIFY2(
            family.contains(QStringLiteral("IPA")) || family.contains(QStringLiteral("ゴシック")),
            qPrintable(family));
        const QFontMetrics metrics(font);
        QVERIFY2(
            std::abs(metrics.height() - size) <= 1, qPrintable(QString::number(metrics.height())));
        QVERIFY(std::abs(metrics.horizontalAdvance(QChar('8')) - size / 2) <= 1);
    }

    void cellsUndecidedBlankColouredAndDamaged()
    {
        ViewFixture f(QSize(600, 400));
        f.doc.SetPuzzle(BuildDrawingPuzzle());
        f.Start();
        f.view.SetHighlight({}, false);
        const QImage img = Render(f.view);
        const auto centre = [&](int x) { return img.pixel((L + x) * 16 + 8, T * 16 + 8); };
        QCOMPARE(centre(0), LIGHT); // undecided: the mark
        QCOMPARE(img.pixel(L * 16 + 2, T * 16 + 2), WHITE);
        QCOMPARE(centre(1), WHITE); // blank
        QCOMPARE(centre(2), RED);
        QCOMPARE(img.pixel((L + 2) * 16 + 1, T * 16 + 1), RED); // the whole cell
        QCOMPARE(centre(3), qRgb(100, 30, 200)); // off the palette's levels, drawn as it is
        QCOMPARE(centre(4), WHITE); // a code that names no colour is left empty
    }

    // A photo's browns: #A27C63 and #B6998C share the nearest palette entry (192, 128, 128),
    // #8A6449 lies nearest to olive (128, 128, 64). In the window with its frame, cells, clue
    // fills and colour bar swatches show each with its own RGB.
    void importedColoursAreDrawnExactly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("browns.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(<?xml version="1.0"?>
<puzzleset><puzzle type="grid" defaultcolor="a">
<color name="white" char=".">FFFFFF</color>
<color name="a" char="a">A27C63</color>
<color name="b" char="b">B6998C</color>
<color name="c" char="c">8A6449</color>
<clues type="columns"><line><count color="a">1</count></line>
<line><count color="b">1</count></line><line><count color="c">1</count></line></clues>
<clues type="rows"><line><count color="a">1</count><count color="b">1</count>
<count color="c">1</count></line></clues>
</puzzle></puzzleset>
)");
        file.close();
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        doc.SetFirstStart(false);
        CMainFrame frame(&doc);
        CKelmoraView view(&doc, &frame);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(600, 400);
        view.show();
        view.OnInitialUpdate();
        QCOMPARE(ImportPuzzleFile(doc, path), ImportOutcome::Imported);
        const QRgb browns[]
            = { qRgb(0xA2, 0x7C, 0x63), qRgb(0xB6, 0x99, 0x8C), qRgb(0x8A, 0x64, 0x49) };
        std::vector<std::int16_t> cells;
        for (const QRgb brown : browns) {
            const ColorRef ref = MakeColorRef(qRed(brown), qGreen(brown), qBlue(brown));
            const auto &colors = doc.GetPuzzle().colors;
            const auto found = std::find(colors.begin(), colors.end(), ref);
            QVERIFY(found != colors.end());
            cells.push_back(static_cast<std::int16_t>(found - colors.begin()));
        }
        QVERIFY(doc.ApplyCells(cells, QStringLiteral("paint")));
        view.SetHighlight({}, false);
        const QImage img = Render(view);
        // Three row clues make the row clue area 3 cells wide; one clue a column, 1 high.
        constexpr int rowClues = 3;
        auto *pBar = frame.findChild<CColorBar *>();
        QVERIFY(pBar);
        for (int x = 0; x < 3; ++x) {
            const QRgb brown = browns[x];
            QCOMPARE(img.pixel((rowClues + x) * 16 + 8, 16 + 8), brown); // the cell
            QCOMPARE(img.pixel((rowClues + x) * 16 + 2, 2), brown); // its column's clue
            QCOMPARE(img.pixel(x * 16 + 2, 16 + 2), brown); // the row's clue
            CSwatchButton *pSwatch = pBar->Swatch(cells[static_cast<std::size_t>(x)]);
            QVERIFY(pSwatch);
            const QImage icon = pSwatch->icon().pixmap(pBar->iconSize()).toImage();
            QCOMPARE(icon.pixel(icon.rect().center()), brown);
        }
    }

    void undecidedMarkSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("inset");
        QTest::addColumn<int>("mark");
        QTest::newRow("8") << 8 << 3 << 2;
        QTest::newRow("12") << 12 << 4 << 4;
        QTest::newRow("16") << 16 << 6 << 4;
        QTest::newRow("20") << 20 << 7 << 6;
        QTest::newRow("24") << 24 << 9 << 6;
        QTest::newRow("28") << 28 << 10 << 8;
        QTest::newRow("32") << 32 << 12 << 8;
    }
    void undecidedMarkSize()
    {
        QFETCH(int, size);
        QFETCH(int, inset);
        QFETCH(int, mark);
        ViewFixture f(QSize(600, 400));
        const QImage img = RenderAtSize(f, BuildDrawingPuzzle(), size);
        // Undecided cell (5, 2) of the grid.
        const QRect cell = CellPixels(L + 5, T + 2, size);
        const QRect ink = InkBox(img, cell, WHITE);
        QCOMPARE(ink, QRect(cell.left() + inset, cell.top() + inset, mark, mark));
        QCOMPARE(img.pixel(ink.center()), LIGHT);
    }

    void gridLines_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QRgb>("colour");
        const int mid = 8;
        // Grid, vertical lines across row 3: black left edge, dark after 5 and 10 columns.
        const int rowY = (T + 3) * 16 + mid;
        QTest::newRow("grid left edge") << QPoint(L * 16, rowY) << BLACK;
        QTest::newRow("grid after column 1") << QPoint((L + 1) * 16, rowY) << LIGHT;
        QTest::newRow("grid after column 5") << QPoint((L + 5) * 16, rowY) << DARK;
        QTest::newRow("grid after column 9") << QPoint((L + 9) * 16, rowY) << LIGHT;
        QTest::newRow("grid after column 10") << QPoint((L + 10) * 16, rowY) << DARK;
        QTest::newRow("grid right edge") << QPoint((L + W) * 16, rowY) << BLACK;
        // Grid, horizontal lines across column 3.
        const int colX = (L + 3) * 16 + mid;
        QTest::newRow("grid top edge") << QPoint(colX, T * 16) << BLACK;
        QTest::newRow("grid after row 1") << QPoint(colX, (T + 1) * 16) << LIGHT;
        QTest::newRow("grid after row 5") << QPoint(colX, (T + 5) * 16) << DARK;
        QTest::newRow("grid bottom edge") << QPoint(colX, (T + H) * 16) << BLACK;
        // Column-clue area: dark every fifth column including its left edge, black top.
        QTest::newRow("column clues, left edge") << QPoint(L * 16, mid) << DARK;
        QTest::newRow("column clues, after 1") << QPoint((L + 1) * 16, mid) << LIGHT;
        QTest::newRow("column clues, after 5") << QPoint((L + 5) * 16, mid) << DARK;
        QTest::newRow("column clues, top") << QPoint((L + 11) * 16 + mid, 0) << BLACK;
        QTest::newRow("column clues, slot line") << QPoint((L + 11) * 16 + mid, 16) << LIGHT;
        // Row-clue area: black left edge, dark every fifth row including its top edge.
        QTest::newRow("row clues, left edge") << QPoint(0, (T + 4) * 16 + mid) << BLACK;
        QTest::newRow("row clues, slot line") << QPoint(16, (T + 4) * 16 + mid) << LIGHT;
        QTest::newRow("row clues, top edge") << QPoint(mid, T * 16) << DARK;
        QTest::newRow("row clues, after 1") << QPoint(mid, (T + 1) * 16) << LIGHT;
        QTest::newRow("row clues, after 5") << QPoint(mid, (T + 5) * 16) << DARK;
        QTest::newRow("bottom edge reaches x = 0") << QPoint(0, (T + H) * 16) << BLACK;
        // Corner block: light grey inside a black outline on its last pixel row and column.
        QTest::newRow("corner inside") << QPoint(mid, mid) << LIGHT;
        QTest::newRow("corner outline right") << QPoint(L * 16 - 1, mid) << BLACK;
        QTest::newRow("corner outline bottom") << QPoint(mid, T * 16 - 1) << BLACK;
        QTest::newRow("corner outline top") << QPoint(mid, 0) << BLACK;
        // Grey beyond the picture.
        QTest::newRow("right of the picture") << QPoint((L + W) * 16 + 5, 5) << DARK;
        QTest::newRow("below the picture") << QPoint(5, (T + H) * 16 + 5) << DARK;
        QTest::newRow("below and right") << QPoint(590, 390) << DARK;
    }
    void gridLines()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QRgb, colour);
        ViewFixture f(QSize(600, 400));
        f.doc.SetPuzzle(BuildDrawingPuzzle());
        f.Start();
        f.view.SetHighlight({}, false);
        const QImage img = Render(f.view);
        QCOMPARE(img.pixel(pixel), colour);
    }

    void highlightFrame()
    {
        ViewFixture f(QSize(600, 400));
        f.doc.SetPuzzle(BuildDrawingPuzzle());
        f.Start();
        // Two cells of row 4: red outline with white just inside.
        f.view.SetHighlight({ L + 6, T + 4, L + 8, T + 5 }, false);
        const QImage img = Render(f.view);
        const int left = (L + 6) * 16;
        const int right = (L + 8) * 16 - 1;
        const int top = (T + 4) * 16;
        const int bottom = (T + 5) * 16 - 1;
        const int midY = top + 8;
        const int midX = left + 16;
        const std::pair<QPoint, QRgb> expected[] = {
            { { left, midY }, RED },
            { { left + 1, midY }, WHITE },
            { { right, midY }, RED },
            { { right - 1, midY }, WHITE },
            { { midX, top }, RED },
            { { midX, top + 1 }, WHITE },
            { { midX, bottom }, RED },
            { { midX, bottom - 1 }, WHITE },
            { { left - 1, midY }, WHITE },
        };
        for (const auto &[p, c] : expected)
            QCOMPARE(img.pixel(p), c);
    }

    void emptyPuzzlePaintsOnlyTheBackground()
    {
        ViewFixture f(QSize(200, 150));
        f.doc.SetPuzzle(BuildPuzzle(0, 3, {}, { 0 }));
        f.Start();
        const QImage img = Render(f.view);
        QCOMPARE(CountNear(img, img.rect().adjusted(-1, -1, 0, 0), WHITE, 0), 200 * 150);
    }

    void onlyCellsInTheBoxAreDrawn()
    {
        // A 100 x 100 puzzle, one clue per line: only the cells of the repainted column are
        // drawn; every other cell keeps what was there before.
        ViewFixture f(QSize(200, 200));
        std::vector<ClueLine> lines(200, ClueLine { { 3, 0 } });
        f.doc.SetPuzzle(BuildPuzzle(100, 100, lines, { MakeColorRef(255, 0, 0) }));
        ChangePuzzle(f.doc, [](Puzzle &p) { p.cells.assign(10000, 0); });
        f.Start();
        f.view.SetCellSize({ 8, 8 });
        f.view.UpdateLayout();
        f.view.SetHighlight({}, false);
        QImage img(101 * 8 + 1, 101 * 8 + 1, QImage::Format_RGB32);
        img.fill(MAGENTA);
        {
            QPainter painter(&img);
            CKelmoraView::DrawTarget target;
            target.clipBox = f.view.CellsToPixels({ 1 + 40, 1, 1 + 41, 1 + 100 });
            target.clientRect = img.rect();
            f.view.OnDraw(painter, target);
        }
        for (int y = 0; y < 101; ++y) {
            for (int x = 0; x < 101; ++x) {
                const QRgb c = img.pixel(x * 8 + 4, y * 8 + 6);
                const bool drawn = x == 41 && y >= 1;
                if (drawn != (c != MAGENTA))
                    QFAIL(qPrintable(QString("cell (%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void invalidateAndHighlightRepaintOnlyTheirCells()
    {
        ViewFixture f(QSize(300, 300));
        f.doc.SetPuzzle(BuildDrawingPuzzle());
        f.Start();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QCoreApplication::processEvents();
        PaintRecorder recorder;
        f.view.viewport()->installEventFilter(&recorder);
        f.view.ScrollToPosition({ 0, 0 });
        // A line notification: the column's cells only, painted later.
        f.view.InvalidateCells({ L + 4, T, L + 5, T + H });
        QVERIFY(recorder.regions.isEmpty());
        QTRY_VERIFY(!recorder.regions.isEmpty());
        QCOMPARE(recorder.regions.last().boundingRect(), QRect((L + 4) * 16, T * 16, 16, H * 16));
        // An immediate highlight paints at once: the old frame's cells and the new frame.
        recorder.regions.clear();
        const CellRect old = f.view.Highlight();
        f.view.SetHighlight({ L + 1, T + 1, L + 2, T + 2 }, true);
        QCOMPARE(recorder.regions.size(), 1);
        const QRegion painted = recorder.regions.first();
        QVERIFY(painted.contains(f.view.CellsToPixels(old)));
        QVERIFY(painted.contains(QRect((L + 1) * 16, (T + 1) * 16, 16, 2)));
        QVERIFY(!painted.contains(QPoint((L + 1) * 16 + 8, (T + 1) * 16 + 8)));
        // Setting the same rectangle again paints nothing.
        f.view.SetHighlight({ L + 1, T + 1, L + 2, T + 2 }, true);
        QCOMPARE(recorder.regions.size(), 1);
    }
};

QTEST_MAIN(ViewDrawTest)
#include "view_draw_test.moc"
