// Reverse analysis from the window: clues from a finished picture, the refusal while cells are
// undecided, the relayout before the message, and the document counting the new clues as a
// change.
#include <QtTest>

#include "view_analysis_fixture.h"

namespace {

const QString kDone = QStringLiteral("全て完了\n我が逆解析力の前に敵なし！");
const QString kRefused = QStringLiteral(
    "未確定ピクセルがあったら逆解析できるかいな、おっさん\n（って、誰がおっさんやねん…）");

// A puzzle from its rows of cells: '.' blank, '?' undecided, digits colour indexes. Every
// line starts with the clue list given for it (or none).
Puzzle FromRows(const QStringList &rows, const std::vector<ClueLine> &clues)
{
    Puzzle p;
    p.height = int(rows.size());
    p.width = rows.isEmpty() ? 0 : int(rows.constFirst().size());
    for (const QString &row : rows) {
        for (const QChar c : row) {
            int code = CELL_BLANK;
            if (c == QLatin1Char('?'))
                code = CELL_UNDECIDED;
            else if (c.isDigit())
                code = c.digitValue();
            p.cells.push_back(static_cast<std::int16_t>(code));
        }
    }
    p.lines = clues;
    p.lines.resize(static_cast<std::size_t>(p.width + p.height));
    p.colors = { MakeColorRef(0, 0, 0), MakeColorRef(255, 0, 0) };
    return p;
}

// Clue lists written as "2:0 2:1 1:0" (length:colour), one string per line.
std::vector<ClueLine> Clues(const QStringList &lines)
{
    std::vector<ClueLine> result;
    for (const QString &line : lines) {
        ClueLine clues;
        for (const QString &clue : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = clue.split(QLatin1Char(':'));
            clues.push_back({ parts[0].toInt(), parts[1].toInt() });
        }
        result.push_back(clues);
    }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<ClueLine>)

class ViewReverseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void reverse_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<std::vector<ClueLine>>("before");
        QTest::addColumn<std::vector<ClueLine>>("after");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("modified");

        // Columns first, then rows.
        const QStringList picture { "0011.0", "......", "111111" };
        const std::vector<ClueLine> derived = Clues({ "1:0 1:1", "1:0 1:1", "1:1 1:1", "1:1 1:1",
            "1:1", "1:0 1:1", "2:0 2:1 1:0", "", "6:1" });
        const std::vector<ClueLine> old = Clues({ "1:0", "", "", "", "", "", "1:0", "", "" });

        QTest::newRow("finished picture") << picture << old << derived << kDone << true;
        QTest::newRow("clues already right") << picture << derived << derived << kDone << false;
        QTest::newRow("one undecided cell")
            << QStringList { "0011.0", "...?..", "111111" } << old << old << kRefused << false;
        QTest::newRow("nothing decided")
            << QStringList { "???", "???" } << Clues({ "1:0", "", "", "1:0", "" })
            << Clues({ "1:0", "", "", "1:0", "" }) << kRefused << false;
    }
    void reverse()
    {
        QFETCH(QStringList, rows);
        QFETCH(std::vector<ClueLine>, before);
        QFETCH(std::vector<ClueLine>, after);
        QFETCH(QString, message);
        QFETCH(bool, modified);

        AnalysisWindow w;
        w.Load(FromRows(rows, before));
        const std::vector<std::int16_t> cells = CellsOf(w.doc.GetPuzzle());
        // The layout at the moment the box opens.
        Extent clueAreaAtMessage;
        PromptRecorder &log = w.prompts;
        log.whenShown = [&] { clueAreaAtMessage = w.view->ClueAreaExtent(); };

        QVERIFY(w.Run(ID_REVERSE_ANALYSIS));

        QCOMPARE(log.texts, QStringList { message });
        QCOMPARE(log.kinds.constFirst(), MessageBoxKind::Ok);
        QVERIFY(w.doc.GetPuzzle().lines == after);
        QVERIFY(CellsOf(w.doc.GetPuzzle()) == cells);
        QCOMPARE(clueAreaAtMessage, ClueExtentOf(w.doc.GetPuzzle()));
        QCOMPARE(w.doc.IsModified(), modified);
    }

    // Without a puzzle, or while a worker runs, the command does nothing at all.
    void reverseDoesNothing_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::newRow("0 x 0 puzzle") << true;
        QTest::newRow("analysis running") << false;
    }
    void reverseDoesNothing()
    {
        QFETCH(bool, empty);
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        const Puzzle p = empty ? FromRows({}, {}) : FromRows({ "01", "1." }, {});
        w.Load(p);
        if (!empty)
            QVERIFY(w.view->StartSolver(1));

        w.view->OnReverseAnalysis();

        QVERIFY(log.texts.isEmpty());
        QVERIFY(w.doc.GetPuzzle().lines == p.lines);
        QVERIFY(!w.doc.IsModified());
        w.view->EndSolver();
    }

    // New clues are a change: closing the window offers to save them.
    void closingAfterReverseAsksToSave()
    {
        AnalysisWindow w;
        PromptRecorder &log = w.prompts;
        log.answers = { IDOK, IDNO };
        w.Load(FromRows({ "01", "1." }, {}));
        QVERIFY(w.Run(ID_REVERSE_ANALYSIS));
        QVERIFY(w.frame->close());
        QCOMPARE(
            log.texts, (QStringList { kDone, QStringLiteral("無題 への変更を保存しますか？") }));
        QCOMPARE(log.kinds.constLast(), MessageBoxKind::YesNoCancel);
    }

    // When the clue areas shrink, the selection and its frame stay inside them.
    void selectionFollowsShrinkingClueArea()
    {
        AnalysisWindow w;
        w.Load(FromRows({ "00", "11" }, Clues({ "1:0 1:0 1:0", "", "", "" })));
        QCOMPARE(w.view->ClueAreaExtent(), (Extent { 1, 3 }));
        QCOMPARE(w.view->ActiveArea(), int(AREA_COLUMN_CLUES));
        QCOMPARE(w.view->Selection(AREA_COLUMN_CLUES).end, (CellPoint { 0, 2 }));

        QVERIFY(w.Run(ID_REVERSE_ANALYSIS));

        QCOMPARE(w.view->ClueAreaExtent(), (Extent { 1, 2 }));
        QCOMPARE(w.view->Selection(AREA_COLUMN_CLUES).end, (CellPoint { 0, 1 }));
        QCOMPARE(w.view->Highlight(), w.view->GetSelectionRect());
        QCOMPARE(w.view->Highlight(), (CellRect { 1, 1, 2, 2 }));
    }
};

QTEST_MAIN(ViewReverseTest)
#include "view_reverse_test.moc"
