// Selections by mouse and keys: clicks, drags, Shift-clicks, arrows, Tab, scrolling, refusals.
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/command_ids.h"
#include "ui/command_table.h"
#include "view_edit_fixture.h"

Q_DECLARE_METATYPE(CellPoint)
Q_DECLARE_METATYPE(CellRect)

namespace {

// The uneven puzzle has clue areas 3 wide and 2 high: the column clues take view cells
// x 3..8, y 0..1, the row clues x 0..2, y 2..5 and the grid x 3..8, y 2..5.
constexpr int L = 3;
constexpr int T = 2;

struct KeyPress
{
    Qt::Key key;
    bool shift;
};

} // namespace

Q_DECLARE_METATYPE(QList<KeyPress>)

class ViewEditTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void clickSelectsOneCell_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("area");
        QTest::addColumn<CellPoint>("point");
        QTest::newRow("column clue slot")
            << QPoint(L + 1, 1) << int(AREA_COLUMN_CLUES) << CellPoint { 1, 1 };
        QTest::newRow("row clue slot")
            << QPoint(1, T + 1) << int(AREA_ROW_CLUES) << CellPoint { 1, 1 };
        QTest::newRow("grid cell") << QPoint(L + 2, T + 2) << int(AREA_GRID) << CellPoint { 2, 2 };
        QTest::newRow("last grid cell")
            << QPoint(L + 5, T + 3) << int(AREA_GRID) << CellPoint { 5, 3 };
        // A press on the corner block or beyond the picture leaves everything as it was.
        QTest::newRow("corner block") << QPoint(1, 1) << -1 << CellPoint {};
        QTest::newRow("right of the picture") << QPoint(L + 7, T + 1) << -1 << CellPoint {};
        QTest::newRow("below the picture") << QPoint(L + 1, T + 5) << -1 << CellPoint {};
    }
    void clickSelectsOneCell()
    {
        QFETCH(QPoint, cell);
        QFETCH(int, area);
        QFETCH(CellPoint, point);
        ViewFixture f;
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        const Puzzle before = f.doc.GetPuzzle();
        const auto selBefore = f.view.Selections();
        const CellRect frameBefore = f.view.Highlight();

        ClickCell(f.view, cell.x(), cell.y());

        if (area < 0) {
            QCOMPARE(f.view.ActiveArea(), int(AREA_COLUMN_CLUES));
            QVERIFY(f.view.Selections() == selBefore);
            QCOMPARE(f.view.Highlight(), frameBefore);
        } else {
            QCOMPARE(f.view.ActiveArea(), area);
            QCOMPARE(f.view.Selection(area).anchor, point);
            QCOMPARE(f.view.Selection(area).end, point);
            QCOMPARE(f.view.Highlight(), CellsBetween(cell.x(), cell.y(), cell.x(), cell.y()));
        }
        // A click never paints.
        QVERIFY(f.doc.GetPuzzle() == before);
        QVERIFY(!f.doc.IsModified());
    }

    void dragMovesTheEndAndClamps()
    {
        ViewFixture f;
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        QWidget *vp = f.view.viewport();
        QTest::mousePress(vp, Qt::LeftButton, {}, CellCentre(f.view, L + 1, T + 1));
        QTest::mouseMove(vp, CellCentre(f.view, L + 3, T + 2));
        QCOMPARE(f.view.Selection(AREA_GRID).anchor, (CellPoint { 1, 1 }));
        QCOMPARE(f.view.Selection(AREA_GRID).end, (CellPoint { 3, 2 }));
        QCOMPARE(f.view.Highlight(), CellsBetween(L + 1, T + 1, L + 3, T + 2));

        // Far beyond the right and bottom edges, then over the column clues: the end stays on
        // the grid's last cell on each side.
        QTest::mouseMove(vp, QPoint(395, 295));
        QCOMPARE(f.view.Selection(AREA_GRID).end, (CellPoint { 5, 3 }));
        QTest::mouseMove(vp, CellCentre(f.view, 0, 0));
        QCOMPARE(f.view.Selection(AREA_GRID).end, (CellPoint { 0, 0 }));
        QCOMPARE(f.view.ActiveArea(), int(AREA_GRID));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, CellCentre(f.view, L + 2, T + 3));
        QCOMPARE(f.view.Highlight(), CellsBetween(L + 1, T + 1, L, T));

        // Without the capture a move changes nothing.
        QMouseEvent move(QEvent::MouseMove, QPointF(CellCentre(f.view, L + 4, T + 3)),
            QPointF(vp->mapToGlobal(CellCentre(f.view, L + 4, T + 3))), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QCOMPARE(f.view.Selection(AREA_GRID).end, (CellPoint { 0, 0 }));
    }

    void shiftClickExtendsFromTheKeptAnchor()
    {
        ViewFixture f;
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        ChangePuzzle(f.doc, [](Puzzle &p) { p.colors.push_back(MakeColorRef(255, 0, 0)); });
        f.Start();
        ClickCell(f.view, L + 1, T + 1);
        ClickCell(f.view, L + 4, 0); // away to the column clues
        ClickCell(f.view, L + 3, T + 2, Qt::ShiftModifier);
        QCOMPARE(f.view.ActiveArea(), int(AREA_GRID));
        QCOMPARE(f.view.Selection(AREA_GRID).anchor, (CellPoint { 1, 1 }));
        QCOMPARE(f.view.Selection(AREA_GRID).end, (CellPoint { 3, 2 }));
        QCOMPARE(f.view.Highlight(), CellsBetween(L + 1, T + 1, L + 3, T + 2));

        // F fills exactly that rectangle with the current colour.
        f.view.SetCurrentColor(1);
        QTest::keyClick(&f.view, Qt::Key_F);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool inside = x >= 1 && x <= 3 && y >= 1 && y <= 2;
                QCOMPARE(f.doc.GetPuzzle().Cell(x, y), inside ? 1 : CELL_UNDECIDED);
            }
    }

    void arrowKeys_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<CellPoint>("start");
        QTest::addColumn<QList<KeyPress>>("keys");
        QTest::addColumn<CellPoint>("anchor");
        QTest::addColumn<CellPoint>("end");
        const Qt::Key left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up,
                      down = Qt::Key_Down;
        QTest::newRow("Shift+Right grows by one cell")
            << int(AREA_GRID) << CellPoint { 2, 1 } << QList<KeyPress> { { right, true } }
            << CellPoint { 2, 1 } << CellPoint { 3, 1 };
        QTest::newRow("then Right collapses onto the old end")
            << int(AREA_GRID) << CellPoint { 2, 1 }
            << QList<KeyPress> { { right, true }, { right, false } } << CellPoint { 3, 1 }
            << CellPoint { 3, 1 };
        QTest::newRow("Left at the left edge")
            << int(AREA_GRID) << CellPoint { 0, 2 } << QList<KeyPress> { { left, false } }
            << CellPoint { 0, 2 } << CellPoint { 0, 2 };
        QTest::newRow("Shift+Down at the bottom edge")
            << int(AREA_GRID) << CellPoint { 1, 3 } << QList<KeyPress> { { down, true } }
            << CellPoint { 1, 3 } << CellPoint { 1, 3 };
        QTest::newRow("Up through the column clue slots")
            << int(AREA_COLUMN_CLUES) << CellPoint { 2, 1 }
            << QList<KeyPress> { { up, false }, { up, false } } << CellPoint { 2, 0 }
            << CellPoint { 2, 0 };
        QTest::newRow("Shift+Left across the row clue slots")
            << int(AREA_ROW_CLUES) << CellPoint { 2, 0 }
            << QList<KeyPress> { { left, true }, { left, true }, { left, true } }
            << CellPoint { 2, 0 } << CellPoint { 0, 0 };
        QTest::newRow("Shift+Up, Shift+Right, then Down")
            << int(AREA_GRID) << CellPoint { 3, 2 }
            << QList<KeyPress> { { up, true }, { right, true }, { down, false } }
            << CellPoint { 3, 3 } << CellPoint { 3, 3 };
    }
    void arrowKeys()
    {
        QFETCH(int, area);
        QFETCH(CellPoint, start);
        QFETCH(QList<KeyPress>, keys);
        QFETCH(CellPoint, anchor);
        QFETCH(CellPoint, end);
        ViewFixture f;
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        f.view.SetActiveArea(area);
        f.view.SetSelection(area, { start, start });
        for (const KeyPress &k : keys)
            QTest::keyClick(&f.view, k.key, k.shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(f.view.Selection(area).anchor, anchor);
        QCOMPARE(f.view.Selection(area).end, end);
        QCOMPARE(f.view.Highlight(), f.view.GetSelectionRect());
        QCOMPARE(f.view.ActiveArea(), area);
    }

    void tabCyclesTheAreasAndKeepsTheFocus()
    {
        // A focusable neighbour: Tab must not move the focus to it.
        QWidget window;
        auto *pLayout = new QVBoxLayout(&window);
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        doc.SetFirstStart(false);
        doc.SetPuzzle(BuildUnevenPuzzle());
        auto *pView = new CKelmoraView(&doc, nullptr);
        pLayout->addWidget(new QLineEdit);
        pLayout->addWidget(pView);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        pView->OnInitialUpdate();
        pView->setFocus();
        QAction editNumbers;
        CCommandTable table;
        table.AddAction(ID_EDIT_NUMBERS, &editNumbers);
        pView->BindCommands(table);
        table.UpdateAll();
        QVERIFY(editNumbers.isEnabled());

        const int expected[] = { AREA_ROW_CLUES, AREA_GRID, AREA_COLUMN_CLUES, AREA_ROW_CLUES };
        for (int area : expected) {
            QTest::keyClick(pView, Qt::Key_Tab);
            QCOMPARE(pView->ActiveArea(), area);
            QCOMPARE(pView->Highlight(), pView->GetSelectionRect());
            QVERIFY(pView->hasFocus());
            // Number editing follows the area at once.
            QCOMPARE(editNumbers.isEnabled(), area != AREA_GRID);
        }
        // Each area came back with the selection it kept.
        QCOMPARE(pView->Selection(AREA_ROW_CLUES).anchor, (CellPoint { L - 1, 0 }));
    }

    void movingTheEndScrollsItIntoView()
    {
        // Four cells by four: the grid's first cell is at view cell (3, 2).
        ViewFixture f(QSize(64, 64));
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        f.Start();
        f.view.SetActiveArea(AREA_GRID);
        f.view.SetSelection(AREA_GRID, { { 0, 0 }, { 0, 0 } });
        QCOMPARE(f.view.ScrollPosition(), QPoint(0, 0));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&f.view, Qt::Key_Right);
        // The end is view column 6, pixels 96..111: scrolled so its right edge meets the window's.
        QCOMPARE(f.view.ScrollPosition(), QPoint(112 - 64, 0));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&f.view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f.view.ScrollPosition(), QPoint(112 - 64, 96 - 64));
        QCOMPARE(f.view.Selection(AREA_GRID).end, (CellPoint { 3, 3 }));
        // Tab to the column clues: their slot (0, 1) is view cell (3, 1), 16 pixels above the
        // window, so the view scrolls up by exactly that.
        QTest::keyClick(&f.view, Qt::Key_Tab);
        QCOMPARE(f.view.ScrollPosition(), QPoint(112 - 64, 96 - 64 - 16));
        // Tab to the row clues: slot (2, 0) is view cell (2, 2), 16 pixels left of the window.
        QTest::keyClick(&f.view, Qt::Key_Tab);
        QCOMPARE(f.view.ScrollPosition(), QPoint(112 - 64 - 16, 96 - 64 - 16));
        // Moving inside the window scrolls nothing.
        QTest::keyClick(&f.view, Qt::Key_Down);
        QCOMPARE(f.view.ScrollPosition(), QPoint(112 - 64 - 16, 96 - 64 - 16));
    }

    // While analysis runs, or with an empty puzzle, no input changes the selection, the puzzle
    // or the modified flag, and no dialog opens; zooming stays.
    void editingIsRefused_data()
    {
        QTest::addColumn<bool>("solving");
        QTest::addColumn<QString>("action");
        for (bool solving : { true, false }) {
            const char *state = solving ? "solving" : "empty puzzle";
            for (const char *action :
                { "arrow", "shift-arrow", "tab", "click", "drag", "space", "enter", "digit", "F",
                    "OnColorSet", "OnUsedColors", "OnEditNumbers", "FillSelection" })
                QTest::addRow("%s: %s", state, action) << solving << QString::fromLatin1(action);
        }
    }
    void editingIsRefused()
    {
        QFETCH(bool, solving);
        QFETCH(QString, action);
        ViewFixture f;
        if (solving)
            f.doc.SetPuzzle(BuildUnevenPuzzle());
        else
            f.doc.SetPuzzle(BuildPuzzle(0, 0, {}, { MakeColorRef(0, 0, 0) }));
        f.Start();
        f.view.SetActiveArea(AREA_GRID);
        f.view.SetSelection(AREA_GRID, { { 1, 1 }, { 1, 1 } });
        f.view.SetHighlight(f.view.GetSelectionRect(), true);
        f.view.SetCurrentColor(0);
        if (solving) {
            // A real worker: it waits in its first line notification until this thread
            // handles events, which nothing below does.
            QVERIFY(f.view.StartSolver(1));
            QVERIFY(f.view.IsSolving());
        }
        const Puzzle before = f.doc.GetPuzzle();
        const auto selBefore = f.view.Selections();
        const CellRect frameBefore = f.view.Highlight();
        ModalAnswer<QDialog> anyDialog([](QDialog &d) { d.reject(); });

        CKelmoraView &v = f.view;
        if (action == "arrow")
            QTest::keyClick(&v, Qt::Key_Right);
        else if (action == "shift-arrow")
            QTest::keyClick(&v, Qt::Key_Down, Qt::ShiftModifier);
        else if (action == "tab")
            QTest::keyClick(&v, Qt::Key_Tab);
        else if (action == "click")
            ClickCell(v, L + 4, T + 2);
        else if (action == "drag") {
            QTest::mousePress(v.viewport(), Qt::LeftButton, {}, CellCentre(v, L + 2, T + 2));
            QTest::mouseMove(v.viewport(), CellCentre(v, L + 4, T + 3));
            QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, CellCentre(v, L + 4, T + 3));
        } else if (action == "space")
            QTest::keyClick(&v, Qt::Key_Space);
        else if (action == "enter") {
            v.SetActiveArea(AREA_COLUMN_CLUES);
            QTest::keyClick(&v, Qt::Key_Return);
        } else if (action == "digit") {
            v.SetActiveArea(AREA_ROW_CLUES);
            QTest::keyClick(&v, Qt::Key_3);
        } else if (action == "F")
            QTest::keyClick(&v, Qt::Key_F);
        else if (action == "OnColorSet")
            v.OnColorSet();
        else if (action == "OnUsedColors")
            v.OnUsedColors();
        else if (action == "OnEditNumbers") {
            v.SetActiveArea(AREA_COLUMN_CLUES);
            v.OnEditNumbers();
        } else if (action == "FillSelection")
            QVERIFY(!v.FillSelection(0));

        QVERIFY(!anyDialog.Opened());
        QVERIFY(f.doc.GetPuzzle() == before);
        QVERIFY(v.Selections() == selBefore);
        QCOMPARE(v.Highlight(), frameBefore);
        QVERIFY(!f.doc.IsModified());
        if (action != "enter" && action != "digit" && action != "OnEditNumbers")
            QCOMPARE(v.ActiveArea(), int(AREA_GRID));

        if (!solving)
            return;
        // Zooming is still allowed while the worker runs.
        QTest::keyClick(&v, Qt::Key_PageDown);
        QCOMPARE(v.CellSize(), (Extent { 20, 20 }));
        QTest::keyClick(&v, Qt::Key_PageUp);
        QTest::keyClick(&v, Qt::Key_PageUp);
        QCOMPARE(v.CellSize(), (Extent { 12, 12 }));
        // Still running: none of the above could have been done after the worker ended.
        QVERIFY(v.IsSolving());
    }
};

QTEST_MAIN(ViewEditTest)
#include "view_edit_test.moc"
