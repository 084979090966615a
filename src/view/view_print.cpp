#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "document/kelmora_doc.h"
#include "document/puzzle_export.h"
#include "exchange/exchange_error.h"
#include "exchange/print_sheet.h"
#include "imaging/layout_painter.h"
#include "ui/answer_label.h"
#include "ui/exchange_message_text.h"
#include "ui/printer_settings.h"
#include "view/answer_search.h"
#include "view/kelmora_view.h"
#include "view/print_paper.h"
#include "view/view_frame.h"

namespace {

// Paper is drawn in units of 0.1 mm; the sheet's grid is measured against 3 mm a cell.
constexpr double UNITS_PER_INCH = 254.0;
constexpr double PAPER_CELL_MM = 3;

// What the preview says when the picture had to shrink to fit the paper; %1 is the percentage
// of the usual 3 mm a cell.
constexpr const char *PRINT_NOTE_SHRUNK = QT_TRANSLATE_NOOP("Print", "用紙に合わせて %1% に縮小");
// The choice of the print dialog and of the preview's tool bar.
constexpr const char *PRINT_ANSWER_SHEET = QT_TRANSLATE_NOOP("Print", "解答ページを付ける(&A)");
constexpr const char *PRINT_OPTIONS_TAB = QT_TRANSLATE_NOOP("Print", "解答");
constexpr const char *PRINT_ANSWER_BUTTON = QT_TRANSLATE_NOOP("Print", "解答ページ");
// The preview's notice of cells too small to read, %1 their size in millimetres.
constexpr const char *PRINT_NOTE_SMALL
    = QT_TRANSLATE_NOOP("Print", "マスが %1 mm と小さく、読みにくくなります");

QSizeF PrintableMillimetres(const QPrinter &printer)
{
    return printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

SheetOptions PaperSheet(const QSizeF &printableMillimetres)
{
    return PaperSheetOptions(printableMillimetres.width(), printableMillimetres.height());
}

// The puzzle with its one solution filled in, or nothing when it has none or several (said to
// the user) or the user cancelled the search.
std::optional<Puzzle> AnswerOf(QWidget *parent, CKelmoraDoc &doc, const ExchangePuzzle &puzzle)
{
    try {
        if (std::optional<ExchangePuzzle> solved = SearchAnswer(parent, puzzle))
            return std::move(solved->puzzle);
    } catch (const ExchangeError &e) {
        doc.ShowMessage(ExchangeErrorText(e), MessageBoxKind::Ok);
    }
    return std::nullopt;
}

// Two pages side by side, through the dialog's own mode buttons so they show the mode.
void ShowFacingPages(QPrintPreviewDialog &dialog, QPrintPreviewWidget &preview)
{
    for (QActionGroup *group : dialog.findChildren<QActionGroup *>()) {
        // The view-mode group: single page, facing pages, all pages.
        const QList<QAction *> actions = group->actions();
        if (actions.size() == 3 && group->isExclusive()) {
            actions[1]->trigger();
            if (preview.viewMode() == QPrintPreviewWidget::FacingPagesView)
                return;
        }
    }
    preview.setViewMode(QPrintPreviewWidget::FacingPagesView);
}

QString AnswerSheetText()
{
    return QCoreApplication::translate("Print", PRINT_ANSWER_SHEET);
}

// The job itself: the puzzle's page and, when given, the answer page.
bool PrintSheets(QPrinter &printer, const Puzzle &puzzle, const Puzzle *answer)
{
    printer.setDocName(QString::fromStdString(puzzle.metadata.title));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = printer.resolution() / UNITS_PER_INCH;
    painter.scale(scale, scale);
    const QSizeF printable = PrintableMillimetres(printer);
    CKelmoraView::DrawPaperPage(painter, printable, puzzle, false);
    if (answer) {
        if (!printer.newPage()) {
            painter.end();
            return false;
        }
        CKelmoraView::DrawPaperPage(painter, printable, *answer, true);
    }
    return painter.end();
}

} // namespace

bool CKelmoraView::PrintPuzzle(QPrinter &printer, bool answer)
{
    const ExchangePuzzle sheet = PuzzleToHandOut(*m_pDoc);
    std::optional<Puzzle> solved;
    if (answer && !(solved = AnswerOf(this, *m_pDoc, sheet)))
        return false;
    return PrintSheets(printer, sheet.puzzle, solved ? &*solved : nullptr);
}

double CKelmoraView::PaperScale(const Puzzle &puzzle, const QSizeF &printableMillimetres)
{
    const PrintLayout sheet = LayoutSheet(puzzle, PaperSheet(printableMillimetres));
    return sheet.cell > 0 ? sheet.cell / PAPER_CELL_MM : 1;
}

void CKelmoraView::DrawPaperPage(
    QPainter &painter, const QSizeF &printableMillimetres, const Puzzle &puzzle, bool answer)
{
    painter.save();
    const QRectF printable(QPointF(0, 0), printableMillimetres * 10);
    painter.setClipRect(printable, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(10, 10);
    SheetOptions options = PaperSheet(printableMillimetres);
    options.answerLabel = AnswerLabel().toStdString();
    PaintLayoutMillimetres(painter, LayoutSheet(puzzle, options, answer));
    painter.restore();
}

void CKelmoraView::OnFilePrint()
{
    if (!m_pFrame)
        return;
    QPrinter &printer = m_pFrame->PrinterSettings().Printer();
    TurnForSheet(printer, PuzzleToHandOut(*m_pDoc).puzzle);
    QPrintDialog dialog(&printer, this);
    // No page range: the job is the sheet and, chosen on a tab of its own, its answer page.
    dialog.setMinMax(1, 1);
    auto *options = new QWidget;
    options->setWindowTitle(QCoreApplication::translate("Print", PRINT_OPTIONS_TAB));
    auto *answer = new QCheckBox(AnswerSheetText(), options);
    answer->setObjectName(QStringLiteral("answerSheet"));
    answer->setChecked(CPrinterSettings::AnswerSheet());
    auto *layout = new QVBoxLayout(options);
    layout->addWidget(answer);
    layout->addStretch();
    dialog.setOptionTabs({ options });
    if (dialog.exec() != QDialog::Accepted)
        return;
    CPrinterSettings::SetAnswerSheet(answer->isChecked());
    PrintPuzzle(printer, answer->isChecked());
}

void CKelmoraView::OnFilePrintDirect()
{
    if (!m_pFrame)
        return;
    QPrinter &printer = m_pFrame->PrinterSettings().Printer();
    TurnForSheet(printer, PuzzleToHandOut(*m_pDoc).puzzle);
    PrintPuzzle(printer, CPrinterSettings::AnswerSheet());
}

void CKelmoraView::OnFilePrintPreview()
{
    if (!m_pFrame)
        return;
    CPrinterSettings &settings = m_pFrame->PrinterSettings();
    const ExchangePuzzle sheet = PuzzleToHandOut(*m_pDoc);
    TurnForSheet(settings.Printer(), sheet.puzzle);
    QPrintPreviewDialog dialog(&settings.Printer(), this);
    QPrintPreviewWidget *preview = dialog.findChild<QPrintPreviewWidget *>();
    std::optional<Puzzle> solved;
    // The answer page can be switched on and off in the preview's tool bar.
    auto *answer = new QAction(AnswerSheetText(), &dialog);
    answer->setObjectName(QStringLiteral("answerSheet"));
    answer->setCheckable(true);
    answer->setIconText(QCoreApplication::translate("Print", PRINT_ANSWER_BUTTON));
    // Cells too small to read: a notice, and the paper that would make them larger.
    auto *smallNote = new QLabel(&dialog);
    smallNote->setObjectName(QStringLiteral("smallCellNotice"));
    auto *better = new QAction(&dialog);
    better->setObjectName(QStringLiteral("betterPaper"));
    QAction *smallNoteItem = nullptr;
    if (QToolBar *tools = dialog.findChild<QToolBar *>()) {
        tools->addSeparator();
        tools->addAction(answer);
        tools->addSeparator();
        smallNoteItem = tools->addWidget(smallNote);
        smallNoteItem->setObjectName(QStringLiteral("smallCellNoticeItem"));
        tools->addAction(better);
    }
    std::optional<PaperOffer> offer;
    const auto showSmallCells = [&](const QPrinter &printer) {
        const double cell = CellOnPaper(sheet.puzzle, printer.pageLayout());
        const bool small = cell < PAPER_SMALL_CELL_MM;
        smallNote->setText(QCoreApplication::translate("Print", PRINT_NOTE_SMALL)
                               .arg(QLocale().toString(cell, 'f', 1)));
        // A widget on a tool bar shows and hides through its action.
        if (smallNoteItem)
            smallNoteItem->setVisible(small);
        else
            smallNote->setVisible(small);
        offer = BetterPaper(printer, sheet.puzzle);
        better->setText(offer ? offer->text : QString());
        better->setVisible(offer.has_value());
    };
    connect(better, &QAction::triggered, &dialog, [&] {
        if (!offer)
            return;
        settings.Printer().setPageLayout(offer->layout);
        if (preview)
            preview->updatePreview();
    });
    // Searched for once, before the dialog opens or when the answer page is first switched on:
    // painting the preview never searches.
    const auto setAnswer = [&](QWidget *parent, bool on) {
        if (on && !solved)
            solved = AnswerOf(parent, *m_pDoc, sheet);
        const QSignalBlocker quiet(answer);
        answer->setChecked(on && solved);
        CPrinterSettings::SetAnswerSheet(answer->isChecked());
    };
    setAnswer(this, CPrinterSettings::AnswerSheet());
    connect(answer, &QAction::toggled, &dialog, [&](bool on) {
        setAnswer(&dialog, on);
        if (preview)
            preview->updatePreview();
    });
    // The title tells when the picture is shrunk; the page setup may change that any time.
    const QString title = dialog.windowTitle();
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *printer) {
        PrintSheets(*printer, sheet.puzzle, answer->isChecked() && solved ? &*solved : nullptr);
        showSmallCells(*printer);
        const double scale = PaperScale(sheet.puzzle, PrintableMillimetres(*printer));
        if (scale < 1) {
            const int percent = std::max(1, static_cast<int>(std::floor(scale * 100)));
            dialog.setWindowTitle(QStringLiteral("%1 - %2").arg(
                title, QCoreApplication::translate("Print", PRINT_NOTE_SHRUNK).arg(percent)));
        } else {
            dialog.setWindowTitle(title);
        }
    });
    if (preview && settings.PreviewPages() == 2)
        ShowFacingPages(dialog, *preview);
    dialog.exec();
    if (preview)
        settings.SetPreviewPages(
            preview->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1);
}
