#include "view/print_paper.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "exchange/print_sheet.h"

namespace {

// What the preview offers when the sheet's cells come out too small.
constexpr const char *PRINT_OFFER_LANDSCAPE = QT_TRANSLATE_NOOP("Print", "横向きにする");
constexpr const char *PRINT_OFFER_PORTRAIT = QT_TRANSLATE_NOOP("Print", "縦向きにする");
constexpr const char *PRINT_OFFER_PAPER = QT_TRANSLATE_NOOP("Print", "%1 の用紙にする");

SheetOptions PaperSheet(const QPageLayout &layout)
{
    const QSizeF printable = layout.paintRect(QPageLayout::Millimeter).size();
    return PaperSheetOptions(printable.width(), printable.height());
}

// `layout` turned as the sheet of `puzzle` asks.
QPageLayout TurnedForSheet(QPageLayout layout, const Puzzle &puzzle)
{
    layout.setOrientation(QPageLayout::Portrait);
    const bool landscape = SheetWantsLandscape(puzzle, PaperSheet(layout));
    layout.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return layout;
}

// The papers a larger sheet may go on: those the printer takes, or for a file any of the usual.
QList<QPageSize> PaperSizes(const QPrinter &printer)
{
    const QPrinterInfo info(printer);
    if (printer.outputFormat() == QPrinter::NativeFormat && !info.isNull())
        return info.supportedPageSizes();
    return { QPageSize(QPageSize::A4), QPageSize(QPageSize::B4), QPageSize(QPageSize::A3),
        QPageSize(QPageSize::B3), QPageSize(QPageSize::A2) };
}

double Area(const QPageSize &size)
{
    const QSizeF mm = size.size(QPageSize::Millimeter);
    return mm.width() * mm.height();
}

} // namespace

double CellOnPaper(const Puzzle &puzzle, const QPageLayout &layout)
{
    return LayoutSheet(puzzle, PaperSheet(layout)).cell;
}

void TurnForSheet(QPrinter &printer, const Puzzle &puzzle)
{
    printer.setPageOrientation(TurnedForSheet(printer.pageLayout(), puzzle).orientation());
}

std::optional<PaperOffer> BetterPaper(const QPrinter &printer, const Puzzle &puzzle)
{
    const QPageLayout current = printer.pageLayout();
    const double now = CellOnPaper(puzzle, current);
    if (now >= PAPER_SMALL_CELL_MM)
        return std::nullopt;
    std::optional<PaperOffer> best;
    double bestCell = now;
    // Taken in order until one reaches the readable size; a paper must grow the cells by more
    // than a twentieth to be worth the change.
    const auto consider = [&](const QPageLayout &layout, const QString &text) {
        const double cell = CellOnPaper(puzzle, layout);
        if (cell > bestCell * 1.05 && !(best && bestCell >= PAPER_SMALL_CELL_MM)) {
            best = PaperOffer { layout, text };
            bestCell = cell;
        }
    };
    QPageLayout turned = current;
    const bool toLandscape = current.orientation() == QPageLayout::Portrait;
    turned.setOrientation(toLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    consider(turned,
        QCoreApplication::translate(
            "Print", toLandscape ? PRINT_OFFER_LANDSCAPE : PRINT_OFFER_PORTRAIT));
    QList<QPageSize> sizes = PaperSizes(printer);
    std::sort(sizes.begin(), sizes.end(),
        [](const QPageSize &a, const QPageSize &b) { return Area(a) < Area(b); });
    for (const QPageSize &size : sizes) {
        if (Area(size) <= Area(current.pageSize()) * 1.01)
            continue;
        QPageLayout larger = current;
        larger.setPageSize(size, current.minimumMargins());
        larger.setMargins(current.margins());
        consider(TurnedForSheet(larger, puzzle),
            QCoreApplication::translate("Print", PRINT_OFFER_PAPER).arg(size.name()));
    }
    return best;
}
