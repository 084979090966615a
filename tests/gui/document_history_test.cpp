// The document's undo history: random edits, undos and redos against the puzzles the test
// keeps itself, the modified flag that follows the saved state, the analysis step, the limit,
// the size of a step, and a failed open that keeps everything.
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <memory>
#include <random>

#include "document/kelmora_doc.h"
#include "document/puzzle_step.h"
#include "model/grid_change.h"
#include "shell_fixtures.h"

namespace {

const Puzzle &PuzzleOf(const CKelmoraDoc &doc)
{
    return doc.GetPuzzle();
}

// What an analysis worker writes to: the document's own puzzle.
Puzzle &WorkingPuzzleOf(CKelmoraDoc &doc)
{
    return doc.WorkingPuzzle();
}

// 6 x 5 with three colours, some decided cells and clues.
Puzzle Picture()
{
    Puzzle p;
    MakeEmptyPuzzle(p, 6, 5);
    p.colors = { MakeColorRef(0, 0, 0), MakeColorRef(220, 0, 0), MakeColorRef(0, 0, 220) };
    p.lines[0] = { Clue { 2, 1 }, Clue { 1, 2 } };
    p.lines[6] = { Clue { 3, 0 } };
    p.SetCell(0, 0, 1);
    p.SetCell(1, 0, CELL_BLANK);
    p.SetCell(5, 4, 2);
    return p;
}

QByteArray BytesOf(const Puzzle &p)
{
    const std::vector<std::uint8_t> stream = StorePuzzle(p);
    return QByteArray(
        reinterpret_cast<const char *>(stream.data()), static_cast<qsizetype>(stream.size()));
}

// A random edit of the kinds the window makes, as the change it makes to `p`.
PuzzleChange RandomEdit(const Puzzle &p, std::mt19937 &rng)
{
    const auto pick
        = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int colorCount = static_cast<int>(p.colors.size());
    Puzzle edited = p;
    switch (pick(0, 5)) {
    case 0: { // a fill of a rectangle
        const int x0 = pick(0, p.width - 1), x1 = pick(x0, p.width - 1);
        const int y0 = pick(0, p.height - 1), y1 = pick(y0, p.height - 1);
        const int code = pick(CELL_UNDECIDED, colorCount - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                edited.SetCell(x, y, code);
        break;
    }
    case 1: { // one clue line typed anew
        ClueLine &line = edited.lines[static_cast<std::size_t>(pick(0, p.width + p.height - 1))];
        line.assign(static_cast<std::size_t>(pick(0, 3)), Clue {});
        for (Clue &clue : line)
            clue = { pick(1, 4), pick(0, colorCount - 1) };
        break;
    }
    case 2: // a colour added
        edited.colors.push_back(MakeColorRef(pick(0, 255), pick(0, 255), pick(0, 255)));
        break;
    case 3: // a colour deleted, while one stays
        if (colorCount > 1) {
            const int d = pick(0, colorCount - 1);
            edited.RemoveColorFromCells(d);
            for (ClueLine &line : edited.lines)
                line.RemoveColor(d);
            edited.colors.erase(edited.colors.begin() + d);
        }
        break;
    case 4: // a colour changed
        edited.colors[static_cast<std::size_t>(pick(0, colorCount - 1))]
            = MakeColorRef(pick(0, 255), 1, 2);
        break;
    default:
        return ClearCells(p);
    }
    return ChangeBetween(p, edited);
}

} // namespace

class DocumentHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("picture.kmr"));
        QVERIFY(WriteBytes(m_path, BytesOf(Picture())));
    }

    // Edits of every kind, analysis runs, undos, redos and saves in random order: after each
    // the puzzle is the one the test expects, it keeps the model's invariants, and undo and
    // redo are offered exactly when there is something to take back or do again.
    void randomEditsUndosAndRedos()
    {
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenDocumentFile(m_path));
        QUndoStack &stack = doc.UndoStack();
        std::mt19937 rng(7);
        const auto pick
            = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

        std::vector<Puzzle> states { PuzzleOf(doc) };
        std::size_t at = 0;
        const auto pushed = [&](const Puzzle &now) {
            states.resize(at + 1);
            states.push_back(now);
            ++at;
        };
        for (int round = 0; round < 800; ++round) {
            const int action = pick(0, 19);
            if (action < 5) {
                stack.undo();
                at -= at > 0 ? 1 : 0;
            } else if (action < 9) {
                stack.redo();
                at += at + 1 < states.size() ? 1 : 0;
            } else if (action < 11) {
                // An analysis run writes cells in place and is recorded when it ends.
                doc.BeginAnalysisStep();
                Puzzle &working = WorkingPuzzleOf(doc);
                bool bChanged = false;
                for (int i = pick(0, 4); i > 0; --i) {
                    const int x = pick(0, working.width - 1), y = pick(0, working.height - 1);
                    const int code = pick(CELL_BLANK, static_cast<int>(working.colors.size()) - 1);
                    bChanged |= working.Cell(x, y) != code;
                    working.SetCell(x, y, code);
                }
                const Puzzle now = working;
                doc.EndAnalysisStep();
                if (now != states[at])
                    pushed(now);
                QVERIFY(bChanged || now == states[at]);
            } else if (action == 11) {
                QVERIFY(doc.DoSave(m_path));
                QVERIFY(!doc.IsModified());
            } else {
                const PuzzleChange change = RandomEdit(PuzzleOf(doc), rng);
                Puzzle expected = PuzzleOf(doc);
                ApplyChange(expected, change);
                doc.ApplyEdit(change, QStringLiteral("edit"));
                if (!change.IsEmpty())
                    pushed(expected);
            }
            QVERIFY2(
                PuzzleOf(doc) == states[at], qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(IsPuzzleConsistent(PuzzleOf(doc)));
            QCOMPARE(stack.index(), static_cast<int>(at));
            QCOMPARE(stack.canUndo(), at > 0);
            QCOMPARE(stack.canRedo(), at + 1 < states.size());
        }
        QVERIFY(prompts.texts.isEmpty());
    }

    // The modified flag follows the steps between the saved state and the current one; the
    // cells of an analysis do not count.
    void modifiedFlagFollowsTheSavedState()
    {
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenDocumentFile(m_path));
        QUndoStack &stack = doc.UndoStack();
        QSignalSpy changes(&doc, &CDocumentBase::ModifiedChanged);
        const auto fill = [&doc](int x, int code) {
            Puzzle edited = PuzzleOf(doc);
            edited.SetCell(x, 2, code);
            doc.ApplyEdit(ChangeBetween(PuzzleOf(doc), edited), QStringLiteral("fill"));
        };
        const auto analyse = [&doc](int x) {
            doc.BeginAnalysisStep();
            WorkingPuzzleOf(doc).SetCell(x, 3, CELL_BLANK);
            doc.EndAnalysisStep();
        };

        QVERIFY(!doc.IsModified());
        fill(0, 1);
        QVERIFY(doc.IsModified());
        stack.undo();
        QVERIFY(!doc.IsModified()); // back at the opened file
        stack.redo();
        QVERIFY(doc.IsModified());
        QCOMPARE(changes.count(), 3);

        QVERIFY(doc.DoFileSave());
        QVERIFY(!doc.IsModified());
        stack.undo();
        QVERIFY(doc.IsModified()); // the file holds the fill
        stack.redo();
        QVERIFY(!doc.IsModified());

        // Analysis results alone: done, undone and redone, the flag stays clear.
        analyse(1);
        QVERIFY(!doc.IsModified());
        QCOMPARE(stack.undoText(), QStringLiteral("解析"));
        stack.undo();
        QVERIFY(!doc.IsModified());
        stack.redo();
        QVERIFY(!doc.IsModified());
        // An edit after the analysis marks it; undoing only the edit clears it again.
        fill(2, 2);
        QVERIFY(doc.IsModified());
        stack.undo();
        QVERIFY(!doc.IsModified());
        // Saved with the analysis, then the analysis taken back: still only analysis between.
        QVERIFY(doc.DoFileSave());
        stack.undo();
        QVERIFY(!doc.IsModified());
        stack.redo();

        // Undo past the saved state and edit anew: the saved state can no longer be reached.
        stack.undo();
        stack.undo();
        fill(4, 0);
        QVERIFY(doc.IsModified());
        stack.undo();
        QVERIFY(doc.IsModified());
        QVERIFY(prompts.texts.isEmpty());
    }

    void analysisWithoutChangesAddsNoStep()
    {
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenDocumentFile(m_path));
        doc.BeginAnalysisStep();
        WorkingPuzzleOf(doc).SetCell(0, 0, 1); // the value it had
        doc.EndAnalysisStep();
        QCOMPARE(doc.UndoStack().count(), 0);
        // An edit that changes nothing adds no step either.
        doc.ApplyEdit(PuzzleChange {}, QStringLiteral("nothing"));
        QCOMPARE(doc.UndoStack().count(), 0);
        QVERIFY(!doc.IsModified());
    }

    // The history keeps the newest steps up to its limit; the oldest fall off.
    void historyIsBounded()
    {
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenDocumentFile(m_path));
        std::vector<Puzzle> states { PuzzleOf(doc) };
        const int total = CKelmoraDoc::kUndoLimit + 5;
        for (int i = 0; i < total; ++i) {
            Puzzle edited = PuzzleOf(doc);
            edited.SetCell(i % 6, (i / 6) % 5, PuzzleOf(doc).Cell(i % 6, (i / 6) % 5) == 0 ? 1 : 0);
            doc.ApplyEdit(ChangeBetween(PuzzleOf(doc), edited), QStringLiteral("fill"));
            states.push_back(edited);
        }
        QUndoStack &stack = doc.UndoStack();
        QCOMPARE(stack.count(), CKelmoraDoc::kUndoLimit);
        while (stack.canUndo())
            stack.undo();
        QCOMPARE(PuzzleOf(doc), states[5]);
        QVERIFY(doc.IsModified()); // the opened state has left the history
    }

    // A step keeps only what it changed: one cell of a 200 x 200 grid is one cell.
    void stepStoresOnlyWhatChanged()
    {
        Puzzle big;
        MakeEmptyPuzzle(big, 200, 200);
        QVERIFY(WriteBytes(m_path, BytesOf(big)));
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenDocumentFile(m_path));
        std::vector<std::int16_t> cells = big.cells;
        cells[big.CellIndex(150, 20)] = CELL_BLANK;
        QVERIFY(doc.ApplyCells(cells, QStringLiteral("解答")));
        QCOMPARE(doc.UndoStack().undoText(), QStringLiteral("解答"));
        const auto *pStep = static_cast<const CPuzzleStep *>(doc.UndoStack().command(0));
        QCOMPARE(pStep->Change().cells.size(), std::size_t { 1 });
        QVERIFY(pStep->Change().lines.empty());
        QVERIFY(!pStep->Change().colorsChanged);
        QVERIFY(pStep->Change().colorsBefore.empty());
    }

    void applyCellsRefusesAForeignGrid()
    {
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenDocumentFile(m_path));
        const Puzzle before = PuzzleOf(doc);
        QVERIFY(!doc.ApplyCells(std::vector<std::int16_t>(29, CELL_BLANK), QStringLiteral("x")));
        std::vector<std::int16_t> unregistered(30, CELL_BLANK);
        unregistered[3] = 3;
        QVERIFY(!doc.ApplyCells(unregistered, QStringLiteral("x")));
        QCOMPARE(PuzzleOf(doc), before);
        QCOMPARE(doc.UndoStack().count(), 0);
        QVERIFY(!doc.IsModified());
        // The whole grid at once is one step.
        QVERIFY(doc.ApplyCells(std::vector<std::int16_t>(30, 2), QStringLiteral("解答")));
        QCOMPARE(doc.UndoStack().count(), 1);
        doc.UndoStack().undo();
        QCOMPARE(PuzzleOf(doc), before);
    }

    // New and open begin a history of their own.
    void newAndOpenStartAFreshHistory()
    {
        PromptRecorder prompts;
        prompts.answers = { IDNO };
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenDocumentFile(m_path));
        doc.ApplyEdit(ClearCells(PuzzleOf(doc)), QStringLiteral("clear"));
        QCOMPARE(doc.UndoStack().count(), 1);
        QVERIFY(doc.OpenDocumentFile(m_path));
        QCOMPARE(doc.UndoStack().count(), 0);
        QCOMPARE(PuzzleOf(doc), Picture());

        doc.ApplyEdit(ClearCells(PuzzleOf(doc)), QStringLiteral("clear"));
        prompts.answers = { IDNO };
        doc.SetFirstStart(false);
        QVERIFY(doc.OpenNewDocument());
        QCOMPARE(doc.UndoStack().count(), 0);
        QVERIFY(!doc.IsModified());
    }

    // A damaged file leaves the puzzle, its path, its modified flag and its history as they
    // were, after the failure message.
    void failedOpenKeepsWhatWasThere()
    {
        const QString damaged = m_dir->filePath(QStringLiteral("damaged.kmr"));
        const QByteArray bytes = BytesOf(Picture());
        QVERIFY(WriteBytes(damaged, bytes.left(bytes.size() - 3)));

        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenDocumentFile(m_path));
        doc.ApplyEdit(ClearCells(PuzzleOf(doc)), QStringLiteral("clear"));
        const Puzzle edited = PuzzleOf(doc);
        QSignalSpy replaced(&doc, &CDocumentBase::DocumentReplaced);

        prompts.answers = { IDNO }; // do not save the changes
        QCOMPARE(doc.TryOpenDocumentFile(damaged), CDocumentBase::OpenOutcome::Failed);
        QCOMPARE(prompts.texts.size(), 2);
        QCOMPARE(prompts.texts[1], QStringLiteral("予期しないﾌｧｲﾙ形式です。"));
        QCOMPARE(PuzzleOf(doc), edited);
        QCOMPARE(doc.GetPathName(), QFileInfo(m_path).absoluteFilePath());
        QCOMPARE(doc.WindowTitle(), QStringLiteral("picture.kmr - Kelmora"));
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.UndoStack().count(), 1);
        QCOMPARE(replaced.count(), 0);
        doc.UndoStack().undo();
        QCOMPARE(PuzzleOf(doc), Picture());
        QVERIFY(!doc.IsModified());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_MAIN(DocumentHistoryTest)
#include "document_history_test.moc"
