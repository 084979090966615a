// The view's commands: which are offered while idle, while solving and without a puzzle, the
// progress pane, and File/New with its size dialog.
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "dialogs/new_size_dlg.h"
#include "view_analysis_fixture.h"

namespace {

enum class State { Idle, Solving, NoPuzzle };

// Commands whose state is checked, in the order of the expectation strings below.
constexpr int kCommands[] = {
    ID_ANALYSIS_START,
    ID_ANALYSIS_STOP,
    ID_REVERSE_ANALYSIS,
    ID_COLOR_SET,
    ID_USED_COLORS,
    ID_EDIT_NUMBERS,
    ID_FILE_NEW,
    ID_ZOOM_IN,
    ID_ZOOM_OUT,
    ID_FILE_SAVE,
    ID_FILE_PRINT,
};

Puzzle SmallPuzzle(int width, int height)
{
    Puzzle p;
    MakeEmptyPuzzle(p, width, height);
    if (width > 0 && height > 0) {
        p.lines[0] = { { 1, 0 } };
        p.lines[static_cast<std::size_t>(width)] = { { 1, 0 } };
    }
    return p;
}

// Answers the next new size dialog: records what it showed, then fills in and closes it.
struct SizeDialogAnswer
{
    bool bAccept = true;
    QString width;
    QString height;
    // What was seen when the dialog was up.
    bool bShown = false;
    QString shownWidth;
    QString shownHeight;
    bool bSolvingMeanwhile = true;
    // Ends the retries with the answer.
    QObject guard;

    void Arm(const CKelmoraView *pView)
    {
        QTimer::singleShot(0, &guard, [this, pView] { Answer(pView); });
    }
    void Answer(const CKelmoraView *pView)
    {
        auto *pDlg = qobject_cast<CNewSizeDlg *>(QApplication::activeModalWidget());
        if (!pDlg) {
            QTimer::singleShot(10, &guard, [this, pView] { Answer(pView); });
            return;
        }
        bShown = true;
        bSolvingMeanwhile = pView->IsSolving();
        auto *pWidth = pDlg->findChild<QLineEdit *>(QStringLiteral("IDC_WIDTH"));
        auto *pHeight = pDlg->findChild<QLineEdit *>(QStringLiteral("IDC_HEIGHT"));
        shownWidth = pWidth->text();
        shownHeight = pHeight->text();
        if (!bAccept) {
            pDlg->reject();
            return;
        }
        pWidth->setText(width);
        pHeight->setText(height);
        pDlg->accept();
    }
};

} // namespace

class ViewCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Enabled commands as a string of 0/1 in the order of kCommands.
    void enabling_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("expected");
        // Order: start, stop, reverse, colour set, used colours, numbers, New, zoom in, zoom
        // out, save, print.
        QTest::newRow("idle, column clues")
            << int(State::Idle) << int(AREA_COLUMN_CLUES) << "10111111111";
        QTest::newRow("idle, row clues")
            << int(State::Idle) << int(AREA_ROW_CLUES) << "10111111111";
        QTest::newRow("idle, grid") << int(State::Idle) << int(AREA_GRID) << "10111011111";
        QTest::newRow("solving, column clues")
            << int(State::Solving) << int(AREA_COLUMN_CLUES) << "01000011111";
        QTest::newRow("solving, row clues")
            << int(State::Solving) << int(AREA_ROW_CLUES) << "01000011111";
        QTest::newRow("solving, grid") << int(State::Solving) << int(AREA_GRID) << "01000011111";
        QTest::newRow("0 x 0 puzzle")
            << int(State::NoPuzzle) << int(AREA_COLUMN_CLUES) << "00000001111";
    }
    void enabling()
    {
        QFETCH(int, state);
        QFETCH(int, area);
        QFETCH(QString, expected);

        AnalysisWindow w;
        w.Load(state == int(State::NoPuzzle) ? SmallPuzzle(0, 0) : SmallPuzzle(5, 4));
        w.view->SetActiveArea(area);
        w.frame->CommandTable().UpdateAll();
        if (state == int(State::Solving)) {
            // Phase 1 waits for this thread at its first line, so it runs until events are
            // handled; the actions must follow the start without another update pass.
            QVERIFY(w.view->StartSolver(1));
            QVERIFY(w.view->IsSolving());
        }

        QString actions;
        QString handlers;
        for (int nID : kCommands) {
            actions += w.Action(nID)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            // What the update handler says right now (a command without one is always on).
            CCmdUI probe(nID, nullptr);
            probe.m_bEnabled = true;
            w.frame->CommandTable().RunUpdate(nID, probe);
            handlers += probe.m_bEnabled ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(actions, expected);
        QCOMPARE(handlers, expected);

        // Analysis over: the tool bar follows without anyone opening a menu.
        w.view->EndSolver();
        QVERIFY(!w.view->IsSolving());
        QTRY_COMPARE(w.Action(ID_ANALYSIS_STOP)->isEnabled(), false);
        QCOMPARE(w.Action(ID_ANALYSIS_START)->isEnabled(), state != int(State::NoPuzzle));
    }

    // Handlers check their conditions again and quietly do nothing when they fail, whatever
    // the menus showed.
    void handlersRecheck()
    {
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        w.Load(SmallPuzzle(5, 4));
        QVERIFY(w.view->StartSolver(1));
        const std::vector<ClueLine> clues = w.doc.GetPuzzle().lines;

        w.view->OnAnalysisStart();
        QCOMPARE(w.view->ShownPhase(), 1);
        w.view->OnReverseAnalysis();
        QVERIFY(w.doc.GetPuzzle().lines == clues);
        QVERIFY(log.texts.isEmpty());
        w.view->EndSolver();

        // Idle: stop does nothing and says nothing.
        w.view->OnAnalysisStop();
        QVERIFY(log.texts.isEmpty());

        // No puzzle: neither start nor New does anything (no dialog opens).
        w.Load(SmallPuzzle(0, 0));
        SizeDialogAnswer answer;
        answer.bAccept = false;
        answer.Arm(w.view);
        w.view->OnAnalysisStart();
        QVERIFY(!w.view->IsSolving());
        QCOMPARE(w.view->ShownPhase(), 1);
        // The size dialog would be modal: had it opened, it would have been answered before
        // OnFileNew returned.
        w.view->OnFileNew();
        QVERIFY(!answer.bShown);
        QCOMPARE(w.doc.GetPuzzle().width, 0);
    }

    // The progress pane carries the phase number while a worker runs, and the message pane
    // comes back when it ends.
    void progressPane()
    {
        AnalysisWindow w;
        w.Load(SmallPuzzle(5, 4));
        QCOMPARE(w.frame->StatusPaneId(0), ID_SEPARATOR);

        QVERIFY(w.view->StartSolver(2));
        QCOMPARE(w.frame->StatusPaneId(0), ID_INDICATOR_PROGRESS);
        QCOMPARE(w.frame->StatusPaneText(0), QStringLiteral("解析フェーズ2を実行中…"));

        QVERIFY(w.view->StopSolver(true));
        QCOMPARE(w.frame->StatusPaneId(0), ID_SEPARATOR);
        QCOMPARE(w.frame->StatusPaneText(0), QStringLiteral("ﾚﾃﾞｨ"));
    }

    // The search announces its second phase itself, and the pane follows at once.
    void progressPaneOfAnnouncedPhase()
    {
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        log.answers = { IDYES };
        QVERIFY(w.Open("edge23.kmr"));
        QString text;
        MidPhaseTrigger trigger(w.view, 5, 1, [&] { text = w.frame->StatusPaneText(0); });
        QVERIFY(w.Run(ID_ANALYSIS_START));
        QVERIFY(SpinUntil([&] { return w.AnalysisOver() && !text.isEmpty(); }, 120000));
        QCOMPARE(text, QStringLiteral("解析フェーズ5を実行中…"));
    }

    // File/New: the size dialog proposes the stored size, stores what it was given and makes
    // the empty puzzle, after the save prompt; during analysis it stops the worker silently.
    void fileNew_data()
    {
        QTest::addColumn<bool>("solving");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QSize>("storedSize");
        QTest::addColumn<QSize>("puzzleSize");
        QTest::addColumn<bool>("firstStart");
        QTest::addColumn<int>("prompts");

        QTest::newRow("OK") << false << false << true << QList<int> {} << QSize(7, 3) << QSize(7, 3)
                            << false << 0;
        QTest::newRow("OK during analysis")
            << true << false << true << QList<int> {} << QSize(4, 6) << QSize(4, 6) << false << 0;
        QTest::newRow("Cancel") << false << false << false << QList<int> {} << QSize(25, 25)
                                << QSize(5, 4) << true << 0;
        QTest::newRow("Cancel during analysis")
            << true << false << false << QList<int> {} << QSize(25, 25) << QSize(5, 4) << true << 0;
        QTest::newRow("modified, not saved") << false << true << true << QList<int> { IDNO }
                                             << QSize(7, 3) << QSize(7, 3) << false << 1;
        QTest::newRow("modified, prompt cancelled")
            << false << true << true << QList<int> { IDCANCEL } << QSize(7, 3) << QSize(5, 4)
            << false << 1;
    }
    void fileNew()
    {
        QFETCH(bool, solving);
        QFETCH(bool, modified);
        QFETCH(bool, accept);
        QFETCH(QList<int>, answers);
        QFETCH(QSize, storedSize);
        QFETCH(QSize, puzzleSize);
        QFETCH(bool, firstStart);
        QFETCH(int, prompts);

        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        log.answers = answers;
        w.Load(SmallPuzzle(5, 4));
        w.doc.SetFirstStart(true);
        w.doc.SetModifiedFlag(modified);
        if (solving)
            QVERIFY(w.view->StartSolver(1));

        SizeDialogAnswer answer;
        answer.bAccept = accept;
        answer.width = QString::number(storedSize.width());
        answer.height = QString::number(storedSize.height());
        answer.Arm(w.view);
        QVERIFY(w.Run(ID_FILE_NEW));

        QVERIFY(answer.bShown);
        QVERIFY(!answer.bSolvingMeanwhile);
        QCOMPARE(answer.shownWidth, QStringLiteral("25"));
        QCOMPARE(answer.shownHeight, QStringLiteral("25"));
        QCOMPARE(QSize(w.doc.NewSize().cx, w.doc.NewSize().cy), storedSize);
        QCOMPARE(QSize(w.doc.GetPuzzle().width, w.doc.GetPuzzle().height), puzzleSize);
        QCOMPARE(w.doc.IsFirstStart(), firstStart);
        // No stop message: only the save prompt, if any.
        QCOMPARE(log.texts.size(), prompts);
        QVERIFY(!w.view->IsSolving());
        QVERIFY(!w.ProgressPaneShown());
        QVERIFY(w.Action(ID_ANALYSIS_START)->isEnabled());
        if (puzzleSize == storedSize) {
            QCOMPARE(CountDecided(w.doc.GetPuzzle()), 0);
            QCOMPARE(w.view->GridExtent(), (Extent { storedSize.width(), storedSize.height() }));
            QVERIFY(!w.doc.IsModified());
        }
    }
};

QTEST_MAIN(ViewCommandsTest)
#include "view_commands_test.moc"
