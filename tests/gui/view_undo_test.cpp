// Undo and redo in the window: the Edit commands and their keys, step names and enabling, the
// analysis as one step, clearing the picture, and the picture itself after undoing and redoing
// everything.
#include <QAction>
#include <QImage>
#include <QtTest>

#include "model/color_op.h"
#include "shell_fixtures.h"
#include "view_analysis_fixture.h"

namespace {

constexpr int kLongWaitMs = 120000;

// 6 x 4, two colours, clues on the first column and row, a few decided cells.
Puzzle Picture()
{
    Puzzle p;
    MakeEmptyPuzzle(p, 6, 4);
    p.colors.push_back(MakeColorRef(220, 40, 40));
    p.lines[0] = { Clue { 2, 0 } };
    p.lines[6] = { Clue { 1, 1 }, Clue { 2, 0 } };
    p.SetCell(0, 0, 1);
    p.SetCell(1, 0, 0);
    p.SetCell(2, 3, CELL_BLANK);
    return p;
}

void SelectGrid(CKelmoraView *pView, CellPoint anchor, CellPoint end)
{
    pView->SetActiveArea(AREA_GRID);
    pView->SetSelection(AREA_GRID, { anchor, end });
}

QImage Shot(CKelmoraView *pView)
{
    return pView->viewport()->grab().toImage();
}

} // namespace

class ViewUndoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The commands name the step they act on, follow the history, and answer their keys.
    void undoAndRedoCommands()
    {
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        w.Load(Picture());
        QVERIFY(QTest::qWaitForWindowExposed(w.frame.get()));
        QAction *pUndo = w.Action(ID_EDIT_UNDO);
        QAction *pRedo = w.Action(ID_EDIT_REDO);
        QVERIFY(!pUndo->isEnabled());
        QVERIFY(!pRedo->isEnabled());
        QCOMPARE(pUndo->text(), QStringLiteral("元に戻す(&Z)\tCtrl+Z"));
        QCOMPARE(pRedo->shortcuts(),
            (QList<QKeySequence> { QKeySequence(Qt::CTRL | Qt::Key_Y),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) }));

        const Puzzle before = w.doc.GetPuzzle();
        w.view->setFocus();
        SelectGrid(w.view, { 3, 1 }, { 4, 2 });
        QTest::keyClick(w.view, Qt::Key_F);
        Puzzle filled = before;
        for (int y = 1; y <= 2; ++y)
            for (int x = 3; x <= 4; ++x)
                filled.SetCell(x, y, 0);
        QCOMPARE(w.doc.GetPuzzle(), filled);
        QVERIFY(w.doc.IsModified());
        QVERIFY(pUndo->isEnabled());
        QVERIFY(!pRedo->isEnabled());
        QCOMPARE(pUndo->text(), QStringLiteral("元に戻す(&Z)「色の設定」\tCtrl+Z"));
        QCOMPARE(pUndo->toolTip(), QStringLiteral("元に戻す「色の設定」"));

        QTest::keyClick(w.view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.doc.GetPuzzle(), before);
        QVERIFY(!w.doc.IsModified());
        QVERIFY(!pUndo->isEnabled());
        QCOMPARE(pRedo->text(), QStringLiteral("やり直し(&Y)「色の設定」\tCtrl+Y"));
        QTest::keyClick(w.view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.doc.GetPuzzle(), filled);
        QTest::keyClick(w.view, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w.view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.doc.GetPuzzle(), filled);
        QVERIFY(log.texts.isEmpty());
    }

    // The start-up sample solves itself slowly: while it runs neither command is offered,
    // afterwards what it decided is one step.
    void disabledWhileTheAnalysisRuns()
    {
        AnalysisWindow w(true);
        QVERIFY(w.doc.OpenNewDocument());
        std::vector<std::int16_t> cells = w.doc.GetPuzzle().cells;
        cells[0] = CELL_BLANK;
        QVERIFY(w.doc.ApplyCells(cells, QStringLiteral("手")));
        const Puzzle edited = w.doc.GetPuzzle();
        QVERIFY(SpinUntil(
            [&] {
                return w.view->IsSolving()
                    && CountDecided(w.doc.GetPuzzle()) > CountDecided(edited);
            },
            kLongWaitMs));
        QVERIFY(!w.Action(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(!w.Run(ID_EDIT_UNDO));
        QCOMPARE(w.doc.UndoStack().index(), 1);

        QVERIFY(w.Run(ID_ANALYSIS_STOP));
        QVERIFY(!w.view->IsSolving());
        QVERIFY(w.Action(ID_EDIT_UNDO)->isEnabled());
        QCOMPARE(w.doc.UndoStack().undoText(), QStringLiteral("解析"));
        QVERIFY(CountDecided(w.doc.GetPuzzle()) > CountDecided(edited));
        QVERIFY(w.Run(ID_EDIT_UNDO));
        QCOMPARE(w.doc.GetPuzzle(), edited);
        QCOMPARE(w.doc.UndoStack().undoText(), QStringLiteral("手"));
    }

    // A whole run of the chain is one step, and it never marks the document modified.
    void analysisRunIsOneStep()
    {
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        QVERIFY(w.Open("easy-1.kmr"));
        const Puzzle opened = w.doc.GetPuzzle();
        QVERIFY(w.Run(ID_ANALYSIS_START));
        QVERIFY(SpinUntil([&] { return w.AnalysisOver() && !log.texts.isEmpty(); }, kLongWaitMs));
        QVERIFY(WorkerSettled(w.view, kLongWaitMs));
        const Puzzle solved = w.doc.GetPuzzle();
        QVERIFY(CountDecided(solved) > 0);
        QCOMPARE(w.doc.UndoStack().count(), 1);
        QCOMPARE(w.doc.UndoStack().undoText(), QStringLiteral("解析"));
        QVERIFY(!w.doc.IsModified());
        QVERIFY(w.Run(ID_EDIT_UNDO));
        QCOMPARE(w.doc.GetPuzzle(), opened);
        QVERIFY(!w.doc.IsModified());
        QVERIFY(w.Run(ID_EDIT_REDO));
        QCOMPARE(w.doc.GetPuzzle(), solved);
        QVERIFY(!w.doc.IsModified());
    }

    // The last box of a run comes before its step is recorded: neither command is offered
    // while it is open, not even a redo that the run is about to discard.
    void disabledWhileTheLastBoxIsOpen()
    {
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        QVERIFY(w.Open("easy-1.kmr"));
        std::vector<std::int16_t> cells = w.doc.GetPuzzle().cells;
        cells[0] = CELL_BLANK;
        QVERIFY(w.doc.ApplyCells(cells, QStringLiteral("手")));
        QVERIFY(w.Run(ID_EDIT_UNDO));
        QVERIFY(w.Action(ID_EDIT_REDO)->isEnabled());

        QList<bool> enabledInBox;
        log.whenShown = [&] {
            // While the box is up the worker ends, and the commands are brought up to date.
            QVERIFY(QTest::qWaitFor([&] { return !w.view->IsSolving(); }, kLongWaitMs));
            w.frame->CommandTable().UpdateAll();
            enabledInBox
                = { w.Action(ID_EDIT_UNDO)->isEnabled(), w.Action(ID_EDIT_REDO)->isEnabled() };
        };
        QVERIFY(w.Run(ID_ANALYSIS_START));
        QVERIFY(SpinUntil([&] { return w.AnalysisOver() && !log.texts.isEmpty(); }, kLongWaitMs));
        QVERIFY(WorkerSettled(w.view, kLongWaitMs));
        QCOMPARE(enabledInBox, (QList<bool> { false, false }));
        QVERIFY(w.Action(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(!w.Action(ID_EDIT_REDO)->isEnabled());
        QCOMPARE(w.doc.UndoStack().undoText(), QStringLiteral("解析"));
    }

    void clearPicture()
    {
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        log.answers = { IDNO, IDYES };
        w.Load(Picture());
        QVERIFY(w.Run(ID_EDIT_CLEAR_ALL));
        QCOMPARE(log.texts,
            QStringList {
                QStringLiteral("決まったﾋﾟｸｾﾙを全部未確定に戻してまうで。\nほんまにええんか？") });
        QCOMPARE(log.kinds, QList<MessageBoxKind> { MessageBoxKind::YesNo });
        QCOMPARE(w.doc.GetPuzzle(), Picture()); // No keeps the picture
        QCOMPARE(w.doc.UndoStack().count(), 0);

        QVERIFY(w.Run(ID_EDIT_CLEAR_ALL));
        QCOMPARE(log.texts.size(), 2);
        QVERIFY(AllCellsUndecided(w.doc.GetPuzzle()));
        QCOMPARE(w.doc.GetPuzzle().lines, Picture().lines);
        QVERIFY(w.doc.IsModified());
        QCOMPARE(w.doc.UndoStack().undoText(), QStringLiteral("絵の消去"));

        // Nothing decided: nothing to ask and no step.
        QVERIFY(w.Run(ID_EDIT_CLEAR_ALL));
        QCOMPARE(log.texts.size(), 2);
        QCOMPARE(w.doc.UndoStack().count(), 1);
        QVERIFY(w.Run(ID_EDIT_UNDO));
        QCOMPARE(w.doc.GetPuzzle(), Picture());
    }

    // Paint, fill and delete a colour: undoing everything shows the first picture again,
    // redoing everything the last, and each step in between matches its own picture.
    void pictureAfterUndoingAndRedoingEverything()
    {
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        w.Load(Picture());
        QVERIFY(QTest::qWaitForWindowExposed(w.frame.get()));
        QList<QImage> shots { Shot(w.view) };

        SelectGrid(w.view, { 0, 1 }, { 2, 3 }); // paint with the second colour
        QVERIFY(w.view->FillSelection(1));
        shots.append(Shot(w.view));
        SelectGrid(w.view, { 3, 0 }, { 5, 3 }); // fill with blanks
        QVERIFY(w.view->FillSelection(CELL_BLANK));
        shots.append(Shot(w.view));
        w.view->ApplyColorOps({ ColorOp { COLOR_OP_DELETE, 1, 0 } }); // delete the red
        shots.append(Shot(w.view));
        QCOMPARE(w.doc.GetPuzzle().colors.size(), std::size_t { 1 });
        for (int i = 1; i < shots.size(); ++i)
            QVERIFY(shots[i] != shots[i - 1]);

        QUndoStack &stack = w.doc.UndoStack();
        QCOMPARE(stack.count(), 3);
        for (int i = 2; i >= 0; --i) {
            QVERIFY(w.Run(ID_EDIT_UNDO));
            QVERIFY2(Shot(w.view) == shots[i], qPrintable(QString::number(i)));
        }
        QCOMPARE(w.doc.GetPuzzle(), Picture());
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(w.Run(ID_EDIT_REDO));
            QVERIFY2(Shot(w.view) == shots[i], qPrintable(QString::number(i)));
        }
        QVERIFY(log.texts.isEmpty());
    }
};

QTEST_MAIN(ViewUndoTest)
#include "view_undo_test.moc"
