#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "ui/printer_settings.h"
#include "view/kelmora_view.h"
#include "view/view_frame.h"

namespace {

// Paper is drawn in units of 0.1 mm: 30 units a cell, 100 units of margin.
constexpr double UNITS_PER_INCH = 254.0;
constexpr int PAPER_MARGIN = 100;

// What the preview says when the picture had to shrink to fit the paper; %1 is the percentage
// of the usual 3 mm a cell.
constexpr const char *PRINT_NOTE_SHRUNK = QT_TRANSLATE_NOOP("Print", "用紙に合わせて %1% に縮小");

QSizeF PrintableMillimetres(const QPrinter &printer)
{
    return printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

// The margin left around the picture, or none on paper too small to keep one.
int PaperMargin(const QSizeF &printableMillimetres)
{
    const double shorter = std::min(printableMillimetres.width(), printableMillimetres.height());
    return shorter * 10 > 4 * PAPER_MARGIN ? PAPER_MARGIN : 0;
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

} // namespace

bool CKelmoraView::PrintPuzzle(QPrinter &printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = printer.resolution() / UNITS_PER_INCH;
    painter.scale(scale, scale);
    DrawPaperPage(painter, PrintableMillimetres(printer));
    return painter.end();
}

double CKelmoraView::PaperScale(const QSizeF &printableMillimetres) const
{
    // The picture with its closing right and bottom lines.
    const double width = m_sizeAll.cx * DrawTarget::PAPER_CELL + 1.0;
    const double height = m_sizeAll.cy * DrawTarget::PAPER_CELL + 1.0;
    const int margin = PaperMargin(printableMillimetres);
    const double roomX = printableMillimetres.width() * 10 - 2 * margin;
    const double roomY = printableMillimetres.height() * 10 - 2 * margin;
    if (roomX <= 0 || roomY <= 0)
        return 1;
    return std::min({ 1.0, roomX / width, roomY / height });
}

void CKelmoraView::DrawPaperPage(QPainter &painter, const QSizeF &printableMillimetres) const
{
    painter.save();
    const QRectF printable(QPointF(0, 0), printableMillimetres * 10);
    painter.setClipRect(printable, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const int margin = PaperMargin(printableMillimetres);
    painter.translate(margin, margin);
    const double scale = PaperScale(printableMillimetres);
    painter.scale(scale, scale);
    DrawTarget target;
    target.printing = true;
    // One page holding the whole picture.
    target.clipBox = QRect(
        0, 0, m_sizeAll.cx * DrawTarget::PAPER_CELL + 1, m_sizeAll.cy * DrawTarget::PAPER_CELL + 1);
    OnDraw(painter, target);
    painter.restore();
}

void CKelmoraView::OnFilePrint()
{
    if (!m_pFrame)
        return;
    QPrinter &printer = m_pFrame->PrinterSettings().Printer();
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintPuzzle(printer);
}

void CKelmoraView::OnFilePrintDirect()
{
    if (m_pFrame)
        PrintPuzzle(m_pFrame->PrinterSettings().Printer());
}

void CKelmoraView::OnFilePrintPreview()
{
    if (!m_pFrame)
        return;
    CPrinterSettings &settings = m_pFrame->PrinterSettings();
    QPrintPreviewDialog dialog(&settings.Printer(), this);
    // The title tells when the picture is shrunk; the page setup may change that any time.
    const QString title = dialog.windowTitle();
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
        [this, &dialog, title](QPrinter *printer) {
            PrintPuzzle(*printer);
            const double scale = PaperScale(PrintableMillimetres(*printer));
            if (scale < 1) {
                const int percent = std::max(1, static_cast<int>(std::floor(scale * 100)));
                dialog.setWindowTitle(QStringLiteral("%1 - %2").arg(
                    title, QCoreApplication::translate("Print", PRINT_NOTE_SHRUNK).arg(percent)));
            } else {
                dialog.setWindowTitle(title);
            }
        });
    QPrintPreviewWidget *preview = dialog.findChild<QPrintPreviewWidget *>();
    if (preview && settings.PreviewPages() == 2)
        ShowFacingPages(dialog, *preview);
    dialog.exec();
    if (preview)
        settings.SetPreviewPages(
            preview->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1);
}
