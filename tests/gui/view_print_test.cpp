// Printing: one page per job, the paper drawing, and the preview's page setting.
#include <QAction>
#include <QActionGroup>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/main_frame.h"
#include "ui/printer_settings.h"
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

} // namespace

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
        const QRgb white = 0xFFFFFFFF, black = 0xFF000000, light = 0xFFC0C0C0;
        // 10 mm margin, 3 mm cells: the grid starts at 100 + 30 = 130.
        QTest::newRow("margin") << QPoint(50, 50) << white;
        QTest::newRow("corner outline") << QPoint(100, 115) << black;
        QTest::newRow("corner not filled") << QPoint(115, 115) << white;
        QTest::newRow("coloured cell, plain colour") << QPoint(145, 145) << qRgb(100, 30, 200);
        QTest::newRow("blank cell") << QPoint(175, 145) << white;
        QTest::newRow("undecided mark") << QPoint(205, 145) << light;
        QTest::newRow("undecided outside the mark") << QPoint(192, 142) << white;
        QTest::newRow("grid left edge") << QPoint(130, 175) << black;
        QTest::newRow("grid light line") << QPoint(160, 175) << light;
        QTest::newRow("picture right edge") << QPoint(220, 175) << black;
        QTest::newRow("nothing grey beyond the picture") << QPoint(300, 145) << white;
        QTest::newRow("nothing grey below the picture") << QPoint(145, 300) << white;
        QTest::newRow("no highlight frame") << QPoint(130 + 30, 130 + 45) << light;
        QTest::newRow("no highlight frame, inside") << QPoint(131 + 30, 130 + 45) << white;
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
            framed.view->DrawPaperPage(painter, QSizeF(60, 60));
        }
        QCOMPARE(page.pixel(pixel), colour);
    }

    void paperHoldsTheWholePicture_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QSizeF>("printable");
        QTest::addColumn<double>("scale");
        // 30 x 30, one clue a line: 31 cells, 931 units with the closing line.
        QTest::newRow("fits at 3 mm") << 30 << QSizeF(120, 120) << 1.0;
        QTest::newRow("too wide: shrunk") << 30 << QSizeF(60, 200) << 400.0 / 931;
        QTest::newRow("too high: shrunk") << 30 << QSizeF(200, 80) << 600.0 / 931;
        QTest::newRow("100 x 100 on A4") << 100 << QSizeF(190, 277) << 1700.0 / 3031;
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
        QVERIFY(std::abs(f.view.PaperScale(printable) - scale) < 1e-9);
        // Paper larger than the printable area: nothing may land beyond it, and the picture's
        // closing lines are there, 10 mm in from the printable corner.
        QImage page(static_cast<int>(printable.width() * 10) + 200,
            static_cast<int>(printable.height() * 10) + 200, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            f.view.DrawPaperPage(painter, printable);
        }
        QRect ink;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        const int extent = static_cast<int>(std::ceil((size + 1) * 30 * scale));
        QCOMPARE(ink.topLeft(), QPoint(100, 100));
        QVERIFY2(std::abs(ink.width() - extent) <= 2, qPrintable(QString::number(ink.width())));
        QVERIFY2(std::abs(ink.height() - extent) <= 2, qPrintable(QString::number(ink.height())));
        QVERIFY(ink.right() < printable.width() * 10);
        QVERIFY(ink.bottom() < printable.height() * 10);
    }

    void previewTitleSaysWhenThePictureIsShrunk_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("note");
        QTest::newRow("fits") << 10 << QString();
        // 61 cells across: 1831 units in 190 - 2 x 10 mm.
        QTest::newRow("60 columns") << 60 << QStringLiteral("用紙に合わせて 92% に縮小");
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
