// Printing: one page per job, the paper drawing, the preview's page setting, and the search for
// the answer page's solution, which the window waits for without freezing.
#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/main_frame.h"
#include "document/puzzle_export.h"
#include "exchange/answer_sheet.h"
#include "exchange/puzzle_exchange.h"
#include "imaging/imaging_entry.h"
#include "ui/command_ids.h"
#include "ui/printer_settings.h"
#include "ui/ui_language.h"
#include "view_fixture.h"

namespace {

int PdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    // Page objects, not the page tree ("/Type /Pages").
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// 3 x 2 grid, one clue per column and per row: L = T = 1. Cell (0, 0) has a colour between
// the palette levels, cell (1, 0) is blank, the rest undecided.
Puzzle BuildPaperPuzzle()
{
    Puzzle p;
    p = BuildPuzzle(3, 2, { { { 1, 0 } }, { { 2, 1 } }, { { 1, 0 } }, { { 1, 1 } }, { { 2, 0 } } },
        { MakeColorRef(0, 0, 0), MakeColorRef(100, 30, 200) });
    p.SetCell(0, 0, 1);
    p.SetCell(1, 0, CELL_BLANK);
    return p;
}

// The bounding box of every pixel that is not white.
QRect InkOf(const QImage &page)
{
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 250)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

qint64 DarkPixels(const QImage &page)
{
    qint64 count = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            count += qGray(page.pixel(x, y)) < 128;
    return count;
}

bool HavePoppler()
{
    for (const char *tool : { "pdfinfo", "pdftotext", "pdftoppm" })
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

// What one of poppler's tools prints.
QString Poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// n x n, titled and credited, a staircase to solve: column x is dark from row x down, so
// row y from column 0 to y. Every cell is undecided; lines alone solve it.
Puzzle Staircase(int n)
{
    std::vector<ClueLine> lines;
    for (int x = 0; x < n; ++x)
        lines.push_back({ { n - x, 0 } });
    for (int y = 0; y < n; ++y)
        lines.push_back({ { y + 1, 0 } });
    Puzzle p = BuildPuzzle(n, n, lines, { MakeColorRef(0, 0, 0) });
    p.metadata.title = "Staircase";
    p.metadata.author = "A. Maker";
    return p;
}

// Runs a function on the next modal dialog once it is shown, then closes it.
void OnNextModal(std::function<void(QWidget *)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            OnNextModal(action);
            return;
        }
        action(modal);
        modal->close();
    });
}

// A document in a main frame with its view, started on `puzzle`: with a frame the screen maps
// colours through its palette, and printing goes through the frame's printer settings.
struct FramedView
{
    PromptRecorder prompts;
    CKelmoraDoc doc { prompts };
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<CKelmoraView> view;

    explicit FramedView(Puzzle puzzle)
    {
        doc.SetFirstStart(false);
        doc.SetPuzzle(std::move(puzzle));
        frame = std::make_unique<CMainFrame>(&doc);
        view = std::make_unique<CKelmoraView>(&doc, frame.get());
        view->OnInitialUpdate();
    }

    // Sets the frame's printer to write PDF, and returns it.
    QPrinter &PrintToPdf()
    {
        QPrinter &printer = frame->PrinterSettings().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        return printer;
    }
};

// The commands that need the answer page's solution.
enum class AnswerCommand {
    Print,
    PrintDirect,
    PreviewOpening,
    PreviewSwitch,
    ExportPdf,
    ExportSvg,
    ExportWebPage
};
// Faase (80 x 95) takes the check far longer than the busy dialog's delay, the staircase a
// blink; two cells in a 2 x 2 grid have two solutions.
enum class AnswerPuzzle { Long, Quick, Ambiguous };

Puzzle AnswerTestPuzzle(AnswerPuzzle which)
{
    switch (which) {
    case AnswerPuzzle::Long:
        return ImportPuzzle(KELMORA_COLLECTION_DIR "/webpbn-survey/faase.xml", {}, LinkedImaging)
            .puzzle;
    case AnswerPuzzle::Quick:
        return Staircase(30);
    case AnswerPuzzle::Ambiguous:
        break;
    }
    return BuildPuzzle(
        2, 2, std::vector<ClueLine>(4, ClueLine { { 1, 0 } }), { MakeColorRef(0, 0, 0) });
}

// Watches, from the event loop a command runs, the modal dialogs it opens: accepts the print
// dialog; counts the turns of the loop while the answer's busy dialog shows and cancels it
// through its button after a few; in a print preview, switches the answer page on when asked,
// then counts the pages and closes it.
class ModalWatcher : public QObject
{
public:
    explicit ModalWatcher(bool switchAnswer)
        : m_bSwitchAnswer(switchAnswer)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::Look);
        m_timer.start(10);
    }

    int busyTurns = 0;
    QString busyLabel;
    int previewPages = 0;
    bool previewAnswerOn = false;

private:
    void Look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *print = qobject_cast<QPrintDialog *>(modal)) {
            print->accept();
        } else if (auto *busy = qobject_cast<QProgressDialog *>(modal)) {
            busyLabel = busy->labelText();
            if (++busyTurns == 3)
                busy->findChild<QPushButton *>()->click();
        } else if (auto *dialog = qobject_cast<QPrintPreviewDialog *>(modal)) {
            auto *preview = dialog->findChild<QPrintPreviewWidget *>();
            auto *answer = dialog->findChild<QAction *>(QStringLiteral("answerSheet"));
            if (m_bSwitchAnswer && !m_bSwitchStarted) {
                // From a turn of its own: the switch waits for the search in a loop of its own.
                m_bSwitchStarted = true;
                QTimer::singleShot(0, answer, [this, answer] {
                    answer->trigger();
                    m_bSwitched = true;
                });
            } else if (!m_bSwitchAnswer || m_bSwitched) {
                preview->updatePreview();
                previewPages = preview->pageCount();
                previewAnswerOn = answer->isChecked();
                dialog->close();
            }
        }
    }

    QTimer m_timer;
    bool m_bSwitchAnswer;
    bool m_bSwitchStarted = false;
    bool m_bSwitched = false;
};

} // namespace

Q_DECLARE_METATYPE(AnswerCommand)
Q_DECLARE_METATYPE(AnswerPuzzle)

Q_DECLARE_METATYPE(UiLanguage)

class ViewPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void printToPdfGivesOnePage_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("resolution");
        QTest::newRow("small") << 3 << int(QPrinter::HighResolution);
        QTest::newRow("larger than the paper") << 100 << int(QPrinter::HighResolution);
        QTest::newRow("empty puzzle") << 0 << int(QPrinter::ScreenResolution);
    }
    void printToPdfGivesOnePage()
    {
        QFETCH(int, size);
        QFETCH(int, resolution);
        ViewFixture f;
        std::vector<ClueLine> lines(
            static_cast<std::size_t>(2 * size), ClueLine { { 1, 0 }, { 1, 0 } });
        f.doc.SetPuzzle(BuildPuzzle(size, size, lines, { 0 }));
        f.Start();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        QPrinter printer(static_cast<QPrinter::PrinterMode>(resolution));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QVERIFY(f.view.PrintPuzzle(printer));
        QCOMPARE(PdfPageCount(path), 1);
    }

    void paperDrawing_data()
    {
        QTest::addColumn<QPoint>("pixel"); // 1 pixel = 0.1 mm from the printable corner
        QTest::addColumn<QRgb>("colour");
        const QRgb white = 0xFFFFFFFF, purple = qRgb(100, 30, 200);
        // 60 x 60 mm, 10 mm margins, 4 x 3 cells grown to 7 mm: the sheet, 28 x 21 mm, is
        // centred, from (160, 195) to (440, 405); the grid starts one cell in, at (230, 265).
        QTest::newRow("margin") << QPoint(50, 50) << white;
        QTest::newRow("left of the sheet") << QPoint(150, 300) << white;
        QTest::newRow("corner block, left outline") << QPoint(160, 230) << qRgb(0, 0, 0);
        QTest::newRow("coloured column clue") << QPoint(306, 200) << purple;
        QTest::newRow("coloured row clue") << QPoint(170, 272) << purple;
        // The sheet to hand out leaves the grid empty, whatever the window shows.
        QTest::newRow("decided cell stays empty") << QPoint(265, 300) << white;
        QTest::newRow("undecided cell has no mark") << QPoint(405, 300) << white;
        QTest::newRow("right of the sheet") << QPoint(450, 300) << white;
        QTest::newRow("below the sheet") << QPoint(300, 415) << white;
    }
    void paperDrawing()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QRgb, colour);
        // With a frame, so the screen would map colours through its palette; paper does not.
        FramedView framed(BuildPaperPuzzle());
        framed.view->SetHighlight({ 2, 2, 3, 3 }, false);
        QImage page(600, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            CKelmoraView::DrawPaperPage(
                painter, QSizeF(60, 60), PuzzleToHandOut(framed.doc).puzzle, false);
        }
        QCOMPARE(page.pixel(pixel), colour);
    }

    void paperHoldsTheWholePicture_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QSizeF>("printable");
        QTest::addColumn<double>("scale");
        // 30 x 30, one clue a line: 31 cells, and the outline's stroke a twelfth of a cell,
        // inside the 10 mm margins, grown to fill them up to 7 mm a cell.
        QTest::newRow("grown to fill") << 30 << QSizeF(120, 120) << 100 / (31 + 1.0 / 12) / 3;
        QTest::newRow("grown up to 7 mm") << 30 << QSizeF(300, 300) << 7 / 3.0;
        QTest::newRow("too wide: shrunk") << 30 << QSizeF(60, 200) << 40 / (31 + 1.0 / 12) / 3;
        QTest::newRow("too high: shrunk") << 30 << QSizeF(200, 80) << 60 / (31 + 1.0 / 12) / 3;
        QTest::newRow("100 x 100 on A4") << 100 << QSizeF(190, 277) << 170 / (101 + 1.0 / 12) / 3;
    }
    void paperHoldsTheWholePicture()
    {
        QFETCH(int, size);
        QFETCH(QSizeF, printable);
        QFETCH(double, scale);
        ViewFixture f;
        std::vector<ClueLine> lines(static_cast<std::size_t>(2 * size), ClueLine { { 1, 0 } });
        f.doc.SetPuzzle(BuildPuzzle(size, size, lines, { 0 }));
        f.Start();
        const double paperScale
            = CKelmoraView::PaperScale(PuzzleToHandOut(f.doc).puzzle, printable);
        QVERIFY2(std::abs(paperScale - scale) < 1e-9, qPrintable(QString::number(paperScale)));
        // Paper larger than the printable area: nothing may land beyond it, and the picture is
        // whole and centred on it.
        QImage page(static_cast<int>(printable.width() * 10) + 200,
            static_cast<int>(printable.height() * 10) + 200, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            CKelmoraView::DrawPaperPage(painter, printable, f.doc.GetPuzzle(), false);
        }
        const QRect ink = InkOf(page);
        // The outline's stroke reaches a twenty-fourth of a cell beyond the picture on each side.
        const int extent = static_cast<int>(std::ceil((size + 1 + 1.0 / 12) * 30 * scale));
        QVERIFY2(std::abs(ink.width() - extent) <= 3, qPrintable(QString::number(ink.width())));
        QVERIFY2(std::abs(ink.height() - extent) <= 3, qPrintable(QString::number(ink.height())));
        const int right = static_cast<int>(printable.width() * 10) - 1 - ink.right();
        const int bottom = static_cast<int>(printable.height() * 10) - 1 - ink.bottom();
        QVERIFY2(std::abs(ink.left() - right) <= 2, qPrintable(QString::number(ink.left())));
        QVERIFY2(std::abs(ink.top() - bottom) <= 2, qPrintable(QString::number(ink.top())));
        QVERIFY(ink.left() >= 99 && ink.top() >= 99 && right >= 99 && bottom >= 99);
    }

    // The print of a large puzzle with its answer page, through the menu's function: two pages,
    // the credits on the first, every page whole inside the printable area.
    void printWithAnswerSheet()
    {
        if (!HavePoppler())
            QSKIP("poppler's pdfinfo, pdftotext or pdftoppm is missing");
        FramedView framed(Staircase(100));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheets.pdf"));
        QPrinter &printer = framed.PrintToPdf();
        printer.setOutputFileName(path);
        // Wide margins, so that a sheet spilling over them would show on the page.
        const QMarginsF margins(25, 30, 25, 30);
        printer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter));
        QVERIFY(framed.view->PrintPuzzle(printer, true));
        QVERIFY(framed.prompts.texts.isEmpty());

        const QString info = Poppler("pdfinfo", { path });
        QCOMPARE(info.count(QRegularExpression("Pages:\\s+2\\b")), 1);
        QCOMPARE(info.count(QRegularExpression("Title:\\s+Staircase\\b")), 1);
        const QString first = Poppler("pdftotext", { "-f", "1", "-l", "1", path, "-" });
        QVERIFY2(first.contains(QStringLiteral("Staircase")), qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral("A. Maker")), qPrintable(first));
        QList<qint64> dark;
        for (int pageNo : { 1, 2 }) {
            // 10 pixels a millimetre: the printable area starts 250 and 300 pixels in.
            Poppler("pdftoppm",
                { "-r", "254", "-gray", "-png", "-singlefile", "-f", QString::number(pageNo), "-l",
                    QString::number(pageNo), path, dir.filePath(QStringLiteral("page")) });
            const QImage page(dir.filePath(QStringLiteral("page.png")));
            QCOMPARE(page.width(), 2100);
            QVERIFY(std::abs(page.height() - 2970) <= 1);
            const QRect ink = InkOf(page);
            const QRect printable(250, 300, 2100 - 500, 2970 - 600);
            // The sheet keeps its 10 mm margin inside the printable area, so nothing was cut.
            QVERIFY2(printable.adjusted(95, 95, -95, -95).contains(ink),
                qPrintable(QStringLiteral("page %1: %2,%3 %4x%5")
                               .arg(pageNo)
                               .arg(ink.left())
                               .arg(ink.top())
                               .arg(ink.width())
                               .arg(ink.height())));
            dark.append(DarkPixels(page));
        }
        // The answer page has half the grid filled in, the puzzle page only lines and numbers.
        QVERIFY2(
            dark[1] > 3 * dark[0], qPrintable(QStringLiteral("%1 %2").arg(dark[0]).arg(dark[1])));
    }

    void answerSheetNeedsOneSolution()
    {
        // Two by two with one cell in each line: two solutions.
        FramedView framed(BuildPuzzle(
            2, 2, std::vector<ClueLine>(4, ClueLine { { 1, 0 } }), { MakeColorRef(0, 0, 0) }));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.pdf"));
        framed.PrintToPdf().setOutputFileName(path);
        QVERIFY(!framed.view->PrintPuzzle(framed.PrintToPdf(), true));
        QCOMPARE(framed.prompts.texts,
            QStringList { QStringLiteral("解が複数あるので、解答用紙を作れません") });
        QVERIFY(!QFileInfo::exists(path));
    }

    void previewTitleSaysWhenThePictureIsShrunk_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("note");
        QTest::newRow("fits") << 10 << QString();
        // Turned sideways by its shape: 101 cells across in 277 - 2 x 10 mm.
        QTest::newRow("100 columns") << 100 << QStringLiteral("用紙に合わせて 84% に縮小");
    }
    void previewTitleSaysWhenThePictureIsShrunk()
    {
        QFETCH(int, size);
        QFETCH(QString, note);
        std::vector<ClueLine> lines(static_cast<std::size_t>(2 * size), ClueLine { { 1, 0 } });
        FramedView framed(BuildPuzzle(size, 10, lines, { 0 }));
        framed.PrintToPdf().setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
            QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QString title;
        OnNextModal([&](QWidget *dialog) {
            auto *preview = dialog->findChild<QPrintPreviewWidget *>();
            QVERIFY(preview);
            preview->updatePreview();
            title = dialog->windowTitle();
        });
        framed.view->OnFilePrintPreview();
        QVERIFY2(note.isEmpty() ? !title.contains(QStringLiteral("縮小")) : title.endsWith(note),
            qPrintable(title));
    }

    // Cells below 2.5 mm: the preview says so and offers the paper that makes them larger, the
    // page turned or the smallest larger paper on which they are large enough; taken, the notice
    // goes.
    void previewWarnsOfSmallCells_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("offer");
        QTest::newRow("readable") << 30 << 20 << QString() << QString();
        // 101 x 101 cells: 170 mm across on A4, 257 mm on A3.
        QTest::newRow("100 x 100: A3")
            << 100 << 100 << QStringLiteral("マスが 1.7 mm と小さく、読みにくくなります")
            << QStringLiteral("A3 の用紙にする");
        // 61 x 101 cells, turned sideways against its shape: 1.7 mm, and 2.5 mm upright.
        QTest::newRow("60 x 100 turned sideways: upright")
            << 60 << 100 << QStringLiteral("マスが 1.7 mm と小さく、読みにくくなります")
            << QStringLiteral("縦向きにする");
    }
    void previewWarnsOfSmallCells()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, notice);
        QFETCH(QString, offer);
        std::vector<ClueLine> lines(
            static_cast<std::size_t>(width + height), ClueLine { { 1, 0 } });
        FramedView framed(BuildPuzzle(width, height, lines, { 0 }));
        QPrinter &printer = framed.PrintToPdf();
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        const bool turnAway = offer == QStringLiteral("縦向きにする");
        QString shownNotice, shownOffer, afterNotice;
        OnNextModal([&](QWidget *dialog) {
            auto *preview = dialog->findChild<QPrintPreviewWidget *>();
            auto *note = dialog->findChild<QLabel *>(QStringLiteral("smallCellNotice"));
            // The notice shows and hides through its place on the tool bar.
            auto *noteItem = dialog->findChild<QAction *>(QStringLiteral("smallCellNoticeItem"));
            auto *better = dialog->findChild<QAction *>(QStringLiteral("betterPaper"));
            QVERIFY(preview && note && noteItem && better);
            // The user turns the page against the sheet's shape.
            if (turnAway)
                preview->setLandscapeOrientation();
            preview->updatePreview();
            shownNotice = noteItem->isVisible() ? note->text() : QString();
            shownOffer = better->isVisible() ? better->text() : QString();
            if (better->isVisible()) {
                better->trigger();
                afterNotice = noteItem->isVisible() ? note->text() : QString();
            }
        });
        framed.view->OnFilePrintPreview();
        QCOMPARE(shownNotice, notice);
        QCOMPARE(shownOffer, offer);
        QCOMPARE(afterNotice, QString());
    }

    // Printing turns the page as the PDF export does: both by the sheet's shape.
    void printAndExportAgreeOnTheOrientation_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("30 x 20") << 30 << 20 << true;
        QTest::newRow("20 x 30") << 20 << 30 << false;
    }
    void printAndExportAgreeOnTheOrientation()
    {
        if (!HavePoppler())
            QSKIP("poppler's pdfinfo, pdftotext or pdftoppm is missing");
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, landscape);
        std::vector<ClueLine> lines(
            static_cast<std::size_t>(width + height), ClueLine { { 1, 0 } });
        FramedView framed(BuildPuzzle(width, height, lines, { 0 }));
        QTemporaryDir dir;
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
        QPrinter &printer = framed.PrintToPdf();
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
            landscape ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
            QPageLayout::Millimeter));
        printer.setOutputFileName(printed);
        CPrinterSettings::SetAnswerSheet(false);
        framed.view->OnFilePrintDirect();
        QVERIFY(ExportPuzzleFile(framed.doc, exported, ExportTarget { FileFormat::Pdf }, {}));
        const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
        for (const QString &path : { printed, exported }) {
            const QRegularExpressionMatch page = size.match(Poppler("pdfinfo", { path }));
            QVERIFY2(page.hasMatch(), qPrintable(path));
            QCOMPARE(page.captured(1).toDouble() > page.captured(2).toDouble(), landscape);
        }
    }

    // The answer page's label in the window's language, and text that reads back as typed:
    // no ligature takes the place of "ff".
    void pdfTextReadsAsTyped_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("label");
        QTest::newRow("Japanese") << UiLanguage::Japanese << QStringLiteral("解答");
        QTest::newRow("English") << UiLanguage::English << QStringLiteral("Answer");
    }
    void pdfTextReadsAsTyped()
    {
        if (!HavePoppler())
            QSKIP("poppler's pdfinfo, pdftotext or pdftoppm is missing");
        QFETCH(UiLanguage, language);
        QFETCH(QString, label);
        QVERIFY(InstallUiLanguage(language));
        Puzzle staircase = Staircase(5);
        staircase.metadata.title = "A different double helix";
        staircase.metadata.author = "Effi Offerman";
        FramedView framed(std::move(staircase));
        QTemporaryDir dir;
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
        QPrinter &printer = framed.PrintToPdf();
        printer.setOutputFileName(printed);
        QVERIFY(framed.view->PrintPuzzle(printer, true));
        ExportTarget answerSheets { FileFormat::Pdf };
        answerSheets.answer = true;
        QVERIFY(ExportPuzzleFile(framed.doc, exported, answerSheets, {}));
        InstallUiLanguage(UiLanguage::Japanese);
        for (const QString &path : { printed, exported }) {
            const QString first = Poppler("pdftotext", { "-f", "1", "-l", "1", path, "-" });
            const QString second = Poppler("pdftotext", { "-f", "2", "-l", "2", path, "-" });
            QVERIFY2(first.contains(QStringLiteral("A different double helix")), qPrintable(first));
            QVERIFY2(first.contains(QStringLiteral("Effi Offerman")), qPrintable(first));
            QVERIFY2(!first.contains(label), qPrintable(first));
            const QStringList lines = second.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            const qsizetype title = lines.indexOf(QStringLiteral("A different double helix"));
            QVERIFY2(title >= 0 && lines.value(title + 1) == label, qPrintable(second));
        }
    }

    // The preview's tool bar switches the answer page on and off, and the print dialog's
    // choice starts where it was left.
    void previewSwitchesTheAnswerPage()
    {
        CPrinterSettings::SetAnswerSheet(false);
        FramedView framed(Staircase(5));
        framed.PrintToPdf();
        QList<int> pages;
        OnNextModal([&](QWidget *dialog) {
            auto *preview = dialog->findChild<QPrintPreviewWidget *>();
            auto *answer = dialog->findChild<QAction *>(QStringLiteral("answerSheet"));
            QVERIFY(preview && answer);
            preview->updatePreview();
            pages.append(preview->pageCount());
            answer->trigger();
            pages.append(preview->pageCount());
        });
        framed.view->OnFilePrintPreview();
        QCOMPARE(pages, (QList<int> { 1, 2 }));
        QVERIFY(CPrinterSettings::AnswerSheet());
        QVERIFY(framed.prompts.texts.isEmpty());
        CPrinterSettings::SetAnswerSheet(false);
    }

    // Every command that needs the answer page searches on a worker: a long search shows the
    // busy dialog over a window whose event loop keeps turning, and its cancel ends the command
    // at once with nothing printed or written and nothing said; a quick one shows no dialog.
    void answerSearchKeepsTheWindowResponsive_data()
    {
        QTest::addColumn<AnswerCommand>("command");
        QTest::addColumn<AnswerPuzzle>("puzzle");
        QTest::addColumn<bool>("busy"); // the busy dialog shows
        QTest::addColumn<int>("pages"); // printed, written or previewed; 0: no file
        QTest::addColumn<QString>("message"); // the end of the one message, if any
        const QString several = QStringLiteral("解が複数あるので、解答用紙を作れません");
        QTest::newRow("print, cancelled")
            << AnswerCommand::Print << AnswerPuzzle::Long << true << 0 << QString();
        QTest::newRow("print direct, cancelled")
            << AnswerCommand::PrintDirect << AnswerPuzzle::Long << true << 0 << QString();
        QTest::newRow("preview, cancelled as it opens")
            << AnswerCommand::PreviewOpening << AnswerPuzzle::Long << true << 1 << QString();
        QTest::newRow("preview, cancelled on the switch")
            << AnswerCommand::PreviewSwitch << AnswerPuzzle::Long << true << 1 << QString();
        QTest::newRow("export PDF, cancelled")
            << AnswerCommand::ExportPdf << AnswerPuzzle::Long << true << 0 << QString();
        QTest::newRow("export SVG, cancelled")
            << AnswerCommand::ExportSvg << AnswerPuzzle::Long << true << 0 << QString();
        QTest::newRow("print, quick")
            << AnswerCommand::Print << AnswerPuzzle::Quick << false << 2 << QString();
        QTest::newRow("preview, quick switch")
            << AnswerCommand::PreviewSwitch << AnswerPuzzle::Quick << false << 2 << QString();
        QTest::newRow("export PDF, quick")
            << AnswerCommand::ExportPdf << AnswerPuzzle::Quick << false << 2 << QString();
        QTest::newRow("export PDF, two solutions")
            << AnswerCommand::ExportPdf << AnswerPuzzle::Ambiguous << false << 0 << several;
        QTest::newRow("print direct, two solutions")
            << AnswerCommand::PrintDirect << AnswerPuzzle::Ambiguous << false << 0 << several;
        QTest::newRow("export web page, cancelled")
            << AnswerCommand::ExportWebPage << AnswerPuzzle::Long << true << 0 << QString();
        QTest::newRow("export web page, quick")
            << AnswerCommand::ExportWebPage << AnswerPuzzle::Quick << false << 1 << QString();
        QTest::newRow("export web page, two solutions")
            << AnswerCommand::ExportWebPage << AnswerPuzzle::Ambiguous << false << 0
            << QStringLiteral("解が複数あるので、Web ページを作れません");
    }
    void answerSearchKeepsTheWindowResponsive()
    {
        QFETCH(AnswerCommand, command);
        QFETCH(AnswerPuzzle, puzzle);
        QFETCH(bool, busy);
        QFETCH(int, pages);
        QFETCH(QString, message);
        CPrinterSettings::SetAnswerSheet(command != AnswerCommand::PreviewSwitch);
        FramedView framed(AnswerTestPuzzle(puzzle));
        QTemporaryDir dir;
        const QString path
            = dir.filePath(command == AnswerCommand::ExportSvg ? QStringLiteral("a.svg")
                    : command == AnswerCommand::ExportWebPage  ? QStringLiteral("a.html")
                                                               : QStringLiteral("a.pdf"));
        framed.PrintToPdf().setOutputFileName(path);
        framed.prompts.filterPath = path;
        framed.prompts.filterIndex = command == AnswerCommand::ExportSvg ? 7
            : command == AnswerCommand::ExportWebPage ? int(ExportFileFilters().size()) - 1
                                                      : 9;

        ModalWatcher watcher(command == AnswerCommand::PreviewSwitch);
        QElapsedTimer clock;
        clock.start();
        switch (command) {
        case AnswerCommand::Print:
            framed.view->OnFilePrint();
            break;
        case AnswerCommand::PrintDirect:
            framed.view->OnFilePrintDirect();
            break;
        case AnswerCommand::PreviewOpening:
        case AnswerCommand::PreviewSwitch:
            framed.view->OnFilePrintPreview();
            break;
        case AnswerCommand::ExportPdf:
        case AnswerCommand::ExportSvg:
        case AnswerCommand::ExportWebPage:
            QVERIFY(framed.frame->CommandTable().Execute(ID_FILE_EXPORT));
            break;
        }
        if (busy) {
            QCOMPARE(watcher.busyTurns, 3);
            QCOMPARE(watcher.busyLabel, QStringLiteral("解答を探索中…"));
            // Stopped, not left to run into its own time limit.
            QVERIFY(clock.elapsed() < ANSWER_CHECK_SECONDS * 1000 / 2);
        } else {
            QCOMPARE(watcher.busyTurns, 0);
        }
        if (command == AnswerCommand::PreviewOpening || command == AnswerCommand::PreviewSwitch) {
            QCOMPARE(watcher.previewPages, pages);
            QCOMPARE(watcher.previewAnswerOn, pages == 2);
        } else if (pages == 0) {
            QVERIFY(!QFileInfo::exists(path));
        } else if (command == AnswerCommand::ExportWebPage) {
            QVERIFY(QFileInfo(path).size() > 0);
        } else {
            QCOMPARE(PdfPageCount(path), pages);
        }
        QCOMPARE(framed.prompts.texts.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(
                framed.prompts.texts[0].endsWith(message), qPrintable(framed.prompts.texts[0]));
        CPrinterSettings::SetAnswerSheet(false);
    }

    void previewKeepsItsPageCountInTheSettings()
    {
        CPrinterSettings::SetPreviewPages(0);
        FramedView framed(BuildPaperPuzzle());
        framed.PrintToPdf();

        // First preview: one page shown; the user switches to two.
        QPrintPreviewWidget::ViewMode seen = QPrintPreviewWidget::AllPagesView;
        int pages = -1;
        OnNextModal([&](QWidget *dialog) {
            auto *preview = dialog->findChild<QPrintPreviewWidget *>();
            QVERIFY(preview);
            preview->updatePreview();
            seen = preview->viewMode();
            pages = preview->pageCount();
            preview->setViewMode(QPrintPreviewWidget::FacingPagesView);
        });
        framed.view->OnFilePrintPreview();
        QCOMPARE(seen, QPrintPreviewWidget::SinglePageView);
        QCOMPARE(pages, 1);
        QCOMPARE(CPrinterSettings::PreviewPages(), 2);

        // The next preview opens with two pages and going back to one is remembered.
        OnNextModal([&](QWidget *dialog) {
            auto *preview = dialog->findChild<QPrintPreviewWidget *>();
            QVERIFY(preview);
            seen = preview->viewMode();
            // The dialog's own mode buttons show the mode too.
            bool buttonChecked = false;
            for (QActionGroup *group : dialog->findChildren<QActionGroup *>())
                for (QAction *action : group->actions())
                    buttonChecked |= action->isChecked() && group->actions().size() == 3
                        && group->actions().indexOf(action) == 1;
            QVERIFY(buttonChecked);
            preview->setViewMode(QPrintPreviewWidget::SinglePageView);
        });
        framed.view->OnFilePrintPreview();
        QCOMPARE(seen, QPrintPreviewWidget::FacingPagesView);
        QCOMPARE(CPrinterSettings::PreviewPages(), 1);
    }
};

QTEST_MAIN(ViewPrintTest)
#include "view_print_test.moc"
