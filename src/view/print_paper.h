// The paper a sheet goes on: turned as the sheet's shape asks, and, when its cells come out too
// small to read, a better paper to offer.
#pragma once

#include <QPageLayout>
#include <QString>
#include <optional>

#include "model/puzzle.h"

class QPrinter;

// The size of the cells of `puzzle`'s sheet on a page of `layout`, in millimetres.
double CellOnPaper(const Puzzle &puzzle, const QPageLayout &layout);

// Turns the printer's page as the sheet of `puzzle` asks, as the PDF export does.
void TurnForSheet(QPrinter &printer, const Puzzle &puzzle);

struct PaperOffer
{
    QPageLayout layout;
    QString text; // the offer's words, e.g. "A3 の用紙にする"
};

// Nothing while the sheet's cells are large enough to read. Otherwise the page turned, or else
// the smallest larger paper the printer takes, on which they are; failing both, whichever of
// them makes them largest, if that is larger than now.
std::optional<PaperOffer> BetterPaper(const QPrinter &printer, const Puzzle &puzzle);
