// Import and export of other formats: the File menu's commands, what an import does to the
// document and what it leaves alone, the choice within a set, and the files an export writes.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <memory>

#include "app/kelmora_app.h"
#include "app/main_frame.h"
#include "document/kelmora_doc.h"
#include "document/puzzle_export.h"
#include "document/puzzle_import.h"
#include "exchange/imaging_api.h"
#include "exchange/print_layout.h"
#include "model/puzzle_change.h"
#include "shell_fixtures.h"
#include "ui/app_settings.h"
#include "ui/command_ids.h"
#include "ui/ui_language.h"

Q_DECLARE_METATYPE(Puzzle)

namespace {

constexpr ColorRef kRed = MakeColorRef(255, 0, 0);
constexpr ColorRef kBlue = MakeColorRef(0, 0, 255);

// The one puzzle every fixture below describes:
//   R R .
//   . B B
Puzzle ExpectedClues()
{
    Puzzle p;
    MakeEmptyPuzzle(p, 3, 2);
    p.colors = { kRed, kBlue };
    p.lines = {
        { Clue { 1, 0 } },
        { Clue { 1, 0 }, Clue { 1, 1 } },
        { Clue { 1, 1 } },
        { Clue { 2, 0 } },
        { Clue { 2, 1 } },
    };
    return p;
}

// The clues as a file with credits brings them: its title, if any, and its colours' names.
Puzzle ExpectedCredited(const std::string &title)
{
    Puzzle p = ExpectedClues();
    p.metadata.title = title;
    p.metadata.colorNames = { "red", "blue" };
    return p;
}

Puzzle ExpectedPicture()
{
    Puzzle p = ExpectedClues();
    const int codes[2][3] = { { 0, 0, CELL_BLANK }, { CELL_BLANK, 1, 1 } };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            p.SetCell(x, y, codes[y][x]);
    }
    return p;
}

const char kXml[] = R"(<?xml version="1.0"?>
<puzzleset>
<puzzle type="grid" defaultcolor="red">
<title>Two colours</title>
<color name="white" char=".">FFFFFF</color>
<color name="red" char="r">FF0000</color>
<color name="blue" char="b">0000FF</color>
<clues type="columns">
<line><count>1</count></line>
<line><count>1</count><count color="blue">1</count></line>
<line><count color="blue">1</count></line>
</clues>
<clues type="rows">
<line><count>2</count></line>
<line><count color="blue">2</count></line>
</clues>
</puzzle>
</puzzleset>
)";

const char kNon[] = "width 3\nheight 2\ncolor a #FF0000\ncolor b #0000FF\n\n"
                    "rows\n2a\n2b\n\ncolumns\n1a\n1a,1b\n1b\n";

const char kOlsak[] = "Two colours\n\n#d\n   0:.  #FFFFFF  blank\n   a:a  #FF0000  red\n"
                      "   b:b  #0000FF  blue\n: rows\n2a\n2b\n: columns\n1a\n1a 1b\n1b\n: end\n";

QByteArray PngOf(const Puzzle &p)
{
    QImage image(p.width, p.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int code = p.Cell(x, y);
            if (code >= 0) {
                const ColorRef c = p.colors[static_cast<std::size_t>(code)];
                image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Three one-row puzzles, "First" 1 x 1, "Second" 2 x 1 and "Third" 3 x 1.
QByteArray ThreePuzzleSet()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<puzzleset>\n";
    const char *titles[] = { "First", "Second", "Third" };
    for (int width = 1; width <= 3; ++width) {
        xml += "<puzzle type=\"grid\"><title>" + QByteArray(titles[width - 1]) + "</title>\n";
        xml += "<clues type=\"columns\">"
            + QByteArray("<line><count>1</count></line>").repeated(width) + "</clues>\n";
        xml += "<clues type=\"rows\"><line><count>" + QByteArray::number(width)
            + "</count></line></clues>\n</puzzle>\n";
    }
    return xml + "</puzzleset>\n";
}

// One step of the history that marks the document modified.
void EditOneCell(CKelmoraDoc &doc)
{
    const std::int16_t before = doc.GetPuzzle().cells[0];
    PuzzleChange change;
    change.cells = { CellChange { 0, before,
        static_cast<std::int16_t>(before == CELL_BLANK ? CELL_UNDECIDED : CELL_BLANK) } };
    doc.ApplyEdit(change, QStringLiteral("edit"));
}

// A new document saved at `path` and changed by one step after: it has a file and is modified.
// False when it could not be opened or saved.
bool OpenSavedAndEdited(CKelmoraDoc &doc, const QString &path)
{
    if (!doc.OpenNewDocument() || !doc.DoSave(path))
        return false;
    EditOneCell(doc);
    return true;
}

} // namespace

class ImportExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { StartWithCleanSettings(m_dir); }

    void importedFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("filter");
        QTest::addColumn<Puzzle>("expected");
        QTest::newRow("webpbn XML")
            << "two.xml" << QByteArray(kXml) << 1 << ExpectedCredited("Two colours");
        QTest::newRow(".non") << "two.non" << QByteArray(kNon) << 2 << ExpectedClues();
        QTest::newRow("Olsak .g") << "two.g" << QByteArray(kOlsak) << 3 << ExpectedCredited({});
        QTest::newRow("PNG") << "two.png" << PngOf(ExpectedPicture()) << 4 << ExpectedPicture();
        QTest::newRow(".non under the filter of all")
            << "two.non" << QByteArray(kNon) << 0 << ExpectedClues();
    }

    // The File menu's command, through the dialog, into a saved document: the puzzle of the
    // file replaces it, untitled and modified, with an empty history.
    void importedFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, filter);
        QFETCH(Puzzle, expected);
        const QString path = m_dir->filePath(name);
        QVERIFY(WriteBytes(path, bytes));

        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QVERIFY(app.InitInstance({}));
        CKelmoraDoc &doc = *app.Document();
        QVERIFY(doc.DoSave(m_dir->filePath(QStringLiteral("before.kmr"))));
        prompts.filterPath = path;
        prompts.filterIndex = filter;
        QVERIFY(app.MainFrame()->CommandTable().Execute(ID_FILE_IMPORT));

        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(!prompts.requests[0].bSave);
        QCOMPARE(prompts.requests[0].filters,
            (QStringList { "インポートできるすべての形式 (*.xml *.pbn *.non *.g *.png *.gif *.bmp "
                           "*.jpg *.jpeg)",
                "webpbn XML (*.xml *.pbn)", ".non (*.non)", "Olsak .g (*.g)", "PNG (*.png)",
                "GIF (*.gif)", "BMP (*.bmp)", "JPEG (*.jpg *.jpeg)" }));
        QCOMPARE(doc.GetPuzzle(), expected);
        QVERIFY(doc.GetPathName().isEmpty());
        QCOMPARE(doc.GetTitle(), QStringLiteral("無題"));
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.UndoStack().count(), 0);
        QVERIFY(prompts.texts.isEmpty());

        // Undoing back to the start of the fresh history still leaves the import unsaved.
        EditOneCell(doc);
        doc.UndoStack().undo();
        QVERIFY(doc.IsModified());
    }

    void damagedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("XML cut short") << "cut.xml" << QByteArray(kXml).left(200);
        QTest::newRow("XML clue longer than its row")
            << "long.xml" << QByteArray(kXml).replace("<count>2</count>", "<count>5</count>");
        QTest::newRow(".non without its size") << "nosize.non" << QByteArray(kNon).mid(17);
        QTest::newRow(".g without columns")
            << "rows.g" << QByteArray(kOlsak).left(QByteArray(kOlsak).indexOf(": columns"));
        QTest::newRow("PNG of text") << "text.png" << QByteArray("not a picture");
        QTest::newRow("missing file") << "missing.non" << QByteArray();
        QTest::newRow("unknown extension") << "two.txt" << QByteArray(kNon);
    }

    void damagedFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = m_dir->filePath(name);
        if (!bytes.isNull())
            QVERIFY(WriteBytes(path, bytes));

        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        const QString saved = m_dir->filePath(QStringLiteral("mine.kmr"));
        QVERIFY(OpenSavedAndEdited(doc, saved));
        const Puzzle before = doc.GetPuzzle();

        QCOMPARE(ImportPuzzleFile(doc, path), ImportOutcome::Failed);
        QCOMPARE(doc.GetPuzzle(), before);
        QCOMPARE(doc.GetPathName(), saved);
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.UndoStack().count(), 1);
        QCOMPARE(doc.UndoStack().index(), 1);
        // One message, the failure: the save question is never reached.
        QCOMPARE(prompts.texts.size(), 1);
        const QString prefix = QDir::toNativeSeparators(path) + " をインポートできませんでした。\n";
        QVERIFY2(prompts.texts[0].startsWith(prefix), qPrintable(prompts.texts[0]));
        QVERIFY(prompts.texts[0].size() > prefix.size());
        QCOMPARE(prompts.kinds.front(), MessageBoxKind::Ok);
    }

    // The reader's message in the window's language, with the format and the line it names.
    void damagedFileIsExplainedInJapanese_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow(".non clues longer than the row")
            << "long.non" << QByteArray("width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n")
            << ".non、4 行目: 上から 1 行目: 数字には 3 マス要りますが、行は 2 マスです";
        QTest::newRow("XML count of a colour never declared")
            << "colour.xml"
            << QByteArray(kXml).replace("<count color=\"blue\">2", "<count color=\"pink\">2")
            << "webpbn XML、15 行 7 桁目: 色の名前「pink」を知りません";
        // Qt's own reason follows in Qt's translation.
        QTest::newRow("PNG of text")
            << "text.png" << QByteArray("not a picture") << "PNG: 読み込めない画像です (";
    }

    void damagedFileIsExplainedInJapanese()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = m_dir->filePath(name);
        QVERIFY(WriteBytes(path, bytes));
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenNewDocument());
        QCOMPARE(ImportPuzzleFile(doc, path), ImportOutcome::Failed);
        QCOMPARE(prompts.texts.size(), 1);
        const QString expected
            = QDir::toNativeSeparators(path) + " をインポートできませんでした。\n" + reason;
        QVERIFY2(prompts.texts[0].startsWith(expected), qPrintable(prompts.texts[0]));
        QVERIFY(reason.endsWith('(') || prompts.texts[0] == expected);
    }

    void saveQuestionDecides_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("imported");
        QTest::newRow("cancel") << IDCANCEL << false;
        QTest::newRow("no") << IDNO << true;
    }

    void saveQuestionDecides()
    {
        QFETCH(int, answer);
        QFETCH(bool, imported);
        const QString path = m_dir->filePath(QStringLiteral("two.g"));
        QVERIFY(WriteBytes(path, kOlsak));
        PromptRecorder prompts;
        prompts.answers = { answer };
        CKelmoraDoc doc(prompts);
        const QString saved = m_dir->filePath(QStringLiteral("mine.kmr"));
        QVERIFY(OpenSavedAndEdited(doc, saved));
        const Puzzle before = doc.GetPuzzle();

        QCOMPARE(ImportPuzzleFile(doc, path),
            imported ? ImportOutcome::Imported : ImportOutcome::Cancelled);
        QCOMPARE(prompts.texts,
            QStringList { QDir::toNativeSeparators(saved) + " への変更を保存しますか？" });
        QCOMPARE(doc.GetPuzzle(), imported ? ExpectedCredited({}) : before);
        QCOMPARE(doc.GetPathName(), imported ? QString() : saved);
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.UndoStack().count(), imported ? 0 : 1);
        QCOMPARE(ReadBytes(saved).isEmpty(), false);
        QCOMPARE(PuzzleOfFile(saved) == before, false);
    }

    void puzzleOfASet_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("width");
        QTest::newRow("second") << 1 << 2;
        QTest::newRow("cancel") << -1 << 0;
    }

    void puzzleOfASet()
    {
        QFETCH(int, answer);
        QFETCH(int, width);
        const QString path = m_dir->filePath(QStringLiteral("three.xml"));
        QVERIFY(WriteBytes(path, ThreePuzzleSet()));
        PromptRecorder prompts;
        prompts.answers = { IDNO };
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenNewDocument());
        EditOneCell(doc);
        const Puzzle before = doc.GetPuzzle();
        prompts.choiceAnswer = answer;

        QCOMPARE(ImportPuzzleFile(doc, path),
            width ? ImportOutcome::Imported : ImportOutcome::Cancelled);
        QCOMPARE(prompts.lists, (QList<QStringList> { { "1: First", "2: Second", "3: Third" } }));
        if (width == 0) {
            // Cancelled before the save question: nothing asked, nothing changed.
            QVERIFY(prompts.texts.isEmpty());
            QCOMPARE(doc.GetPuzzle(), before);
            QCOMPARE(doc.UndoStack().count(), 1);
            return;
        }
        QCOMPARE(prompts.texts.size(), 1);
        QCOMPARE(doc.GetGridSize(), (Extent { width, 1 }));
        QCOMPARE(doc.GetPuzzle().LineClues(false, 0), (ClueLine { Clue { width, 0 } }));
        QVERIFY(AllCellsUndecided(doc.GetPuzzle()));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<Puzzle>("expected");
        // The text formats carry the file's name as the title; unnamed colours come back
        // unnamed, whatever name a format had to write for them.
        Puzzle titled = ExpectedClues();
        titled.metadata.title = "mine";
        QTest::newRow("webpbn XML") << 0 << "out.xml"
                                    << "out.xml" << titled;
        QTest::newRow(".non, extension added") << 1 << "out"
                                               << "out.non" << titled;
        QTest::newRow("Olsak .g") << 2 << "out.g"
                                  << "out.g" << titled;
        QTest::newRow("PNG picture") << 5 << "out.png"
                                     << "out.png" << ExpectedPicture();
    }

    // A solved puzzle written and read back: the text formats keep its clues (a puzzle to
    // solve again), the picture keeps its cells and gives the same clues.
    void roundTrip()
    {
        QFETCH(int, filter);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(Puzzle, expected);
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenNewDocument());
        doc.SetPuzzle(ExpectedPicture());
        const QString saved = m_dir->filePath(QStringLiteral("mine.kmr"));
        QVERIFY(doc.DoSave(saved));

        prompts.filterPath = m_dir->filePath(name);
        prompts.filterIndex = filter;
        QVERIFY(RunExportCommand(doc));
        QCOMPARE(prompts.requests.size(), 1);
        QVERIFY(prompts.requests[0].bSave);
        QCOMPARE(prompts.requests[0].proposedName, QStringLiteral("mine"));
        QCOMPARE(prompts.requests[0].filters,
            (QStringList { "webpbn XML (*.xml *.pbn)", ".non (*.non)", "Olsak .g (*.g)",
                "SVG (*.svg)", "PNG (*.png)", "PNG 絵だけ (*.png)", "PDF (*.pdf)",
                "SVG 解答 (*.svg)", "PNG 解答 (*.png)", "PDF 解答ページ付き (*.pdf)",
                "Web ページ (*.html)" }));
        QVERIFY(!doc.IsModified());
        QCOMPARE(doc.GetPathName(), saved);
        QVERIFY(prompts.texts.isEmpty());

        QCOMPARE(ImportPuzzleFile(doc, m_dir->filePath(written)), ImportOutcome::Imported);
        QCOMPARE(doc.GetPuzzle(), expected);
        QVERIFY(prompts.texts.isEmpty());
    }

    void drawnExports_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<QSize>("size"); // of an image
        const PrintLayout printed = LayoutPrintedPuzzle(ExpectedPicture(), 24);
        QTest::newRow("SVG") << 3 << "out.svg" << QByteArray("<?xml") << QSize();
        QTest::newRow("PNG as printed")
            << 4 << "out.png" << QByteArray("\x89PNG")
            << QSize(int(printed.width + 1.5), int(printed.height + 1.5));
        QTest::newRow("PNG picture") << 5 << "pic.png" << QByteArray("\x89PNG") << QSize(3, 2);
        QTest::newRow("PDF") << 6 << "out.pdf" << QByteArray("%PDF-") << QSize();
    }

    void drawnExports()
    {
        QFETCH(int, filter);
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        QFETCH(QSize, size);
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenNewDocument());
        doc.SetPuzzle(ExpectedPicture());
        const QString path = m_dir->filePath(name);
        prompts.filterPath = path;
        prompts.filterIndex = filter;
        QVERIFY(RunExportCommand(doc));

        const QByteArray bytes = ReadBytes(path);
        QVERIFY(bytes.startsWith(magic));
        if (magic == "<?xml")
            QVERIFY(bytes.trimmed().endsWith("</svg>"));
        if (magic == "%PDF-")
            QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        if (size.isValid()) {
            const QImage image = QImage::fromData(bytes, "PNG");
            QCOMPARE(image.size(), size);
        }
        QVERIFY(!doc.IsModified());
        QVERIFY(doc.GetPathName().isEmpty());
        QVERIFY(prompts.texts.isEmpty());
    }

    // The answer-sheet filters write what `convert --solution` does: the solved sheet instead
    // of the puzzle in SVG and PNG, a second page in PDF. The document keeps its open cells.
    void answerSheetExports_data()
    {
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("name");
        QTest::newRow("SVG") << 3 << 7 << "out.svg";
        QTest::newRow("PNG") << 4 << 8 << "out.png";
        QTest::newRow("PDF") << 6 << 9 << "out.pdf";
    }
    void answerSheetExports()
    {
        QFETCH(int, plain);
        QFETCH(int, answer);
        QFETCH(QString, name);
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenNewDocument());
        doc.SetPuzzle(ExpectedClues());
        QByteArray written[2];
        for (int k : { 0, 1 }) {
            prompts.filterPath = m_dir->filePath(QString::number(k) + name);
            prompts.filterIndex = k ? answer : plain;
            QVERIFY(RunExportCommand(doc));
            written[k] = ReadBytes(prompts.filterPath);
        }
        QVERIFY(prompts.texts.isEmpty());
        QCOMPARE(doc.GetPuzzle(), ExpectedClues());
        if (name.endsWith(".pdf")) {
            const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
            QCOMPARE(QString::fromLatin1(written[0]).count(page), 1);
            QCOMPARE(QString::fromLatin1(written[1]).count(page), 2);
        } else if (name.endsWith(".png")) {
            const QImage puzzle = QImage::fromData(written[0], "PNG");
            const QImage sheet = QImage::fromData(written[1], "PNG");
            // The answer sheet is the same sheet with its label under the title: never
            // smaller.
            QVERIFY(sheet.width() >= puzzle.width());
            QVERIFY(sheet.height() > puzzle.height());
        } else {
            // Blue is only in the clues of the puzzle; the answer fills two grid cells with it.
            QVERIFY(written[1].count("#0000FF") > written[0].count("#0000FF"));
        }
    }

    void answerSheetOfAnAmbiguousPuzzleIsRefused()
    {
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenNewDocument());
        Puzzle two;
        MakeEmptyPuzzle(two, 2, 2);
        two.colors = { kRed };
        two.lines = std::vector<ClueLine>(4, ClueLine { Clue { 1, 0 } });
        doc.SetPuzzle(two);
        const QString path = m_dir->filePath(QStringLiteral("two.pdf"));
        QVERIFY(!ExportPuzzleFile(doc, path, ExportTarget { FileFormat::Pdf, false, true }));
        QCOMPARE(prompts.texts.size(), 1);
        QVERIFY2(
            prompts.texts[0].endsWith(QStringLiteral("解が複数あるので、解答用紙を作れません")),
            qPrintable(prompts.texts[0]));
        QVERIFY(!QFileInfo::exists(path));
    }

    // The web page filter writes a page in the window's language, and only for a puzzle with
    // one solution.
    void webPageExport_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("unique");
        QTest::addColumn<QString>("expected"); // in the page, or the end of the message
        QTest::newRow("Japanese") << false << true << "<html lang=\"ja\">";
        QTest::newRow("English") << true << true << "<html lang=\"en\">";
        QTest::newRow("two solutions")
            << false << false << "解が複数あるので、Web ページを作れません";
    }
    void webPageExport()
    {
        QFETCH(bool, english);
        QFETCH(bool, unique);
        QFETCH(QString, expected);
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenNewDocument());
        Puzzle two;
        MakeEmptyPuzzle(two, 2, 2);
        two.colors = { kRed };
        two.lines = std::vector<ClueLine>(4, ClueLine { Clue { 1, 0 } });
        doc.SetPuzzle(unique ? ExpectedClues() : two);
        prompts.filterPath = m_dir->filePath(QStringLiteral("page"));
        prompts.filterIndex = 10;
        QVERIFY(InstallUiLanguage(english ? UiLanguage::English : UiLanguage::Japanese));
        const bool written = RunExportCommand(doc);
        InstallUiLanguage(UiLanguage::Japanese);
        const QString path = prompts.filterPath + ".html";
        QCOMPARE(written, unique);
        if (unique) {
            QVERIFY(prompts.texts.isEmpty());
            QVERIFY(ReadBytes(path).contains(expected.toUtf8()));
        } else {
            QCOMPARE(prompts.texts.size(), 1);
            QVERIFY2(prompts.texts[0].endsWith(expected), qPrintable(prompts.texts[0]));
            QVERIFY(!QFileInfo::exists(path));
        }
    }

    void failedExportIsReported()
    {
        PromptRecorder prompts;
        CKelmoraDoc doc(prompts);
        QVERIFY(doc.OpenNewDocument());
        const QString saved = m_dir->filePath(QStringLiteral("mine.kmr"));
        QVERIFY(doc.DoSave(saved));
        const QString path = m_dir->filePath(QStringLiteral("no folder/out.xml"));
        QVERIFY(!ExportPuzzleFile(doc, path, ExportTarget { FileFormat::Xml }));
        QCOMPARE(prompts.texts.size(), 1);
        const QString prefix
            = QDir::toNativeSeparators(path) + " をエクスポートできませんでした。\n";
        QVERIFY2(prompts.texts[0].startsWith(prefix), qPrintable(prompts.texts[0]));
        QVERIFY(prompts.texts[0].size() > prefix.size());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!doc.IsModified());
        QCOMPARE(doc.GetPathName(), saved);
    }

    // A picture goes through the picture dialog: what it answers decides the puzzle, and
    // cancelling it changes nothing, not even by a save question.
    void pictureImportAsksForItsSettings_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("cancel") << false;
    }

    void pictureImportAsksForItsSettings()
    {
        QFETCH(bool, ok);
        const QString path = m_dir->filePath(QStringLiteral("two.png"));
        QVERIFY(WriteBytes(path, PngOf(ExpectedPicture())));
        PromptRecorder prompts;
        prompts.answers = { IDNO };
        prompts.pictureAnswer = [ok](ImageReadOptions &options) {
            options.width = 6;
            options.colors = 1;
            return ok;
        };
        CKelmoraDoc doc(prompts);
        const QString saved = m_dir->filePath(QStringLiteral("mine.kmr"));
        QVERIFY(OpenSavedAndEdited(doc, saved));
        const Puzzle before = doc.GetPuzzle();

        QCOMPARE(
            ImportPuzzleFile(doc, path), ok ? ImportOutcome::Imported : ImportOutcome::Cancelled);
        QCOMPARE(prompts.pictureOptions.size(), 1);
        QCOMPARE(prompts.pictureOptions[0].width, 0);
        QCOMPARE(prompts.texts.size(), ok ? 1 : 0); // the save question
        if (ok) {
            QCOMPARE(doc.GetPuzzle().width, 6);
            QCOMPARE(doc.GetPuzzle().height, 4);
            QCOMPARE(doc.GetPuzzle().colors.size(), std::size_t(1));
            QVERIFY(doc.GetPathName().isEmpty());
            QCOMPARE(doc.UndoStack().count(), 0);
        } else {
            QCOMPARE(doc.GetPuzzle(), before);
            QCOMPARE(doc.GetPathName(), saved);
            QCOMPARE(doc.UndoStack().count(), 1);
        }
        QVERIFY(doc.IsModified());
    }

    void droppedFileIsImported()
    {
        const QString path = m_dir->filePath(QStringLiteral("dropped.g"));
        QVERIFY(WriteBytes(path, kOlsak));
        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QVERIFY(app.InitInstance({}));
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.MainFrame(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.MainFrame(), &drop);
        QCOMPARE(app.Document()->GetPuzzle(), ExpectedCredited({}));
        QVERIFY(app.Document()->GetPathName().isEmpty());
        QVERIFY(app.Document()->IsModified());
        QVERIFY(prompts.texts.isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_MAIN(ImportExportTest)
#include "import_export_test.moc"
