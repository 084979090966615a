// The document: start-up puzzle, new, open, save, their messages and the save prompt.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "document/kelmora_doc.h"
#include "shell_fixtures.h"
#include "ui/qt_user_prompts.h"

namespace {

const QString kMissingFolderReason = QStringLiteral("保存先のﾌｫﾙﾀﾞが見つかりません。");

// Content that can be read to its end but holds no grid. The first start falls back on it quietly,
// while openFile expects a message different from the one for a file that is cut off.
QByteArray EndRecordOnly()
{
    return QByteArray::fromHex("ffff00000000");
}

// A puzzle that differs from everything a new document or the sample could be.
Puzzle SmallPicture()
{
    Puzzle p;
    MakeEmptyPuzzle(p, 3, 2);
    // Cells and clues name a colour by its index in this list, so the 1 used below needs a second
    // entry.
    p.colors.push_back(MakeColorRef(255, 0, 0));
    p.lines[0] = { Clue { 1, 1 } };
    // Clue lines hold the columns first and then the rows. With width 3, index 0 is the first
    // column and index 3 the first row, the two lines that cross at cell (0, 0).
    p.lines[3] = { Clue { 1, 1 } };
    p.SetCell(0, 0, 1);
    // A blank cell is a decided one and differs from an undecided cell, so a save that mixed up
    // the two would show in the comparisons.
    p.SetCell(1, 0, CELL_BLANK);
    return p;
}

// The length is passed along because the stream may contain zero bytes. QByteArray copies the
// data, so the vector may go when the function returns.
QByteArray BytesOf(const Puzzle &p)
{
    const std::vector<std::uint8_t> stream = StorePuzzle(p);
    return QByteArray(
        reinterpret_cast<const char *>(stream.data()), static_cast<qsizetype>(stream.size()));
}

} // namespace

// Each test drives a real CKelmoraDoc whose questions go to a PromptRecorder: answers and
// fileAnswer are set beforehand as the user's replies, and texts, kinds, proposals and saves are
// compared afterwards. Files are written to and read from a temporary folder, and the expected
// content comes from the puzzle functions directly, so that the document's result is checked
// against a second path.
class DocumentTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for every data row. Replacing the
    // pointer deletes the previous folder with its files, so a row such as "missing" cannot find a
    // file left by an earlier one.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void constructionStartsWithoutPuzzle()
    {
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.IsFirstStart());
        // This is only the size proposed for New; the puzzle itself stays empty until
        // OpenNewDocument() or an open fills it.
        QCOMPARE(doc.NewSize().cx, 25);
        QCOMPARE(doc.NewSize().cy, 25);
        QVERIFY(doc.GetPuzzle().IsEmpty());
        QCOMPARE(doc.GetTitle(), QStringLiteral("無題"));
        QCOMPARE(doc.WindowTitle(), QStringLiteral("無題 - Kelmora"));
        QVERIFY(!doc.IsModified());
    }

    void firstStartShowsTheSample()
    {
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QSignalSpy replaced(&doc, &CDocumentBase::DocumentReplaced);
        QVERIFY(doc.OpenNewDocument());

        const Puzzle expected = PuzzleOfFile(QStringLiteral(KELMORA_SAMPLE));
        QCOMPARE(doc.GetPuzzle(), expected);
        QCOMPARE(doc.GetGridSize(), (Extent { 20, 15 }));
        QCOMPARE(doc.GetPuzzle().colors.size(), std::size_t { 6 });
        // One line for each of the 20 columns and 15 rows.
        QCOMPARE(doc.GetPuzzle().lines.size(), std::size_t { 35 });
        QVERIFY(AllCellsUndecided(doc.GetPuzzle()));
        // Showing the sample does not end the start-up state; openFile below checks that an
        // attempt to open a file does.
        QVERIFY(doc.IsFirstStart());
        // The sample is shown as an untitled document, so its own path does not become the target
        // of a later save.
        QVERIFY(doc.GetPathName().isEmpty());
        QCOMPARE(doc.WindowTitle(), QStringLiteral("無題 - Kelmora"));
        QVERIFY(prompts.texts.isEmpty());
        QCOMPARE(replaced.count(), 1);
    }

    void firstStartFallsBackQuietly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << QStringLiteral("none.kmr") << QByteArray();
        // An empty array made from "" is not null, so a file of length zero is written, unlike in
        // the row above.
        QTest::newRow("empty") << QStringLiteral("empty.kmr") << QByteArray("");
        QTest::newRow("truncated")
            << QStringLiteral("cut.kmr") << ReadBytes(QStringLiteral(KELMORA_SAMPLE)).left(100);
        QTest::newRow("only the end record") << QStringLiteral("end.kmr") << EndRecordOnly();
    }

    void firstStartFallsBackQuietly()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        const QString path = Path(file);
        if (!bytes.isNull())
            QVERIFY(WriteBytes(path, bytes));

        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        // Has to come before OpenNewDocument(), which reads the sample from this path.
        doc.SetStartupSample(path);
        QVERIFY(doc.OpenNewDocument());
        // The fallback grid has the 20 x 15 of the sample and not the proposed 25 x 25.
        QCOMPARE(doc.GetGridSize(), (Extent { 20, 15 }));
        QCOMPARE(doc.GetPuzzle().cells.size(), std::size_t { 300 });
        QVERIFY(AllCellsUndecided(doc.GetPuzzle()));
        QCOMPARE(doc.GetPuzzle().lines.size(), std::size_t { 35 });
        QVERIFY(NoClues(doc.GetPuzzle()));
        QCOMPARE(doc.GetPuzzle().colors, std::vector<ColorRef> { MakeColorRef(0, 0, 0) });
        QVERIFY(doc.IsFirstStart());
        // The same kind of damage that openFile expects to be reported stays silent here, as the
        // user has not asked for a file.
        QVERIFY(prompts.texts.isEmpty());
    }

    void newDocumentHasTheProposedSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("10 x 7") << 10 << 7;
        QTest::newRow("1 x 1") << 1 << 1;
        QTest::newRow("25 x 40") << 25 << 40;
    }

    void newDocumentHasTheProposedSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        // Starts from a puzzle with clues, decided cells and a second colour, so anything carried
        // over into the new one is noticed.
        doc.SetPuzzle(SmallPicture());
        // Without this the document would still be in its start-up state, and New would show the
        // sample instead of the proposed size.
        doc.SetFirstStart(false);
        doc.SetNewSize({ width, height });
        QVERIFY(doc.OpenNewDocument());
        QCOMPARE(doc.GetGridSize(), (Extent { width, height }));
        QCOMPARE(doc.GetPuzzle().cells.size(), static_cast<std::size_t>(width * height));
        QVERIFY(AllCellsUndecided(doc.GetPuzzle()));
        QCOMPARE(doc.GetPuzzle().lines.size(), static_cast<std::size_t>(width + height));
        QVERIFY(NoClues(doc.GetPuzzle()));
        QCOMPARE(doc.GetPuzzle().colors, std::vector<ColorRef> { MakeColorRef(0, 0, 0) });
        // Even without clues the clue area is one cell deep on each side, so a 10 x 7 grid takes
        // up 11 x 8 in all.
        QCOMPARE(doc.GetClueExtent(), (Extent { 1, 1 }));
        QCOMPARE(doc.GetTotalExtent(), (Extent { width + 1, height + 1 }));
        // The proposal is kept for the next New.
        QCOMPARE(doc.NewSize().cx, width);
        QCOMPARE(doc.NewSize().cy, height);
    }

    void openFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // null: no file is written
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("message"); // %1: the path
        // "file", or "kept": the puzzle stays (a failed open keeps what was on screen).
        QTest::addColumn<QString>("result");

        const QByteArray picture = BytesOf(SmallPicture());
        QTest::newRow("puzzle") << QStringLiteral("p.kmr") << picture << true << QString()
                                << QStringLiteral("file");
        QTest::newRow("test puzzle")
            << QStringLiteral("acorn.kmr") << ReadBytes(SharedPuzzle("acorn.kmr")) << true
            << QString() << QStringLiteral("file");
        // An empty file counts as opened: the document takes its path and title, but the puzzle
        // shown before stays.
        QTest::newRow("empty file") << QStringLiteral("e.kmr") << QByteArray("") << true
                                    << QString() << QStringLiteral("kept");
        QTest::newRow("ends inside a record")
            << QStringLiteral("cut.kmr") << picture.left(picture.size() - 3) << false
            << QStringLiteral("予期しないﾌｧｲﾙ形式です。") << QStringLiteral("kept");
        // The length is given because the second byte is zero and would otherwise end the string
        // after one byte.
        QTest::newRow("ends inside the first header")
            << QStringLiteral("short.kmr") << QByteArray("\x65\x00\x10", 3) << false
            << QStringLiteral("予期しないﾌｧｲﾙ形式です。") << QStringLiteral("kept");
        // The data can be read but yields no puzzle, hence another message than for the cut-off
        // files above.
        QTest::newRow("no grid record")
            << QStringLiteral("end.kmr") << EndRecordOnly() << false
            << QStringLiteral("ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。") << QStringLiteral("kept");
        QTest::newRow("missing") << QStringLiteral("missing.kmr") << QByteArray() << false
                                 << QStringLiteral(
                                        "%1 を開けませんでした。\nﾌｧｲﾙが見つかりません。")
                                 << QStringLiteral("kept");
        // The bytes are null so that no file is written; openFile creates a folder under this name
        // instead.
        QTest::newRow("folder") << QStringLiteral("folder.kmr") << QByteArray() << false
                                << QStringLiteral(
                                       "%1 を開けませんでした。\nﾌｫﾙﾀﾞが指定されています。")
                                << QStringLiteral("kept");
    }

    void openFile()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opened);
        QFETCH(QString, message);
        QFETCH(QString, result);
        const QString path = Path(file);
        if (!bytes.isNull())
            QVERIFY(WriteBytes(path, bytes));
        if (file == QStringLiteral("folder.kmr"))
            QVERIFY(QDir(m_dir->path()).mkpath(file));

        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        // Loads the sample first, so that a "kept" row has a puzzle to compare with.
        QVERIFY(doc.OpenNewDocument());
        const Puzzle before = doc.GetPuzzle();
        // A puzzle made anew would measure 12 x 9, so it could not be taken for the 20 x 15 one
        // that has to stay.
        doc.SetNewSize({ 12, 9 });
        // Both spies are created after OpenNewDocument(), so the signal it sends is not counted.
        QSignalSpy replaced(&doc, &CDocumentBase::DocumentReplaced);
        QSignalSpy recent(&doc, &CDocumentBase::PathAddedToRecent);

        QCOMPARE(doc.OpenDocumentFile(path), opened);
        // Any attempt ends the start-up state.
        QVERIFY(!doc.IsFirstStart());
        QVERIFY(!doc.IsModified());
        // The path is put in only where the text has a %1, since Qt prints a warning when arg()
        // finds no place marker.
        if (message.isEmpty())
            QVERIFY(prompts.texts.isEmpty());
        else
            QCOMPARE(prompts.texts,
                QStringList {
                    message.contains(QStringLiteral("%1")) ? message.arg(path) : message });

        if (result == QStringLiteral("file")) {
            QCOMPARE(doc.GetPuzzle(), PuzzleOfFile(path));
        } else {
            QCOMPARE(doc.GetPuzzle(), before);
        }

        if (opened) {
            QCOMPARE(doc.GetPathName(), QFileInfo(path).absoluteFilePath());
            QCOMPARE(doc.WindowTitle(), file + QStringLiteral(" - Kelmora"));
            QCOMPARE(recent.count(), 1);
        } else {
            // A failed open must not leave its path behind: a later save would then go to the file
            // that could not be read.
            QVERIFY(doc.GetPathName().isEmpty());
            QCOMPARE(doc.WindowTitle(), QStringLiteral("無題 - Kelmora"));
            QCOMPARE(recent.count(), 0);
        }
        // Views start afresh whenever the document was replaced.
        QCOMPARE(replaced.count(), opened ? 1 : 0);
    }

    void savePromptBeforeReplacing_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("proceeds");
        QTest::addColumn<bool>("saved");
        // The last two columns are separate because No goes on without writing, while Cancel
        // neither writes nor opens.
        QTest::newRow("named, yes") << true << IDYES << true << true;
        QTest::newRow("named, no") << true << IDNO << true << false;
        QTest::newRow("named, cancel") << true << IDCANCEL << false << false;
        QTest::newRow("untitled, yes") << false << IDYES << true << true;
        QTest::newRow("untitled, cancel") << false << IDCANCEL << false << false;
    }

    void savePromptBeforeReplacing()
    {
        QFETCH(bool, named);
        QFETCH(int, answer);
        QFETCH(bool, proceeds);
        QFETCH(bool, saved);
        const QString own = Path(QStringLiteral("own.kmr"));
        // Has no extension on purpose; the document is expected to write asked.kmr.
        const QString asked = Path(QStringLiteral("asked"));
        const QString other = Path(QStringLiteral("other.kmr"));
        QVERIFY(WriteBytes(other, BytesOf(SmallPicture())));

        PromptRecorder prompts;
        prompts.fileAnswer = asked;
        CKelmoraDoc doc(prompts);
        doc.SetFirstStart(false);
        QVERIFY(doc.OpenNewDocument());
        // Gives the document its path and puts a first version on disk, which onDisk records for
        // the rows that must not write.
        if (named)
            QVERIFY(doc.DoSave(own));
        const QByteArray onDisk = ReadBytes(own);
        {
            Puzzle p = doc.GetPuzzle();
            p.SetCell(0, 0, 0);
            doc.SetPuzzle(p);
        }
        // The modified flag is what makes the document ask before it is replaced.
        doc.SetModifiedFlag();
        const Puzzle edited = doc.GetPuzzle();

        prompts.answers = { answer };
        const auto outcome = doc.TryOpenDocumentFile(other);
        // The question names a saved document by its full path and an untitled one by its title.
        const QString name = named ? own : QStringLiteral("無題");
        QCOMPARE(prompts.texts, QStringList { name + QStringLiteral(" への変更を保存しますか？") });
        QCOMPARE(prompts.kinds.front(), MessageBoxKind::YesNoCancel);
        QCOMPARE(outcome,
            proceeds ? CDocumentBase::OpenOutcome::Opened : CDocumentBase::OpenOutcome::Cancelled);

        const QString savedTo = named ? own : asked + QStringLiteral(".kmr");
        // Yes must write the edited puzzle; otherwise a named file keeps its bytes and an untitled
        // document creates no file.
        if (saved)
            QCOMPARE(PuzzleOfFile(savedTo), edited);
        else if (named)
            QCOMPARE(ReadBytes(own), onDisk);
        else
            QVERIFY(!QFileInfo::exists(savedTo));
        // An untitled document asks for a name, proposing its title.
        QCOMPARE(prompts.proposals,
            !named && saved ? QStringList { QStringLiteral("無題.kmr") } : QStringList {});

        // After Yes the document holds the other file, not the one just saved. After Cancel the
        // edit and its flag are both still there.
        if (proceeds) {
            QCOMPARE(doc.GetPuzzle(), SmallPicture());
            QVERIFY(!doc.IsModified());
        } else {
            QCOMPARE(doc.GetPuzzle(), edited);
            QVERIFY(doc.IsModified());
        }
    }

    void saveWritesTheStream()
    {
        const QString path = Path(QStringLiteral("saved.kmr"));
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        doc.SetPuzzle(SmallPicture());
        doc.SetModifiedFlag();
        QSignalSpy recent(&doc, &CDocumentBase::PathAddedToRecent);

        QVERIFY(doc.DoSave(path));
        // The file must match the output of StorePuzzle byte for byte, with nothing added before
        // or after it.
        QCOMPARE(ReadBytes(path), BytesOf(SmallPicture()));
        QVERIFY(!doc.IsModified());
        QCOMPARE(doc.WindowTitle(), QStringLiteral("saved.kmr - Kelmora"));
        QCOMPARE(recent.count(), 1);
        QVERIFY(prompts.texts.isEmpty());

        // Save again goes to the same file without asking.
        prompts.fileAnswer = QString();
        {
            Puzzle p = doc.GetPuzzle();
            p.SetCell(2, 1, 0);
            doc.SetPuzzle(p);
        }
        doc.SetModifiedFlag();
        // With the empty fileAnswer a question for a name would count as cancelled and the save
        // would fail, so success already shows that the known path was used.
        QVERIFY(doc.DoFileSave());
        QVERIFY(prompts.saves.isEmpty());
        QCOMPARE(PuzzleOfFile(path), doc.GetPuzzle());
    }

    void saveAsksForANameWhenNeeded_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("fileRemoved");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        // An empty answer stands for a cancelled file dialog.
        QTest::newRow("untitled, cancelled") << false << false << QString() << false;
        QTest::newRow("untitled, typed without extension")
            << false << false << QStringLiteral("typed") << true;
        // The document has a path, but its file is gone. It asks again instead of silently writing
        // the file anew, and proposes the old path.
        QTest::newRow("file removed meanwhile")
            << true << true << QStringLiteral("again.kmr") << true;
    }

    void saveAsksForANameWhenNeeded()
    {
        QFETCH(bool, named);
        QFETCH(bool, fileRemoved);
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        const QString own = Path(QStringLiteral("gone.kmr"));
        // The empty answer bypasses Path(), which would turn it into the path of the folder and so
        // no longer into a cancelled dialog.
        const QString answerPath = answer.isEmpty() ? QString() : Path(answer);
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        doc.SetPuzzle(SmallPicture());
        if (named)
            QVERIFY(doc.DoSave(own));
        if (fileRemoved)
            QVERIFY(QFile::remove(own));
        doc.SetModifiedFlag();

        prompts.fileAnswer = answerPath;
        QCOMPARE(doc.DoFileSave(), saved);
        // Exactly one file name was asked for, and for saving rather than opening.
        QCOMPARE(prompts.saves, QList<bool> { true });
        QCOMPARE(prompts.proposals.constFirst(),
            named ? QFileInfo(own).absoluteFilePath() : QStringLiteral("無題.kmr"));
        if (saved) {
            // The extension is added only where it is lacking: "typed" becomes typed.kmr and
            // again.kmr stays as it is.
            const QString written = answerPath.endsWith(QStringLiteral(".kmr"))
                ? answerPath
                : answerPath + QStringLiteral(".kmr");
            QCOMPARE(PuzzleOfFile(written), SmallPicture());
            QCOMPARE(doc.GetPathName(), written);
            QVERIFY(!doc.IsModified());
        } else {
            QVERIFY(doc.IsModified());
            // Holds because the one row that does not save is untitled; cancelling must not give
            // the document a name.
            QVERIFY(doc.GetPathName().isEmpty());
        }
        QVERIFY(prompts.texts.isEmpty());
    }

    void saveFailureIsReported_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder")
            << QStringLiteral("no/such/folder/x.kmr") << kMissingFolderReason;
        QTest::newRow("folder") << QStringLiteral("adir")
                                << QStringLiteral("ﾌｫﾙﾀﾞが指定されています。");
    }

    void saveFailureIsReported()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        // Created for both rows, though only the "folder" row saves to it.
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("adir")));
        const QString path = Path(target);
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        doc.SetPuzzle(SmallPicture());
        doc.SetModifiedFlag();

        QVERIFY(!doc.DoSave(path));
        // The form of arg() with two arguments fills both markers in one pass, so a percent sign
        // followed by a digit in the path would not be taken for a marker.
        QCOMPARE(prompts.texts,
            QStringList { QStringLiteral("%1 に保存できませんでした。\n%2").arg(path, reason) });
        // The document stays as it was before the attempt: still modified, still untitled and with
        // the same puzzle, so the user can save it elsewhere.
        QVERIFY(doc.IsModified());
        QVERIFY(doc.GetPathName().isEmpty());
        QCOMPARE(doc.GetPuzzle(), SmallPicture());
    }

    void failedSaveLeavesTheFileOnDisk()
    {
        // A name so long that no temporary file fits beside it: the save fails before the
        // target is touched.
        const QString path = Path(QString(250, QLatin1Char('n')) + QStringLiteral(".kmr"));
        const QByteArray before = BytesOf(SmallPicture());
        // The name has 250 + 4 = 254 characters, one below the usual limit of 255, so the file
        // itself can be created while a longer temporary name beside it cannot.
        QVERIFY(WriteBytes(path, before));
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        doc.SetFirstStart(false);
        // The new document differs from the 3 x 2 puzzle on disk, so even a partial write would
        // show in the comparison of the bytes.
        QVERIFY(doc.OpenNewDocument());
        doc.SetModifiedFlag();

        QVERIFY(!doc.DoSave(path));
        QCOMPARE(prompts.texts.size(), 1);
        // Only the start of the message is compared; the reason after it is left open.
        QVERIFY(prompts.texts.constFirst().startsWith(
            path + QStringLiteral(" に保存できませんでした。\n")));
        QCOMPARE(ReadBytes(path), before);
        QVERIFY(doc.IsModified());
    }

    void fileDialogs_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("open") << false << QStringLiteral("there.kmr")
                              << QStringLiteral("there.kmr");
        QTest::newRow("save adds the extension")
            << true << QStringLiteral("typed") << QStringLiteral("typed.kmr");
    }

    void fileDialogs()
    {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        // The "open" row needs a file that exists, as the dialog does not accept a missing one.
        QVERIFY(WriteBytes(Path(QStringLiteral("there.kmr")), BytesOf(SmallPicture())));
        QStringList filters;
        QString suffix;
        // FileName() below blocks until its dialog is closed, so the timer has to be set
        // beforehand. It fires inside the dialog's own event loop, notes the settings there and
        // then closes the dialog.
        QTimer::singleShot(0, [&] {
            auto *pDialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!pDialog)
                return;
            filters = pDialog->nameFilters();
            suffix = pDialog->defaultSuffix();
            pDialog->setDirectory(m_dir->path());
            pDialog->selectFile(Path(typed));
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The
            // function is virtual, so the file dialog's own version still runs, with its checks
            // and the added suffix.
            static_cast<QDialog *>(pDialog)->accept();
        });
        CQtUserPrompts dialogs;
        const QString chosen = dialogs.FileName(nullptr, save, QStringLiteral("無題.kmr"));
        const QString ownFiles = QStringLiteral("Kelmor ﾌｧｲﾙ (*.kmr)");
        if (save) {
            QCOMPARE(filters, QStringList { ownFiles });
        } else {
            // Every readable format: all of them together, the program's own, then the others.
            QVERIFY(filters.size() > 2);
            QVERIFY(filters[0].startsWith(QStringLiteral("開けるすべての形式 (*.kmr ")));
            for (const char *pattern : { "*.xml", "*.non", "*.g", "*.png" })
                QVERIFY(filters[0].contains(QString::fromLatin1(pattern)));
            QCOMPARE(filters[1], ownFiles);
            // Exactly two filters mention the program's own extension, the combined one and its
            // own; among the other formats it must not turn up again.
            QCOMPARE(filters.filter(QStringLiteral("*.kmr")).size(), 2);
        }
        // Only the save dialog has a default suffix, which turns "typed" into typed.kmr; when
        // opening, the name is taken as it was entered.
        QCOMPARE(suffix, save ? QStringLiteral("kmr") : QString());
        QCOMPARE(chosen, Path(result));
    }

private:
    QString Path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
