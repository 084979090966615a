// Draws a print layout with a QPainter, in the layout's units; the caller sets the transform.
#pragma once

#include "exchange/print_layout.h"

class QPainter;

void PaintLayout(QPainter &painter, const PrintLayout &layout);
// A layout in millimetres on a painter in millimetres, drawn in hundredths of one so that
// fonts, which take whole pixel sizes, keep their size.
void PaintLayoutMillimetres(QPainter &painter, const PrintLayout &layout);
