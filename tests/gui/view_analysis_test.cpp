// Analysis in the window: the chain of phases with the real worker, its messages and
// questions, the silent start-up sample, stopping, and closing or replacing the puzzle while a
// phase runs.
#include <QtTest>

#include "solver/analysis_chain.h"
#include "view_analysis_fixture.h"

namespace {

constexpr int kLongWaitMs = 120000;

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList ProgressTexts(const QStringList &paneTexts)
{
    QStringList progress;
    for (const QString &text : paneTexts) {
        if (text.startsWith(QStringLiteral("解析フェーズ")))
            progress.append(text);
    }
    return progress;
}

QStringList ProgressOfPhases(int first, int last)
{
    QStringList texts;
    for (int phase = first; phase <= last; ++phase)
        texts.append(QStringLiteral("解析フェーズ%1を実行中…").arg(phase));
    return texts;
}

// The pane showed phases 0 to `last` in order. Phase 0 makes no notification and may be over
// before the pane is asked for its text, so it may be missing.
bool ShowedPhases(const QStringList &progress, int last)
{
    return progress == ProgressOfPhases(0, last) || progress == ProgressOfPhases(1, last);
}

// 2 x 2 whose column clues ask for two black cells and whose row clues for one.
Puzzle UnequalTotals()
{
    Puzzle p;
    p.width = 2;
    p.height = 2;
    p.cells.assign(4, static_cast<std::int16_t>(CELL_UNDECIDED));
    p.lines = { { { 1, 0 } }, { { 1, 0 } }, { { 1, 0 } }, {} };
    p.colors = { MakeColorRef(0, 0, 0) };
    return p;
}

// 3 x 2, every cell already painted as the clues say.
Puzzle FinishedPicture()
{
    Puzzle p;
    p.width = 3;
    p.height = 2;
    p.cells = { 0, CELL_BLANK, 1, 0, 0, CELL_BLANK };
    p.lines = { { { 2, 0 } }, { { 1, 0 } }, { { 1, 1 } }, { { 1, 0 }, { 1, 1 } }, { { 2, 0 } } };
    p.colors = { MakeColorRef(0, 0, 0), MakeColorRef(255, 0, 0) };
    return p;
}

enum class Source { File, Unequal, Finished };

} // namespace

class ViewAnalysisTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // One press of the start command runs the chain to its end with the real worker.
    void chain_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("lastPhase");
        QTest::addColumn<bool>("solved");

        QTest::newRow("line logic solves it")
            << int(Source::File) << "easy-2" << QList<int> {}
            << QStringList { Text(CHAIN_MSG_COMPLETED) } << 2 << true;
        QTest::newRow("search, asked and answered Yes")
            << int(Source::File) << "edge23" << QList<int> { IDYES }
            << QStringList { Text(CHAIN_MSG_ASK_PHASE4), Text(CHAIN_MSG_COMPLETED) } << 5 << true;
        QTest::newRow("search, asked and answered No")
            << int(Source::File) << "easy-1" << QList<int> { IDNO }
            << QStringList { Text(CHAIN_MSG_ASK_PHASE4) } << 3 << false;
        QTest::newRow("clue totals differ")
            << int(Source::Unequal) << "" << QList<int> {}
            << QStringList { Text(CHAIN_MSG_CONTRADICTION) } << 0 << false;
        QTest::newRow("complete already")
            << int(Source::Finished) << "" << QList<int> {}
            << QStringList { Text(CHAIN_MSG_ALREADY_COMPLETE) } << 1 << true;
    }
    void chain()
    {
        QFETCH(int, source);
        QFETCH(QString, file);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(int, lastPhase);
        QFETCH(bool, solved);

        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        log.answers = answers;
        std::vector<std::int16_t> picture;
        if (source == int(Source::File)) {
            QVERIFY(w.Open((file + QStringLiteral(".kmr")).toUtf8().constData()));
            picture = SolutionCells(file.toUtf8().constData());
            QVERIFY(!picture.empty());
        } else {
            w.Load(source == int(Source::Unequal) ? UnequalTotals() : FinishedPicture());
        }
        const std::vector<std::int16_t> before = CellsOf(w.doc.GetPuzzle());

        QVERIFY(w.Run(ID_ANALYSIS_START));
        QVERIFY(SpinUntil(
            [&] { return w.AnalysisOver() && log.texts.size() >= messages.size(); }, kLongWaitMs));
        QVERIFY(WorkerSettled(w.view, kLongWaitMs)); // anything still queued shows up now

        QCOMPARE(log.texts, messages);
        QCOMPARE(w.view->ShownPhase(), lastPhase);
        QVERIFY(!w.view->IsSolving());
        QVERIFY(!w.ProgressPaneShown());
        // Phase 5 is announced by the search itself, not by a start.
        QVERIFY2(ShowedPhases(ProgressTexts(w.paneTexts), std::min(lastPhase, 4)),
            qPrintable(ProgressTexts(w.paneTexts).join(QLatin1Char('|'))));
        QCOMPARE(CountDecided(w.doc.GetPuzzle()) == int(w.doc.GetPuzzle().cells.size()), solved);
        if (!picture.empty())
            QVERIFY(AgreesWith(w.doc.GetPuzzle(), picture));
        if (source == int(Source::Unequal) || source == int(Source::Finished))
            QVERIFY(CellsOf(w.doc.GetPuzzle()) == before);
        // The worker's cells are not an edit of the document.
        QVERIFY(!w.doc.IsModified());
        // The frame is back on the user's selection, and the commands follow the idle state.
        QCOMPARE(w.view->Highlight(), w.view->GetSelectionRect());
        QVERIFY(w.Action(ID_ANALYSIS_START)->isEnabled());
        QVERIFY(!w.Action(ID_ANALYSIS_STOP)->isEnabled());
    }

    // What the window does with each result: its message, its box, and the phase it starts.
    void finished_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("firstStart");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("status"); // what the status bar says instead of a box

        QTest::newRow("1: complete already")
            << 1 << 2 << false << IDOK << Text(CHAIN_MSG_ALREADY_COMPLETE) << false << -1
            << QString();
        QTest::newRow("2: solved")
            << 2 << 1 << false << IDOK << Text(CHAIN_MSG_COMPLETED) << false << -1 << QString();
        QTest::newRow("4 after phase 0")
            << 4 << 0 << false << IDOK << QString() << false << 1 << QString();
        QTest::newRow("5 after phase 2")
            << 5 << 2 << false << IDOK << QString() << false << 3 << QString();
        QTest::newRow("4 after phase 3, Yes")
            << 4 << 3 << false << IDYES << Text(CHAIN_MSG_ASK_PHASE4) << true << 4 << QString();
        QTest::newRow("5 after phase 3, No")
            << 5 << 3 << false << IDNO << Text(CHAIN_MSG_ASK_PHASE4) << true << -1 << QString();
        QTest::newRow("4 after phase 4")
            << 4 << 4 << false << IDOK << Text(CHAIN_MSG_NO_FOOTHOLD) << false << -1 << QString();
        QTest::newRow("5 after phase 5")
            << 5 << 5 << false << IDOK << Text(CHAIN_MSG_NOTHING_MORE) << false << -1 << QString();
        QTest::newRow("3: stopped")
            << 3 << 2 << false << IDOK << Text(CHAIN_MSG_STOPPED) << false << -1 << QString();
        QTest::newRow("6: contradiction")
            << 6 << 1 << false << IDOK << Text(CHAIN_MSG_CONTRADICTION) << false << -1 << QString();
        QTest::newRow("0: unknown")
            << 0 << 0 << false << IDOK << Text(CHAIN_MSG_UNKNOWN) << false << -1 << QString();
        QTest::newRow("7: unknown")
            << 7 << 2 << false << IDOK << Text(CHAIN_MSG_UNKNOWN) << false << -1 << QString();
        QTest::newRow("sample: on to phase 4 unasked")
            << 5 << 3 << true << IDNO << QString() << false << 4 << QString();
        QTest::newRow("sample: solved silently")
            << 2 << 2 << true << IDOK << QString() << false << -1 << QString();
        QTest::newRow("sample: complete already, said in the status bar")
            << 1 << 1 << true << IDOK << QString() << false << -1
            << Text(CHAIN_MSG_ALREADY_COMPLETE);
        QTest::newRow("sample: contradiction silently")
            << 6 << 0 << true << IDOK << QString() << false << -1 << QString();
    }
    void finished()
    {
        QFETCH(int, result);
        QFETCH(int, phase);
        QFETCH(bool, firstStart);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, question);
        QFETCH(int, next);
        QFETCH(QString, status);

        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        log.answers = { answer };
        QVERIFY(w.Open("easy-1.kmr"));
        w.doc.SetFirstStart(firstStart);
        w.frame->SetAnalysisPane(true);
        w.view->OnPhaseChanged(phase);

        QCOMPARE(w.view->OnSolveFinished(result), 0);

        QCOMPARE(log.texts, message.isEmpty() ? QStringList {} : QStringList { message });
        if (!message.isEmpty())
            QCOMPARE(log.kinds.constFirst(), question ? MessageBoxKind::YesNo : MessageBoxKind::Ok);
        // The worker of a started phase waits for this thread at its first notification, so
        // what was started is still what the request says.
        QCOMPARE(w.view->ShownPhase(), next >= 0 ? next : phase);
        QCOMPARE(w.ProgressPaneShown(), next >= 0);
        QCOMPARE(w.Action(ID_ANALYSIS_STOP)->isEnabled(), next >= 0);
        if (!status.isEmpty())
            QCOMPARE(w.frame->StatusPaneText(0), status);
        else
            QVERIFY(w.frame->StatusPaneText(0) != Text(CHAIN_MSG_ALREADY_COMPLETE));
        w.view->EndSolver();
        QVERIFY(!w.view->IsSolving());
    }

    // The start-up sample solves itself after the window is shown, phase after phase, without
    // a single message box.
    void sampleSolvesItselfSilently()
    {
        AnalysisWindow w(true);
        PromptRecorder &log = w.prompts;
        QVERIFY(w.doc.OpenNewDocument());
        QVERIFY(!w.doc.GetPuzzle().IsEmpty());
        QCOMPARE(CountDecided(w.doc.GetPuzzle()), 0);

        QVERIFY(SpinUntil([&] { return w.AnalysisOver(); }, kLongWaitMs));
        QVERIFY(WorkerSettled(w.view, kLongWaitMs));

        QVERIFY(log.texts.isEmpty());
        QCOMPARE(CountDecided(w.doc.GetPuzzle()), int(w.doc.GetPuzzle().cells.size()));
        QVERIFY(w.view->ShownPhase() >= 1);
        QVERIFY2(ShowedPhases(ProgressTexts(w.paneTexts), w.view->ShownPhase()),
            qPrintable(ProgressTexts(w.paneTexts).join(QLatin1Char('|'))));
        QVERIFY(w.doc.IsFirstStart());
        QVERIFY(!w.doc.IsModified());
    }

    // Stopping in the middle of phase 2, while the worker may be waiting in a notification:
    // the stop completes at once, one message, the frame back on the selection, the cells
    // decided so far kept, and nothing more from that worker.
    void stopDuringPhase2()
    {
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        QVERIFY(w.Open("light.kmr"));
        const std::vector<std::int16_t> picture = SolutionCells("light");
        bool bStopped = false;
        bool bSolvingAfterStop = true;
        bool bStopOffered = false;
        std::vector<std::int16_t> atStop;
        MidPhaseTrigger trigger(w.view, 2, 30, [&] {
            bStopOffered = w.Action(ID_ANALYSIS_STOP)->isEnabled()
                && !w.Action(ID_ANALYSIS_START)->isEnabled();
            bStopped = w.Run(ID_ANALYSIS_STOP);
            bSolvingAfterStop = w.view->IsSolving();
            atStop = CellsOf(w.doc.GetPuzzle());
        });
        QVERIFY(w.Run(ID_ANALYSIS_START));
        QVERIFY(SpinUntil([&] { return bStopped; }, kLongWaitMs));

        QVERIFY(bStopOffered);
        QVERIFY(!bSolvingAfterStop);
        QCOMPARE(log.texts, QStringList { Text(CHAIN_MSG_STOPPED) });
        QVERIFY(!w.ProgressPaneShown());
        QCOMPARE(w.view->Highlight(), w.view->GetSelectionRect());
        QVERIFY(w.Action(ID_ANALYSIS_START)->isEnabled());
        QVERIFY(!w.Action(ID_ANALYSIS_STOP)->isEnabled());
        QVERIFY(CountDecided(w.doc.GetPuzzle()) > 0);
        QVERIFY(AgreesWith(w.doc.GetPuzzle(), picture));

        QVERIFY(WorkerSettled(w.view, kLongWaitMs));
        QCOMPARE(log.texts, QStringList { Text(CHAIN_MSG_STOPPED) });
        QCOMPARE(w.view->ShownPhase(), 2);
        QVERIFY(CellsOf(w.doc.GetPuzzle()) == atStop);
    }

    // Closing the window while a phase runs ends the worker before anything it uses goes; so
    // does destroying the window without closing it first. A 10 x 11 puzzle that needs the
    // search reaches it quickly; the trigger counts notifications of the phase named.
    void closeWhileSolving_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("close");
        QTest::newRow("phase 2, closed") << 2 << 8 << true;
        QTest::newRow("phase 5, closed") << 5 << 2 << true;
        QTest::newRow("phase 2, destroyed") << 2 << 8 << false;
        QTest::newRow("phase 5, destroyed") << 5 << 2 << false;
    }
    void closeWhileSolving()
    {
        QFETCH(int, phase);
        QFETCH(int, count);
        QFETCH(bool, close);
        auto w = std::make_unique<AnalysisWindow>();
        PromptRecorder &log = w->prompts;
        log.answers = { IDYES };
        QVERIFY(w->Open("edge23.kmr"));
        bool bClosed = !close;
        bool bSolvingAfterClose = true;
        QStringList asked;
        std::vector<std::int16_t> atClose;
        MidPhaseTrigger trigger(w->view, phase, count, [&] {
            asked = log.texts;
            if (close) {
                bClosed = w->frame->close();
                bSolvingAfterClose = w->view->IsSolving();
            }
            w->frame.reset();
            atClose = CellsOf(w->doc.GetPuzzle());
        });
        QVERIFY(w->Run(ID_ANALYSIS_START));
        QVERIFY(SpinUntil([&] { return trigger.fired && !w->frame; }, kLongWaitMs));
        QVERIFY(bClosed);
        if (close)
            QVERIFY(!bSolvingAfterClose);

        // With the window gone its worker has been joined: nothing writes the cells any more and
        // no message follows.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(CellsOf(w->doc.GetPuzzle()) == atClose);
        QCOMPARE(log.texts, asked);
        QVERIFY(AgreesWith(w->doc.GetPuzzle(), SolutionCells("edge23")));
    }

    // Opening another file while a phase runs: the worker ends first and has no say about the
    // new puzzle.
    void openWhileSolving()
    {
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        QVERIFY(w.Open("light.kmr"));
        bool bOpened = false;
        MidPhaseTrigger trigger(w.view, 2, 30, [&] { bOpened = w.Open("easy-2.kmr"); });
        QVERIFY(w.Run(ID_ANALYSIS_START));
        QVERIFY(SpinUntil([&] { return bOpened; }, kLongWaitMs));

        QVERIFY(!w.view->IsSolving());
        QVERIFY(!w.ProgressPaneShown());
        QCOMPARE(w.doc.GetPuzzle().width, 10);
        QVERIFY(WorkerSettled(w.view, kLongWaitMs));
        QCOMPARE(CountDecided(w.doc.GetPuzzle()), 0);
        QVERIFY(log.texts.isEmpty());
        QCOMPARE(w.view->ShownPhase(), 2);
        QVERIFY(w.Action(ID_ANALYSIS_START)->isEnabled());
        QVERIFY(!w.Action(ID_ANALYSIS_STOP)->isEnabled());
    }
};

QTEST_MAIN(ViewAnalysisTest)
#include "view_analysis_test.moc"
