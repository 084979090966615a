// The colour bar: swatches for the markers and colours, the pressed current colour, a click
// that sets it, a double-click that fills, and swatches that follow colour edits.
#include <QTest>

#include "app/color_bar.h"
#include "app/main_frame.h"
#include "model/color_op.h"
#include "view_edit_fixture.h"

namespace {

constexpr ColorRef kBlack = MakeColorRef(0, 0, 0);
constexpr ColorRef kRed = MakeColorRef(255, 0, 0);
constexpr ColorRef kBlue = MakeColorRef(0, 0, 255);

} // namespace

class ColorBarTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_prompts = std::make_unique<PromptRecorder>();
        m_doc = std::make_unique<CKelmoraDoc>(*m_prompts);
        m_doc->SetFirstStart(false);
        m_frame = std::make_unique<CMainFrame>(m_doc.get());
        m_view = new CKelmoraView(m_doc.get(), m_frame.get());
        m_frame->SetView(m_view);
        Puzzle p = BuildUnevenPuzzle();
        p.colors = { kBlack, kRed, kBlue };
        m_doc->SetPuzzle(std::move(p));
        emit m_doc->DocumentReplaced();
        m_frame->resize(800, 600);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    void cleanup()
    {
        m_frame.reset();
        m_doc.reset();
    }

    void showsMarkersAndColoursWithTheirValues()
    {
        CColorBar *bar = m_frame->ColorBar();
        QCOMPARE(bar->SwatchCodes(), (std::vector<int> { CELL_UNDECIDED, CELL_BLANK, 0, 1, 2 }));
        QCOMPARE(bar->Swatch(1)->toolTip(), QStringLiteral("255, 0, 0"));
        QCOMPARE(bar->Swatch(CELL_BLANK)->toolTip(), QStringLiteral("空白"));
        // A new document starts on colour 0, and that swatch is pressed.
        QCOMPARE(m_view->CurrentColor(), 0);
        QCOMPARE(bar->PressedCode(), 0);
        QVERIFY(bar->isEnabled());
    }

    void clickMakesCurrentWithoutFilling()
    {
        CColorBar *bar = m_frame->ColorBar();
        const Puzzle before = m_doc->GetPuzzle();
        for (int code : { 2, CELL_BLANK, CELL_UNDECIDED }) {
            QTest::mouseClick(bar->Swatch(code), Qt::LeftButton);
            QCOMPARE(m_view->CurrentColor(), code);
            QCOMPARE(bar->PressedCode(), code);
        }
        QCOMPARE(m_doc->GetPuzzle().cells, before.cells);
        QVERIFY(!m_doc->IsModified());
        // A colour chosen elsewhere (the colour dialog, F's colour) presses its swatch.
        m_view->SetCurrentColor(1);
        QCOMPARE(bar->PressedCode(), 1);
    }

    void doubleClickFillsTheSelection()
    {
        ClickCell(*m_view, 3 + 1, 2 + 0); // grid cell (1, 0) of the uneven puzzle
        ClickCell(*m_view, 3 + 2, 2 + 1, Qt::ShiftModifier);
        QCOMPARE(m_view->ActiveArea(), int(AREA_GRID));
        CColorBar *bar = m_frame->ColorBar();
        QTest::mouseDClick(bar->Swatch(2), Qt::LeftButton);
        QCOMPARE(m_view->CurrentColor(), 2);
        const Puzzle &p = m_doc->GetPuzzle();
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const bool inside = x >= 1 && x <= 2 && y <= 1;
                QCOMPARE(p.Cell(x, y), inside ? 2 : CELL_UNDECIDED);
            }
        }
        QVERIFY(m_doc->IsModified());
    }

    void followsColourEdits()
    {
        CColorBar *bar = m_frame->ColorBar();
        m_view->SetCurrentColor(2);
        // Deleting colour 1 removes its swatch; the current blue moves down to index 1.
        m_view->ApplyColorOps({ { COLOR_OP_DELETE, 1, 0 } });
        QCOMPARE(bar->SwatchCodes(), (std::vector<int> { CELL_UNDECIDED, CELL_BLANK, 0, 1 }));
        QCOMPARE(bar->Swatch(1)->toolTip(), QStringLiteral("0, 0, 255"));
        QCOMPARE(bar->PressedCode(), m_view->CurrentColor());
        // A colour added shows at once.
        m_view->ApplyColorOps({ { COLOR_OP_ADD, -1, MakeColorRef(0, 128, 0) } });
        QCOMPARE(bar->Swatch(2)->toolTip(), QStringLiteral("0, 128, 0"));
        // A new puzzle brings its own colours and starts on colour 0; the edits above are
        // unsaved, so the save question comes first.
        m_prompts->answers = { IDNO };
        m_doc->SetNewSize({ 3, 3 });
        QVERIFY(m_doc->OpenNewDocument());
        QCOMPARE(m_prompts->texts.size(), 1);
        QCOMPARE(bar->SwatchCodes().size(), m_doc->GetPuzzle().colors.size() + 2);
        QCOMPARE(bar->PressedCode(), 0);
    }

    // A name given in the used-colours dialog shows in the tool tip, and goes with one undo.
    void toolTipsShowColourNames()
    {
        CColorBar *bar = m_frame->ColorBar();
        const int steps = m_doc->UndoStack().count();
        m_view->ApplyColorOps({ { COLOR_OP_NAME, 1, 0, "scarlet" } });
        QCOMPARE(bar->Swatch(1)->toolTip(), QStringLiteral("scarlet (255, 0, 0)"));
        QCOMPARE(m_doc->UndoStack().count(), steps + 1);
        m_doc->UndoStack().undo();
        QCOMPARE(bar->Swatch(1)->toolTip(), QStringLiteral("255, 0, 0"));
        QVERIFY(m_doc->GetPuzzle().metadata.colorNames.empty());
    }

private:
    std::unique_ptr<PromptRecorder> m_prompts;
    std::unique_ptr<CKelmoraDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    CKelmoraView *m_view = nullptr;
};

QTEST_MAIN(ColorBarTest)
#include "color_bar_test.moc"
