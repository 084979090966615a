// Suggested changes in the window: the command marks the cells, applying a change is one undo
// step that undo takes back whole with its list, the refusals and their messages, the stop
// command, and the overlay of where logic stalls after a check until the next edit.
#include <QImage>
#include <QTest>
#include <QUndoStack>
#include <map>

#include "solver/derive_clues.h"
#include "solver/random_picture.h"
#include "view/suggestion_controller.h"
#include "view/suggestion_dock.h"
#include "view_fixture.h"

namespace {

// A frame with a 2 x 2 checkerboard walled in by blanks: two solutions.
const char *const kBoard[] = { "######", "#....#", "#.#..#", "#..#.#", "#....#", "######" };

// The picture of rows ('#' colour 0, '.' blank, '?' undecided) with its clues derived from the
// decided cells.
Puzzle Picture(const std::vector<std::string> &rows)
{
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    Puzzle p = BuildPuzzle(width, height, {}, { MakeColorRef(200, 40, 40) });
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            p.SetCell(x, y, c == '#' ? 0 : c == '.' ? CELL_BLANK : CELL_UNDECIDED);
        }
    }
    if (!HasUndecidedCell(p))
        DeriveClues(p);
    return p;
}

Puzzle Board()
{
    return Picture({ std::begin(kBoard), std::end(kBoard) });
}

// The centre pixel of a grid cell and one a little beside it, on the viewport.
std::pair<QRgb, QRgb> MarkPixels(CKelmoraView &view, int x, int y)
{
    const Extent clues = view.ClueAreaExtent();
    const QRect cell
        = view.CellsToPixels({ clues.cx + x, clues.cy + y, clues.cx + x + 1, clues.cy + y + 1 })
              .translated(-view.ScrollPosition());
    const QImage shot = view.viewport()->grab().toImage();
    const QPoint centre = cell.center();
    return { shot.pixel(centre), shot.pixel(centre + QPoint(cell.width() / 5, 0)) };
}

// Starts the command with the goal at `goal` and waits for its message.
void RunSuggestion(ViewFixture &f, int goal)
{
    f.prompts.itemAnswer = goal;
    const qsizetype shown = f.prompts.texts.size();
    f.view.Suggestions()->Start();
    QVERIFY(f.view.IsChecking());
    QVERIFY(!f.view.CanEdit());
    QTRY_COMPARE(f.prompts.texts.size(), shown + 1);
    QVERIFY(!f.view.IsChecking());
}

} // namespace

class ViewSuggestTest : public QObject
{
    Q_OBJECT

private slots:
    void marksTheChangeAndAppliesItAsOneUndoStep()
    {
        ViewFixture f;
        const Puzzle board = Board();
        f.doc.SetPuzzle(board);
        f.Start();
        RunSuggestion(f, 0);
        QCOMPARE(f.prompts.itemPrompts.size(), 1);
        QCOMPARE(f.prompts.itemLists.front().size(), 3);
        QVERIFY(f.prompts.texts.back().startsWith(QStringLiteral("1 個の変更で目標に届きます。")));
        CSuggestionController &s = *f.view.Suggestions();
        QCOMPARE(s.Changes().size(), std::size_t { 1 });
        const SuggestedChange change = s.Changes().front();
        QVERIFY(change.column >= 2 && change.column <= 3 && change.row >= 2 && change.row <= 3);
        QCOMPARE(change.from, board.Cell(change.column, change.row));
        QVERIFY(s.Dock());
        QCOMPARE(s.Dock()->ChangeCount(), 1);

        // The mark: a black dot on a white disc, whatever the cell's colour.
        const auto [centre, disc] = MarkPixels(f.view, change.column, change.row);
        QVERIFY(qGray(centre) < 16);
        QVERIFY(qGray(disc) > 239);
        const auto [plainCentre, plainDisc] = MarkPixels(f.view, 1, 1);
        QCOMPARE(plainCentre, plainDisc);

        QVERIFY(s.ApplyChange(0));
        const Puzzle &p = f.doc.GetPuzzle();
        QCOMPARE(p.Cell(change.column, change.row), change.to);
        Puzzle derived = p;
        DeriveClues(derived);
        QCOMPARE(p.lines, derived.lines);
        QVERIFY(p.lines != board.lines);
        QVERIFY(s.Changes().empty());
        QCOMPARE(s.Dock()->ChangeCount(), 0);
        QVERIFY(f.doc.IsModified());
        QCOMPARE(f.doc.UndoStack().count(), 1);
        QCOMPARE(f.doc.UndoStack().undoText(), QStringLiteral("一意化の提案の適用"));

        f.doc.UndoStack().undo();
        QVERIFY(p == board);
        QVERIFY(!f.doc.IsModified());
    }

    // Undo brings the list back as it was before each applied step, redo takes the applied
    // changes away again.
    void undoAndRedoFollowTheList()
    {
        const Puzzle design = Picture({ "###########", "#.........#", "#.#....#..#", "#..#....#.#",
            "#.........#", "###########" });
        ViewFixture f;
        f.doc.SetPuzzle(design);
        f.Start();
        RunSuggestion(f, 0);
        CSuggestionController &s = *f.view.Suggestions();
        const std::vector<SuggestedChange> found = s.Changes();
        QVERIFY(found.size() >= 2);
        QCOMPARE(f.prompts.icons.back(), MessageIcon::Information);
        QVERIFY(s.ApplyChange(1));
        std::vector<SuggestedChange> afterOne = found;
        afterOne.erase(afterOne.begin() + 1);
        QVERIFY(s.ApplyAll());
        QVERIFY(s.Changes().empty());

        QUndoStack &history = f.doc.UndoStack();
        const std::vector<SuggestedChange> states[] = { found, afterOne, {} };
        const auto expect = [&](int step) {
            const std::vector<SuggestedChange> &list = states[step];
            QCOMPARE(history.index(), step);
            QCOMPARE(s.Changes().size(), list.size());
            QVERIFY(std::equal(list.begin(), list.end(), s.Changes().begin(),
                [](const SuggestedChange &a, const SuggestedChange &b) {
                    return a.column == b.column && a.row == b.row && a.to == b.to;
                }));
            QCOMPARE(s.Dock()->ChangeCount(), static_cast<int>(list.size()));
        };
        for (int step : { 1, 0 }) {
            history.undo();
            expect(step);
        }
        for (int step : { 1, 2 }) {
            history.redo();
            expect(step);
        }
        // The list that came back applies as before.
        history.undo();
        QVERIFY(s.ApplyAll());
        QVERIFY(f.doc.GetPuzzle().cells != design.cells);
        QVERIFY(s.Changes().empty());
        // Any other edit drops a list that undo brought back.
        history.undo();
        QVERIFY(!s.Changes().empty());
        f.view.SetActiveArea(AREA_GRID);
        QVERIFY(f.view.FillSelection(CELL_BLANK));
        QVERIFY(s.Changes().empty());
    }

    void applyingAllIsOneStep()
    {
        // Two checkerboards side by side: four solutions, so more than one change.
        const Puzzle design = Picture({ "###########", "#.........#", "#.#....#..#", "#..#....#.#",
            "#.........#", "###########" });
        ViewFixture f;
        f.doc.SetPuzzle(design);
        f.Start();
        RunSuggestion(f, 0);
        CSuggestionController &s = *f.view.Suggestions();
        QVERIFY(s.Changes().size() >= 2);
        const std::vector<SuggestedChange> changes = s.Changes();
        QVERIFY(s.ApplyAll());
        QCOMPARE(f.doc.UndoStack().count(), 1);
        Puzzle expected = design;
        ApplyChanges(expected, changes);
        QVERIFY(f.doc.GetPuzzle() == expected);
        QVERIFY(s.Changes().empty());
        f.doc.UndoStack().undo();
        QVERIFY(f.doc.GetPuzzle() == design);
    }

    void badPicturesGetAMessage_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("asked"); // whether the goal was asked for
        QTest::newRow("undecided cells") << QStringList { "#..", ".?#", "??#" }
                                         << QStringLiteral("未確定のマスがあります") << false;
        QTest::newRow("nothing drawn") << QStringList { "...", "...", "..." }
                                       << QStringLiteral("絵に色のマスがありません") << false;
        QTest::newRow("already unique")
            << QStringList { "###", "#..", "#.." }
            << QStringLiteral("この絵はもう目標を満たしています") << true;
    }

    void badPicturesGetAMessage()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        QFETCH(bool, asked);
        std::vector<std::string> text;
        for (const QString &row : rows)
            text.push_back(row.toStdString());
        ViewFixture f;
        f.doc.SetPuzzle(Picture(text));
        f.Start();
        f.prompts.itemAnswer = 0;
        f.view.Suggestions()->Start();
        QTRY_COMPARE(f.prompts.texts.size(), 1);
        QVERIFY2(f.prompts.texts.front().startsWith(message), qPrintable(f.prompts.texts.front()));
        QCOMPARE(f.prompts.itemPrompts.size(), asked ? 1 : 0);
        QVERIFY(f.view.Suggestions()->Changes().empty());
        QCOMPARE(f.doc.UndoStack().count(), 0);
        if (rows.front() == QStringLiteral("#..") && !asked) {
            // The first undecided cell is framed.
            const Extent clues = f.view.ClueAreaExtent();
            const CellRect frame = f.view.Highlight();
            QCOMPARE(frame.left, clues.cx + 1);
            QCOMPARE(frame.top, clues.cy + 1);
            QCOMPARE(frame.right - frame.left, 1);
            QCOMPARE(frame.bottom - frame.top, 1);
        }
    }

    void theStopCommandEndsTheSearch()
    {
        RandomPictureShape shape { 150, 150, 2, 50, 22 };
        const std::vector<std::int16_t> cells = RandomPicture(shape);
        Puzzle design = PuzzleOfPicture(shape, cells);
        design.cells = cells;
        ViewFixture f;
        f.doc.SetPuzzle(design);
        f.Start();
        f.prompts.itemAnswer = 2;
        f.view.Suggestions()->Start();
        QVERIFY(f.view.IsChecking());
        QVERIFY(f.view.CheckProgressText().startsWith(QStringLiteral("一意化の提案を探索中")));
        f.view.OnAnalysisStop();
        QTRY_COMPARE(f.prompts.texts.size(), 1);
        QVERIFY(f.prompts.texts.front().startsWith(QStringLiteral("一意化の提案を中止しました。")));
        QVERIFY(!f.view.IsChecking());
        QVERIFY(f.view.CanEdit());
    }

    void stallOverlayAfterACheckUntilTheNextEdit()
    {
        Puzzle clues = Board();
        clues.cells.assign(clues.cells.size(), CELL_UNDECIDED);
        ViewFixture f;
        f.doc.SetPuzzle(clues);
        f.Start();
        CSuggestionController &s = *f.view.Suggestions();
        QVERIFY(!s.CanShowStalls());
        f.view.OnUniquenessCheck();
        QTRY_COMPARE(f.prompts.texts.size(), 1);
        QVERIFY(s.CanShowStalls());
        s.ToggleStalls();
        QTRY_VERIFY(!f.view.IsChecking());
        QVERIFY(s.IsShowingStalls());
        QCOMPARE(s.Stalls().size(), std::size_t { 36 });
        QCOMPARE(std::count(s.Stalls().begin(), s.Stalls().end(), StallLevel::Guessing), 4);
        QCOMPARE(s.Stalls()[14], StallLevel::Guessing);

        f.view.SetActiveArea(AREA_GRID);
        QVERIFY(f.view.FillSelection(CELL_BLANK));
        QVERIFY(!s.IsShowingStalls());
        QVERIFY(s.Stalls().empty());
        QVERIFY(!s.CanShowStalls());
    }

    // On a finished picture the map comes from its clues alone, and the hatching lies over
    // the painted cells with their colour still showing between its lines.
    void stallOverlayOnAFinishedPicture()
    {
        ViewFixture f;
        f.doc.SetPuzzle(Board());
        f.Start();
        f.view.SetHighlight({}, false);
        CSuggestionController &s = *f.view.Suggestions();
        f.view.OnUniquenessCheck();
        QTRY_COMPARE(f.prompts.texts.size(), 1);
        s.ToggleStalls();
        QTRY_VERIFY(!f.view.IsChecking());
        QVERIFY(s.IsShowingStalls());
        QCOMPARE(std::count(s.Stalls().begin(), s.Stalls().end(), StallLevel::Guessing), 4);

        const QImage shot = f.view.viewport()->grab().toImage();
        const Extent clues = f.view.ClueAreaExtent();
        // The pixels inside a cell's lines, by colour.
        const auto inks = [&](int x, int y) {
            const QRect cell = f.view
                                   .CellsToPixels({ clues.cx + x, clues.cy + y, clues.cx + x + 1,
                                       clues.cy + y + 1 })
                                   .translated(-f.view.ScrollPosition())
                                   .adjusted(1, 1, -1, -1);
            std::map<QRgb, int> count;
            for (int py = cell.top(); py <= cell.bottom(); ++py)
                for (int px = cell.left(); px <= cell.right(); ++px)
                    ++count[shot.pixel(px, py) | 0xFF000000];
            return count;
        };
        const QRgb paint = qRgb(200, 40, 40);
        const auto plain = inks(1, 0); // the frame: decided by the lines
        QCOMPARE(plain.size(), std::size_t { 1 });
        QCOMPARE(plain.begin()->first, paint);
        for (const auto &[x, y] : { std::pair { 2, 2 }, { 3, 3 }, { 2, 3 } }) {
            const auto hatched = inks(x, y);
            QVERIFY2(hatched.count(qRgb(0, 0, 0)) && hatched.at(qRgb(0, 0, 0)) > 4,
                qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // What lies under the hatching still shows: the paint, or the blank's white.
            const QRgb under = f.doc.GetPuzzle().Cell(x, y) == 0 ? paint : qRgb(255, 255, 255);
            QVERIFY(hatched.count(under) && hatched.at(under) > 8);
        }
    }
};

QTEST_MAIN(ViewSuggestTest)
#include "view_suggest_test.moc"
