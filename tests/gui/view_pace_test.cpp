// The pacing of the start-up demonstration: after each finished column or row the worker lingers
// on its own side, and a stop cuts the pause short.
#include <QCoreApplication>
#include <QTest>
#include <atomic>

#include "document/kelmora_doc.h"
#include "platform/manual_reset_event.h"
#include "prompt_recorder.h"
#include "solver/solver_protocol.h"
#include "view/kelmora_view.h"
#include "view/view_notify_target.h"
#include "worker_guard.h"

class ViewPaceTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Puzzle p;
        MakeEmptyPuzzle(p, 3, 3);
        m_doc.SetPuzzle(p);
    }

    // A paced line end holds the worker until the stop; only then does it go on.
    void pacedLineEndLingersUntilStopped()
    {
        CKelmoraView view(&m_doc, nullptr);
        CViewNotifyTarget target(&view);
        ManualResetEvent stop(false);
        target.BeginRun(600000, &stop);
        std::atomic<int> sent { 0 };
        WorkerGuard worker(target, &stop, [&] {
            target.Send(WMU_LINE_END, NOTIFY_COLUMN, 1);
            sent = 1;
        });
        // The line end is answered, then the worker lingers until the stop.
        QTRY_VERIFY(target.IsPacing());
        QCOMPARE(sent.load(), 0);
        stop.Set();
        QTRY_COMPARE(sent.load(), 1);
        QVERIFY(!target.IsPacing());
    }

    // Only columns and rows are paced, and only when a pace was asked for.
    void cellsAndUnpacedRunsGoOnAtOnce_data()
    {
        QTest::addColumn<int>("pace");
        QTest::addColumn<int>("msg");
        QTest::addColumn<int>("kind");
        QTest::newRow("cell end, paced run") << 600000 << WMU_LINE_END << NOTIFY_CELL;
        QTest::newRow("grid end, paced run") << 600000 << WMU_LINE_END << NOTIFY_GRID;
        QTest::newRow("column begin, paced run") << 600000 << WMU_LINE_BEGIN << NOTIFY_COLUMN;
        QTest::newRow("column end, no pace") << 0 << WMU_LINE_END << NOTIFY_COLUMN;
        QTest::newRow("row end, no pace") << 0 << WMU_LINE_END << NOTIFY_ROW;
    }
    void cellsAndUnpacedRunsGoOnAtOnce()
    {
        QFETCH(int, pace);
        QFETCH(int, msg);
        QFETCH(int, kind);
        CKelmoraView view(&m_doc, nullptr);
        CViewNotifyTarget target(&view);
        ManualResetEvent stop(false);
        target.BeginRun(pace, &stop);
        std::atomic<bool> sent { false };
        WorkerGuard worker(target, &stop, [&] {
            target.Send(msg, kind, 0);
            sent = true;
        });
        QTRY_VERIFY(sent.load());
    }

private:
    PromptRecorder m_prompts;
    CKelmoraDoc m_doc { m_prompts };
};

QTEST_MAIN(ViewPaceTest)
#include "view_pace_test.moc"
