// Layout sizes, hit testing, selections, scrolling, zoom and the initial update of the view.
#include <QAction>
#include <QScrollBar>
#include <QtTest>

#include "ui/command_ids.h"
#include "ui/command_table.h"
#include "view_fixture.h"

Q_DECLARE_METATYPE(CellRect)

namespace {

enum class Shape { Uneven, NoClues, Empty, TallColumn };

Puzzle BuildShape(Shape shape)
{
    Puzzle p;
    switch (shape) {
    case Shape::Uneven:
        p = BuildUnevenPuzzle();
        break;
    case Shape::NoClues:
        p = BuildPuzzle(5, 3, {}, { 0 });
        break;
    case Shape::Empty:
        p = BuildPuzzle(0, 0, {}, { 0 });
        break;
    case Shape::TallColumn:
        p = BuildPuzzle(
            2, 7, { { { 1, 0 }, { 1, 0 }, { 1, 0 }, { 1, 0 } }, {}, {}, { { 1, 0 } } }, { 0 });
        break;
    }
    return p;
}

// The zoom commands of a view, bound to actions of their own.
struct ZoomActions
{
    CCommandTable table;
    QAction zoomIn;
    QAction zoomOut;

    explicit ZoomActions(CKelmoraView &view)
    {
        table.AddAction(ID_ZOOM_IN, &zoomIn);
        table.AddAction(ID_ZOOM_OUT, &zoomOut);
        view.BindCommands(table);
    }
};

} // namespace

class ViewLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void layoutSizes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QSize>("clue");
        QTest::addColumn<QSize>("grid");
        QTest::addColumn<QSize>("all");
        QTest::newRow("uneven clue counts")
            << int(Shape::Uneven) << QSize(3, 2) << QSize(6, 4) << QSize(9, 6);
        QTest::newRow("no clues at all")
            << int(Shape::NoClues) << QSize(1, 1) << QSize(5, 3) << QSize(6, 4);
        QTest::newRow("0 x 0") << int(Shape::Empty) << QSize(1, 1) << QSize(0, 0) << QSize(1, 1);
        QTest::newRow("one long column")
            << int(Shape::TallColumn) << QSize(1, 4) << QSize(2, 7) << QSize(3, 11);
    }
    void layoutSizes()
    {
        QFETCH(int, shape);
        QFETCH(QSize, clue);
        QFETCH(QSize, grid);
        QFETCH(QSize, all);
        ViewFixture f(QSize(40, 30));
        f.doc.SetPuzzle(BuildShape(Shape(shape)));
        f.Start();
        const CKelmoraView &v = f.view;
        QCOMPARE(QSize(v.ClueAreaExtent().cx, v.ClueAreaExtent().cy), clue);
        QCOMPARE(QSize(v.GridExtent().cx, v.GridExtent().cy), grid);
        QCOMPARE(QSize(v.TotalExtent().cx, v.TotalExtent().cy), all);
        // The scroll range is the picture in pixels less what the window shows.
        const QSize client = v.viewport()->size();
        QCOMPARE(
            v.horizontalScrollBar()->maximum(), std::max(0, all.width() * 16 - client.width()));
        QCOMPARE(
            v.verticalScrollBar()->maximum(), std::max(0, all.height() * 16 - client.height()));
    }

    void updateLayoutReportsChanges()
    {
        ViewFixture f;
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        QVERIFY(!f.view.UpdateLayout());
        // A row that now has more clues than any other widens the row-clue area (changed in
        // place, so the view is not told).
        f.doc.WorkingPuzzle().lines[6 + 2] = { { 1, 0 }, { 1, 0 }, { 1, 0 }, { 1, 0 } };
        QVERIFY(f.view.UpdateLayout());
        QCOMPARE(f.view.ClueAreaExtent(), (Extent { 4, 2 }));
        QCOMPARE(f.view.TotalExtent(), (Extent { 10, 6 }));
        QVERIFY(!f.view.UpdateLayout());
        // A document change lays the view out again.
        ChangePuzzle(f.doc, [](Puzzle &p) { p.lines[0] = { { 1, 0 }, { 1, 0 }, { 1, 0 } }; });
        f.view.OnUpdate();
        QCOMPARE(f.view.ClueAreaExtent(), (Extent { 4, 3 }));
    }

    void hitTest_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("area"); // -1: nothing
        QTest::addColumn<QPoint>("areaPoint");
        // Uneven puzzle: L = 3, T = 2, W = 6, H = 4.
        QTest::newRow("corner block") << 16 << QPoint() << QPoint(5, 5) << -1 << QPoint();
        QTest::newRow("corner block, last pixel")
            << 16 << QPoint() << QPoint(47, 31) << -1 << QPoint();
        QTest::newRow("column clues, first")
            << 16 << QPoint() << QPoint(48, 0) << int(AREA_COLUMN_CLUES) << QPoint(0, 0);
        QTest::newRow("column clues, slot next to grid")
            << 16 << QPoint() << QPoint(3 * 16 + 2, 16 + 3) << int(AREA_COLUMN_CLUES)
            << QPoint(0, 1);
        QTest::newRow("row clues")
            << 16 << QPoint() << QPoint(2 * 16 + 15, 2 * 16) << int(AREA_ROW_CLUES) << QPoint(2, 0);
        QTest::newRow("grid, first cell")
            << 16 << QPoint() << QPoint(48, 32) << int(AREA_GRID) << QPoint(0, 0);
        QTest::newRow("grid, last cell")
            << 16 << QPoint() << QPoint(8 * 16 + 15, 5 * 16 + 15) << int(AREA_GRID) << QPoint(5, 3);
        QTest::newRow("right of the picture")
            << 16 << QPoint() << QPoint(9 * 16, 3 * 16) << -1 << QPoint();
        QTest::newRow("below the picture")
            << 16 << QPoint() << QPoint(16, 6 * 16) << -1 << QPoint();
        QTest::newRow("scrolled, larger cells")
            << 20 << QPoint(30, 25) << QPoint(45, 20) << int(AREA_GRID) << QPoint(0, 0);
        QTest::newRow("scrolled, column clues")
            << 20 << QPoint(30, 0) << QPoint(40, 39) << int(AREA_COLUMN_CLUES) << QPoint(0, 1);
        QTest::newRow("scrolled, row clues")
            << 8 << QPoint(0, 10) << QPoint(0, 6) << int(AREA_ROW_CLUES) << QPoint(0, 0);
    }
    void hitTest()
    {
        QFETCH(int, cell);
        QFETCH(QPoint, scroll);
        QFETCH(QPoint, point);
        QFETCH(int, area);
        QFETCH(QPoint, areaPoint);
        ViewFixture f(QSize(40, 30));
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        f.view.SetCellSize({ cell, cell });
        f.view.UpdateLayout();
        f.view.ScrollToPosition(scroll);
        QCOMPARE(f.view.ScrollPosition(), scroll);
        const std::optional<AreaHit> hit = f.view.HitTest(point);
        QCOMPARE(hit.has_value(), area >= 0);
        if (hit) {
            QCOMPARE(hit->area, area);
            QCOMPARE(QPoint(hit->point.x, hit->point.y), areaPoint);
        }
    }

    void selectionRect_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<CellRect>("rect");
        // L = 3, T = 2.
        QTest::newRow("column clues")
            << int(AREA_COLUMN_CLUES) << QPoint(4, 1) << QPoint(1, 0) << CellRect { 4, 0, 8, 2 };
        QTest::newRow("row clues")
            << int(AREA_ROW_CLUES) << QPoint(0, 3) << QPoint(2, 1) << CellRect { 0, 3, 3, 6 };
        QTest::newRow("grid, one cell")
            << int(AREA_GRID) << QPoint(5, 3) << QPoint(5, 3) << CellRect { 8, 5, 9, 6 };
        QTest::newRow("grid, reversed")
            << int(AREA_GRID) << QPoint(2, 2) << QPoint(0, 1) << CellRect { 3, 3, 6, 5 };
        QTest::newRow("no area") << 3 << QPoint(1, 1) << QPoint(2, 2) << CellRect {};
    }
    void selectionRect()
    {
        QFETCH(int, area);
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, end);
        QFETCH(CellRect, rect);
        ViewFixture f;
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        f.view.SetActiveArea(area);
        if (area < AREA_COUNT)
            f.view.SetSelection(area, { { anchor.x(), anchor.y() }, { end.x(), end.y() } });
        QCOMPARE(f.view.GetSelectionRect(), rect);
    }

    void clampSelection_data()
    {
        QTest::addColumn<QPoint>("dragTo"); // viewport point at cell size 16, no scroll
        QTest::addColumn<QPoint>("gridEnd");
        QTest::addColumn<QPoint>("columnEnd");
        QTest::addColumn<QPoint>("rowEnd");
        // L = 3, T = 2, W = 6, H = 4: the last cells are grid (5, 3), column slots (5, 1) and
        // row slots (2, 3).
        QTest::newRow("far right and below")
            << QPoint(5000, 4000) << QPoint(5, 3) << QPoint(5, 1) << QPoint(2, 3);
        QTest::newRow("far left and above")
            << QPoint(-5000, -4000) << QPoint(0, 0) << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("inside the grid")
            << QPoint(4 * 16 + 1, 3 * 16 + 1) << QPoint(1, 1) << QPoint(1, 1) << QPoint(2, 1);
    }
    void clampSelection()
    {
        QFETCH(QPoint, dragTo);
        QFETCH(QPoint, gridEnd);
        QFETCH(QPoint, columnEnd);
        QFETCH(QPoint, rowEnd);
        ViewFixture f(QSize(1000, 1000));
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        // Drag in each area in turn, then clamp all of them at once.
        const std::pair<int, QPoint> expected[] = { { AREA_GRID, gridEnd },
            { AREA_COLUMN_CLUES, columnEnd }, { AREA_ROW_CLUES, rowEnd } };
        for (const auto &[area, want] : expected) {
            f.view.SetActiveArea(area);
            f.view.SetSelection(area, { { -7, 99 }, f.view.DragPointToArea(dragTo) });
        }
        f.view.ClampSelection();
        for (const auto &[area, want] : expected) {
            const AreaSelection &s = f.view.Selection(area);
            QCOMPARE(QPoint(s.end.x, s.end.y), want);
            QCOMPARE(s.anchor.x, 0);
            QCOMPARE(s.anchor.y, area == AREA_COLUMN_CLUES ? 1 : 3);
        }
    }

    void ensureCursorVisible_data()
    {
        QTest::addColumn<QPoint>("scrollBefore");
        QTest::addColumn<QPoint>("gridEnd");
        QTest::addColumn<QPoint>("scrollAfter");
        // 30 x 30, one clue per line: L = T = 1; cell 16; the window is 100 x 100 pixels.
        QTest::newRow("inside") << QPoint(0, 0) << QPoint(2, 2) << QPoint(0, 0);
        QTest::newRow("partly hidden on the right")
            << QPoint(0, 0) << QPoint(5, 0) << QPoint(12, 0); // pixels 96..111
        QTest::newRow("partly hidden below") << QPoint(0, 0) << QPoint(0, 5) << QPoint(0, 12);
        QTest::newRow("hidden on the left and above")
            << QPoint(50, 70) << QPoint(1, 2) << QPoint(32, 48);
        QTest::newRow("far away") << QPoint(0, 0) << QPoint(20, 25) << QPoint(252, 332);
    }
    void ensureCursorVisible()
    {
        QFETCH(QPoint, scrollBefore);
        QFETCH(QPoint, gridEnd);
        QFETCH(QPoint, scrollAfter);
        ViewFixture f(QSize(100, 100));
        std::vector<ClueLine> lines(60, ClueLine { { 1, 0 } });
        f.doc.SetPuzzle(BuildPuzzle(30, 30, lines, { 0 }));
        f.Start();
        QCOMPARE(f.view.viewport()->size(), QSize(100, 100));
        f.view.ScrollToPosition(scrollBefore);
        f.view.SetActiveArea(AREA_GRID);
        f.view.SetSelection(AREA_GRID, { { 0, 0 }, { gridEnd.x(), gridEnd.y() } });
        f.view.EnsureCursorVisible();
        QCOMPARE(f.view.ScrollPosition(), scrollAfter);
    }

    void zoomKeysAndEnabling_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("inEnabled");
        QTest::addColumn<bool>("outEnabled");
        QTest::newRow("in from 16") << 16 << int(Qt::Key_PageDown) << 20 << true << true;
        QTest::newRow("in to the largest") << 28 << int(Qt::Key_PageDown) << 32 << false << true;
        QTest::newRow("in at the largest") << 32 << int(Qt::Key_PageDown) << 32 << false << true;
        QTest::newRow("out from the largest") << 32 << int(Qt::Key_PageUp) << 28 << true << true;
        QTest::newRow("out to the smallest") << 12 << int(Qt::Key_PageUp) << 8 << true << false;
        QTest::newRow("out at the smallest") << 8 << int(Qt::Key_PageUp) << 8 << true << false;
    }
    void zoomKeysAndEnabling()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, after);
        QFETCH(bool, inEnabled);
        QFETCH(bool, outEnabled);
        ViewFixture f(QSize(40, 40));
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        ZoomActions zoom(f.view);
        f.view.SetCellSize({ start, start });
        f.view.UpdateLayout();
        f.view.ScrollToPosition({ 10, 5 });
        f.view.SetActiveArea(AREA_GRID);
        f.view.SetSelection(AREA_GRID, { { 1, 2 }, { 3, 1 } });
        const auto selections = f.view.Selections();

        QTest::keyClick(&f.view, Qt::Key(key));
        QCOMPARE(f.view.CellSize(), (Extent { after, after }));
        // The picture's pixel size follows; position and selections stay.
        QCOMPARE(f.view.horizontalScrollBar()->maximum(), 9 * after - f.view.viewport()->width());
        QCOMPARE(f.view.ScrollPosition(), QPoint(10, 5));
        QCOMPARE(f.view.Selections(), selections);
        // Both the update handlers and the actions of the table follow.
        CCmdUI in(ID_ZOOM_IN, nullptr), out(ID_ZOOM_OUT, nullptr);
        f.view.OnUpdateZoomIn(in);
        f.view.OnUpdateZoomOut(out);
        QCOMPARE(in.m_bEnabled, inEnabled);
        QCOMPARE(out.m_bEnabled, outEnabled);
        zoom.table.UpdateAll();
        QCOMPARE(zoom.zoomIn.isEnabled(), inEnabled);
        QCOMPARE(zoom.zoomOut.isEnabled(), outEnabled);
    }

    void zoomThroughCommandsWalksAllSizes()
    {
        ViewFixture f;
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        ZoomActions zoom(f.view);
        while (zoom.zoomOut.isEnabled())
            zoom.zoomOut.trigger();
        QList<int> sizes { f.view.CellSize().cx };
        while (zoom.zoomIn.isEnabled()) {
            zoom.zoomIn.trigger();
            sizes.append(f.view.CellSize().cx);
        }
        QCOMPARE(sizes, (QList<int> { 8, 12, 16, 20, 24, 28, 32 }));
        QVERIFY(!zoom.table.Execute(ID_ZOOM_IN));
        QCOMPARE(f.view.CellSize().cx, 32);
    }

    void zoomNeedsADocument()
    {
        CKelmoraView view(nullptr, nullptr);
        CCmdUI in(ID_ZOOM_IN, nullptr), out(ID_ZOOM_OUT, nullptr);
        view.OnUpdateZoomIn(in);
        view.OnUpdateZoomOut(out);
        QVERIFY(in.m_bEnableCalled && !in.m_bEnabled);
        QVERIFY(out.m_bEnableCalled && !out.m_bEnabled);
    }

    void initialUpdateStartsAfresh()
    {
        ViewFixture f;
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        f.view.SetCellSize({ 28, 28 });
        f.view.SetCurrentColor(3);
        f.view.SetActiveArea(AREA_GRID);
        f.view.SetSelection(0, { { 3, 1 }, { 2, 0 } });
        f.view.SetSelection(1, { { 1, 1 }, { 1, 3 } });
        f.view.SetSelection(2, { { 4, 2 }, { 5, 3 } });
        f.view.SetHighlight({ 1, 1, 4, 4 }, false);
        // The next document is larger and has other clue counts.
        f.doc.SetPuzzle(BuildShape(Shape::TallColumn));
        f.view.OnInitialUpdate();
        const CKelmoraView &v = f.view;
        QCOMPARE(v.CellSize(), (Extent { 16, 16 }));
        QCOMPARE(v.CurrentColor(), 0);
        QCOMPARE(v.ActiveArea(), int(AREA_COLUMN_CLUES));
        // L = 1, T = 4: each clue area starts next to the grid.
        QCOMPARE(v.Selection(AREA_COLUMN_CLUES), (AreaSelection { { 0, 3 }, { 0, 3 } }));
        QCOMPARE(v.Selection(AREA_ROW_CLUES), (AreaSelection { { 0, 0 }, { 0, 0 } }));
        QCOMPARE(v.Selection(AREA_GRID), (AreaSelection { { 0, 0 }, { 0, 0 } }));
        QCOMPARE(v.Highlight(), (CellRect { 1, 3, 2, 4 }));
    }

    void initialUpdatePostsAnalysisForTheSample_data()
    {
        QTest::addColumn<bool>("firstStart");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("posted");
        QTest::newRow("sample") << true << int(Shape::Uneven) << true;
        QTest::newRow("not the sample") << false << int(Shape::Uneven) << false;
        QTest::newRow("empty puzzle") << true << int(Shape::Empty) << false;
    }
    void initialUpdatePostsAnalysisForTheSample()
    {
        QFETCH(bool, firstStart);
        QFETCH(int, shape);
        QFETCH(bool, posted);
        ViewFixture f;
        f.doc.SetPuzzle(BuildShape(Shape(shape)));
        f.doc.SetFirstStart(firstStart);
        CCommandTable table;
        f.view.BindCommands(table);
        bool started = false;
        table.Bind(ID_ANALYSIS_START, [&started] { started = true; });
        f.view.OnInitialUpdate();
        // Posted, not run on the spot.
        QVERIFY(!started);
        QCoreApplication::processEvents();
        QCOMPARE(started, posted);
    }
};

QTEST_MAIN(ViewLayoutTest)
#include "view_layout_test.moc"
