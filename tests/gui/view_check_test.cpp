// The uniqueness check in the window: the verdicts and their messages (results with the
// information icon, contradictions with the warning icon), applying a unique solution only
// when asked, the marks of a puzzle with several solutions and the framed line of a puzzle with
// none.
#include <QTest>
#include <QUndoStack>
#include <cstdlib>

#include "shell_fixtures.h"
#include "view_edit_fixture.h"

Q_DECLARE_METATYPE(MessageIcon)

namespace {

// 2 x 2 puzzles: columns first, then rows.
Puzzle Square(std::vector<ClueLine> lines)
{
    return BuildPuzzle(2, 2, std::move(lines), { MakeColorRef(0, 0, 0) });
}

// Runs the check and waits for its message.
void RunCheck(ViewFixture &f)
{
    f.view.OnUniquenessCheck();
    QVERIFY(f.view.IsChecking());
    // Nothing may change the puzzle while the check runs.
    QVERIFY(!f.view.CanEdit());
    QTRY_COMPARE(f.prompts.texts.size(), 1);
    QVERIFY(!f.view.IsChecking());
    QVERIFY(f.view.CanEdit());
}

} // namespace

class ViewCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void uniqueAppliesOnlyWhenAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes: the picture is written") << int(IDYES);
        QTest::newRow("no: nothing changes") << int(IDNO);
    }

    void uniqueAppliesOnlyWhenAsked()
    {
        QFETCH(int, answer);
        ViewFixture f;
        f.doc.SetPuzzle(Square({ { { 1, 0 } }, { { 1, 0 } }, { { 2, 0 } }, {} }));
        f.Start();
        PromptRecorder &prompts = f.prompts;
        prompts.answers.push_back(answer);
        RunCheck(f);
        QVERIFY(prompts.texts.front().startsWith(QStringLiteral("解は一つだけです。")));
        QCOMPARE(prompts.kinds.front(), MessageBoxKind::YesNo);
        QCOMPARE(prompts.icons.front(), MessageIcon::Information);
        const Puzzle &p = f.doc.GetPuzzle();
        if (answer == IDYES) {
            QCOMPARE(p.cells, (std::vector<std::int16_t> { 0, 0, CELL_BLANK, CELL_BLANK }));
            QVERIFY(f.doc.IsModified());
            // Written in as one step, which takes the grid back whole.
            QCOMPARE(f.doc.UndoStack().count(), 1);
            QCOMPARE(f.doc.UndoStack().undoText(), QStringLiteral("一意性チェックの解"));
            f.doc.UndoStack().undo();
            QCOMPARE(p.cells, std::vector<std::int16_t>(4, CELL_UNDECIDED));
            QVERIFY(!f.doc.IsModified());
        } else {
            QCOMPARE(p.cells, std::vector<std::int16_t>(4, CELL_UNDECIDED));
            QVERIFY(!f.doc.IsModified());
            QCOMPARE(f.doc.UndoStack().count(), 0);
        }
    }

    void multipleMarksTheDifferingCellsUntilTheNextEdit()
    {
        ViewFixture f;
        f.doc.SetPuzzle(Square({ { { 1, 0 } }, { { 1, 0 } }, { { 1, 0 } }, { { 1, 0 } } }));
        f.Start();
        PromptRecorder &prompts = f.prompts;
        RunCheck(f);
        QVERIFY(prompts.texts.front().startsWith(QStringLiteral("解が複数あります。")));
        QCOMPARE(prompts.icons.front(), MessageIcon::Information);
        QCOMPARE(f.view.CheckMarks(),
            (std::vector<std::pair<int, int>> { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } }));
        QCOMPARE(f.doc.GetPuzzle().cells, std::vector<std::int16_t>(4, CELL_UNDECIDED));
        // The marks are drawn: a marked cell shows black and white where it was all white.
        const QImage image = f.view.viewport()->grab().toImage();
        const QRect cell
            = f.view.CellsToPixels({ 1, 1, 2, 2 }).translated(-f.view.ScrollPosition());
        QCOMPARE(
            image.pixelColor(cell.topLeft() + QPoint(1, cell.height() / 2)), QColor(Qt::black));
        QCOMPARE(
            image.pixelColor(cell.topLeft() + QPoint(2, cell.height() / 2)), QColor(Qt::white));
        // The selection frame on a marked cell leaves its mark in sight.
        ClickCell(f.view, 1, 1);
        QVERIFY(!f.view.CheckMarks().empty());
        QCOMPARE(f.view.viewport()->grab().toImage().pixelColor(
                     cell.topLeft() + QPoint(1, cell.height() / 2)),
            QColor(Qt::black));
        // An edit ends them.
        QVERIFY(f.view.FillSelection(0));
        QVERIFY(f.view.CheckMarks().empty());
    }

    void noneFramesTheImpossibleLine()
    {
        ViewFixture f;
        // Column 1 asks for 3 cells in a line of 2.
        f.doc.SetPuzzle(Square({ {}, { { 3, 0 } }, {}, {} }));
        f.Start();
        PromptRecorder &prompts = f.prompts;
        RunCheck(f);
        QVERIFY(prompts.texts.front().startsWith(QStringLiteral("解がありません。")));
        QVERIFY(prompts.texts.front().contains(QStringLiteral("枠の列")));
        const int L = f.view.ClueAreaExtent().cx;
        const int T = f.view.ClueAreaExtent().cy;
        QCOMPARE(f.view.Highlight(), (CellRect { L + 1, T, L + 2, T + 2 }));
        QVERIFY(f.view.CheckMarks().empty());
    }

    // The verdicts that offer nothing to write in: no solution (without a grade, and with the
    // colour whose totals differ), and a finished picture, judged by its clues alone.
    void verdictTexts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QList<int>>>("lines"); // clue lengths of colour 0, or -n: colour 1
        QTest::addColumn<QList<int>>("cells"); // empty: undecided
        QTest::addColumn<QString>("text"); // the lines before the counts
        QTest::addColumn<int>("marks");
        QTest::addColumn<MessageIcon>("icon");

        QTest::newRow("none: a colour's totals differ")
            << 2 << QList<QList<int>> { { 1 }, { -1 }, { 1 }, { 1 } } << QList<int> {}
            << QStringLiteral("解がありません。\n1 番目の色（0, 0, 0）のマスの数が、"
                              "列の数字では 1、行の数字では 2 で合いません。")
            << 0 << MessageIcon::Warning;
        QTest::newRow("none: the second colour's totals differ")
            << 2 << QList<QList<int>> { { -2 }, { 1 }, { -1, 1 }, { -2 } } << QList<int> {}
            << QStringLiteral("解がありません。\n2 番目の色（255, 0, 0）のマスの数が、"
                              "列の数字では 2、行の数字では 3 で合いません。")
            << 0 << MessageIcon::Warning;
        QTest::newRow("decided: the one solution")
            << 2 << QList<QList<int>> { { 1 }, { 1 }, { 2 }, {} }
            << QList<int> { 0, 0, CELL_BLANK, CELL_BLANK }
            << QStringLiteral("この絵の数字で解はこれ一つです\n列と行の解析だけで解けます。") << 0
            << MessageIcon::Information;
        QTest::newRow("decided: one of several")
            << 2 << QList<QList<int>> { { 1 }, { 1 }, { 1 }, { 1 } }
            << QList<int> { 0, CELL_BLANK, CELL_BLANK, 0 }
            << QStringLiteral("数字には合っていますが、ほかにも解があります。"
                              "二つの解で違うマスに印を付けました。\n仮定と後戻りが必要です。")
            << 4 << MessageIcon::Information;
        QTest::newRow("decided: against the clues")
            << 2 << QList<QList<int>> { { 1 }, { 1 }, { 2 }, {} }
            << QList<int> { CELL_BLANK, CELL_BLANK, CELL_BLANK, CELL_BLANK }
            << QStringLiteral("この盤面は数字に合っていません。\n数字に合う解は一つだけあります。")
            << 0 << MessageIcon::Warning;
    }
    void verdictTexts()
    {
        QFETCH(int, width);
        QFETCH(QList<QList<int>>, lines);
        QFETCH(QList<int>, cells);
        QFETCH(QString, text);
        QFETCH(int, marks);
        std::vector<ClueLine> clues;
        for (const QList<int> &line : lines) {
            ClueLine clueLine;
            for (const int n : line)
                clueLine.push_back(Clue { std::abs(n), n < 0 ? 1 : 0 });
            clues.push_back(clueLine);
        }
        Puzzle p = BuildPuzzle(width, static_cast<int>(lines.size()) - width, std::move(clues),
            { MakeColorRef(0, 0, 0), MakeColorRef(255, 0, 0) });
        for (qsizetype i = 0; i < cells.size(); ++i)
            p.cells[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(cells[i]);
        ViewFixture f;
        f.doc.SetPuzzle(p);
        f.Start();
        RunCheck(f);
        const QString shown = f.prompts.texts.front();
        QCOMPARE(shown.left(shown.lastIndexOf(QLatin1Char('\n'))), text);
        QVERIFY(shown.section(QLatin1Char('\n'), -1).startsWith(QStringLiteral("（列・行")));
        QCOMPARE(f.prompts.kinds.front(), MessageBoxKind::Ok);
        QTEST(f.prompts.icons.front(), "icon");
        QCOMPARE(int(f.view.CheckMarks().size()), marks);
        QCOMPARE(f.doc.GetPuzzle(), p);
    }

    void newPuzzleDropsARunningCheck()
    {
        ViewFixture f;
        f.doc.SetPuzzle(Square({ { { 1, 0 } }, { { 1, 0 } }, { { 1, 0 } }, { { 1, 0 } } }));
        f.Start();
        PromptRecorder &prompts = f.prompts;
        f.view.OnUniquenessCheck();
        emit f.doc.ContentsAboutToBeReplaced();
        QVERIFY(!f.view.IsChecking());
        // The dropped run says nothing, even once its result would have arrived.
        QCoreApplication::processEvents();
        QVERIFY(prompts.texts.isEmpty());
    }
};

QTEST_MAIN(ViewCheckTest)
#include "view_check_test.moc"
