#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "exchange/print_layout.h"
#include "view/kelmora_view.h"
#include "view/suggestion_controller.h"
#include "view/view_draw_tools.h"

namespace {

const QColor CORNER_FILL(0xC0, 0xC0, 0xC0); // light grey
const QColor BEYOND_FILL(0x80, 0x80, 0x80); // grey
const QColor FRAME_OUTER(0xFF, 0x00, 0x00);
const QColor PALE_CLUE_FRAME(0x80, 0x80, 0x80); // as on paper

// Lines end one unit before their end point, so that neighbouring lines never overlap.
void DrawHLine(QPainter &p, const QPen &pen, int x0, int x1, int y)
{
    if (x1 <= x0)
        return;
    p.setPen(pen);
    p.drawLine(x0, y, x1 - 1, y);
}

void DrawVLine(QPainter &p, const QPen &pen, int x, int y0, int y1)
{
    if (y1 <= y0)
        return;
    p.setPen(pen);
    p.drawLine(x, y0, x, y1 - 1);
}

// An outlined rectangle whose outline lies on the first and last units inside the box.
void OutlineRect(QPainter &p, int left, int top, int right, int bottom)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    p.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void FillBox(QPainter &p, int left, int top, int right, int bottom, const QColor &color)
{
    if (right > left && bottom > top)
        p.fillRect(left, top, right - left, bottom - top, color);
}

struct PictureGeometry
{
    int L, T, W, H, cx, cy;
    QRect Cell(int x, int y) const { return QRect(x * cx, y * cy, cx, cy); }
};

// Characters of a number written out.
int CharacterCount(int number)
{
    int count = number < 0 ? 2 : 1;
    for (long n = std::labs(number); n >= 10; n /= 10)
        ++count;
    return count;
}

// One clue slot: its number on the clue's colour, black or white by brightness.
void DrawClue(QPainter &p, const PictureGeometry &g, const ViewDrawTools &tools,
    const Puzzle &puzzle, const Clue &clue, int x, int y)
{
    const QRect cell = g.Cell(x, y);
    QColor textColor = Qt::black;
    const QColor *fill = tools.ColorFill(clue.color);
    if (fill) {
        const ColorRef c = puzzle.colors[static_cast<std::size_t>(clue.color)];
        if (ClueBrightness(c) != 0) {
            p.fillRect(cell, *fill);
            if (ClueBrightness(c) < CLUE_TEXT_BLACK_FROM)
                textColor = Qt::white;
        }
        // White and the palest colours would look uncoloured: a grey frame an eighth of the
        // cell inside sets them apart, as on paper.
        if (IsNearWhite(c)) {
            const int insetX = g.cx / 8, insetY = g.cy / 8;
            p.setPen(QPen(PALE_CLUE_FRAME, std::max(1, std::min(g.cx, g.cy) / 16)));
            p.setBrush(Qt::NoBrush);
            OutlineRect(p, cell.left() + insetX, cell.top() + insetY,
                cell.left() + cell.width() - insetX, cell.top() + cell.height() - insetY);
        }
    }
    // Longer numbers are condensed to keep clear of the cell's lines.
    const int digits = CharacterCount(clue.length);
    const QStaticText &text = tools.NumberText(clue.length);
    p.setPen(textColor);
    if (digits > 1)
        p.setFont(tools.NumberFont(digits));
    // Centred at the top of the cell.
    p.drawStaticText(
        QPointF(cell.left() + (cell.width() - text.size().width()) / 2, cell.top()), text);
    if (digits > 1)
        p.setFont(tools.font);
}

// Slot d cells away from the grid shows clue n - d of a line with n clues.
const Clue *ClueInSlot(const ClueLine &line, int distance)
{
    const int n = static_cast<int>(line.size());
    if (distance < 1 || distance > n)
        return nullptr;
    return &line[static_cast<std::size_t>(n - distance)];
}

const ClueLine *LineAt(const Puzzle &puzzle, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= puzzle.lines.size())
        return nullptr;
    return &puzzle.lines[static_cast<std::size_t>(index)];
}

void DrawColumnClues(QPainter &p, const PictureGeometry &g, const ViewDrawTools &tools,
    const Puzzle &puzzle, const CellRect &r)
{
    for (int x = r.left; x < r.right; ++x) {
        const ClueLine *line = LineAt(puzzle, x - g.L);
        for (int y = r.top; line && y < r.bottom; ++y)
            if (const Clue *clue = ClueInSlot(*line, g.T - y))
                DrawClue(p, g, tools, puzzle, *clue, x, y);
    }
    for (int x = r.left; x < r.right; ++x)
        DrawVLine(p, (x - g.L) % 5 == 0 ? tools.darkPen : tools.lightPen, x * g.cx, 0, g.T * g.cy);
    for (int y = r.top; y < r.bottom; ++y)
        DrawHLine(
            p, y == 0 ? tools.edgePen : tools.lightPen, g.L * g.cx, (g.L + g.W) * g.cx, y * g.cy);
}

void DrawRowClues(QPainter &p, const PictureGeometry &g, const ViewDrawTools &tools,
    const Puzzle &puzzle, const CellRect &r)
{
    for (int y = r.top; y < r.bottom; ++y) {
        const ClueLine *line = LineAt(puzzle, g.W + y - g.T);
        for (int x = r.left; line && x < r.right; ++x)
            if (const Clue *clue = ClueInSlot(*line, g.L - x))
                DrawClue(p, g, tools, puzzle, *clue, x, y);
    }
    for (int x = r.left; x < r.right; ++x)
        DrawVLine(
            p, x == 0 ? tools.edgePen : tools.lightPen, x * g.cx, g.T * g.cy, (g.T + g.H) * g.cy);
    for (int y = r.top; y < r.bottom; ++y)
        DrawHLine(p, (y - g.T) % 5 == 0 ? tools.darkPen : tools.lightPen, 0, g.L * g.cx, y * g.cy);
}

void DrawGrid(QPainter &p, const PictureGeometry &g, const ViewDrawTools &tools,
    const Puzzle &puzzle, const CellRect &r)
{
    const bool cellsComplete = puzzle.cells.size()
        >= static_cast<std::size_t>(puzzle.width) * static_cast<std::size_t>(puzzle.height);
    const int insetX = 3 * g.cx / 8;
    const int insetY = 3 * g.cy / 8;
    for (int y = r.top; cellsComplete && y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const int code = puzzle.Cell(x - g.L, y - g.T);
            const QRect cell = g.Cell(x, y);
            if (code == CELL_UNDECIDED)
                p.fillRect(cell.adjusted(insetX, insetY, -insetX, -insetY), tools.UndecidedFill());
            else if (const QColor *fill = tools.ColorFill(code))
                p.fillRect(cell, *fill);
            // Blank cells, and codes that name no colour, leave the background showing.
        }
    }
    const int gridTop = g.T * g.cy;
    const int gridBottom = (g.T + g.H) * g.cy;
    const int gridLeft = g.L * g.cx;
    const int gridRight = (g.L + g.W) * g.cx;
    for (int x = r.left; x < r.right; ++x) {
        const QPen &pen = x == g.L ? tools.edgePen
            : (x - g.L) % 5 == 0   ? tools.darkPen
                                   : tools.lightPen;
        DrawVLine(p, pen, x * g.cx, gridTop, gridBottom);
    }
    for (int y = r.top; y < r.bottom; ++y) {
        const QPen &pen = y == g.T ? tools.edgePen
            : (y - g.T) % 5 == 0   ? tools.darkPen
                                   : tools.lightPen;
        DrawHLine(p, pen, gridLeft, gridRight, y * g.cy);
    }
}

} // namespace

void CKelmoraView::OnDraw(QPainter &painter, const DrawTarget &target) const
{
    const Puzzle *puzzle = CurrentPuzzle();
    if (!puzzle || puzzle->IsEmpty())
        return;
    const Extent cell = m_sizeCell;
    const QRect &box = target.clipBox;
    if (box.isEmpty() || cell.cx < 1 || cell.cy < 1)
        return;
    const PictureGeometry g { m_sizeClueArea.cx, m_sizeClueArea.cy, m_sizeGrid.cx, m_sizeGrid.cy,
        cell.cx, cell.cy };
    // The cells the box touches, right and bottom rounded outwards.
    const CellRect range { box.left() / cell.cx, box.top() / cell.cy,
        (box.left() + box.width() + cell.cx - 1) / cell.cx,
        (box.top() + box.height() + cell.cy - 1) / cell.cy };

    const ViewDrawTools tools(*puzzle, cell);
    painter.save();
    painter.setFont(tools.font);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const CellRect corner { 0, 0, g.L, g.T };
    if (corner.Intersects(range)) {
        painter.setPen(tools.edgePen);
        painter.setBrush(CORNER_FILL);
        OutlineRect(painter, 0, 0, g.L * g.cx, g.T * g.cy);
        painter.setBrush(Qt::NoBrush);
    }
    const CellRect columnClues { g.L, 0, g.L + g.W, g.T };
    if (columnClues.Intersects(range))
        DrawColumnClues(painter, g, tools, *puzzle, columnClues.Intersected(range));
    const CellRect rowClues { 0, g.T, g.L, g.T + g.H };
    if (rowClues.Intersects(range))
        DrawRowClues(painter, g, tools, *puzzle, rowClues.Intersected(range));
    const CellRect grid { g.L, g.T, g.L + g.W, g.T + g.H };
    if (grid.Intersects(range))
        DrawGrid(painter, g, tools, *puzzle, grid.Intersected(range));

    const int pictureWidth = (g.L + g.W) * g.cx;
    const int pictureHeight = (g.T + g.H) * g.cy;
    const QRect &client = target.clientRect;
    const int clientRight = client.left() + client.width();
    const int clientBottom = client.top() + client.height();
    if (clientRight > pictureWidth)
        FillBox(painter, pictureWidth, 0, clientRight, pictureHeight, BEYOND_FILL);
    if (clientBottom > pictureHeight)
        FillBox(painter, 0, pictureHeight, clientRight, clientBottom, BEYOND_FILL);
    // Right and bottom edges; the bottom one runs on to x = 0.
    DrawVLine(painter, tools.edgePen, pictureWidth, 0, pictureHeight);
    DrawHLine(painter, tools.edgePen, 0, pictureWidth + 1, pictureHeight);

    // The marks go over the frame: a framed cell still shows that it is marked.
    if (!m_rectHighlight.IsEmpty())
        DrawFrame(painter, m_rectHighlight);
    DrawCheckMarks(painter);
    m_pSuggest->Draw(painter);
    painter.restore();
}

void CKelmoraView::DrawFrame(QPainter &painter, const CellRect &r) const
{
    const QRect px = CellsToPixels(r);
    const int left = px.left();
    const int top = px.top();
    const int right = px.left() + px.width();
    const int bottom = px.top() + px.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen red(FRAME_OUTER, 1);
    red.setCapStyle(Qt::FlatCap);
    painter.setPen(red);
    OutlineRect(painter, left, top, right, bottom);
    painter.setPen(QPen(Qt::white, 0));
    OutlineRect(painter, left + 1, top + 1, right - 1, bottom - 1);
    painter.restore();
}

void CKelmoraView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPoint scroll = ScrollPosition();
    painter.translate(-scroll);
    DrawTarget target;
    target.clientRect = viewport()->rect().translated(scroll);
    // Each rectangle of the damaged region on its own: a moved frame or a finished line and
    // the frame elsewhere cost their own cells, not everything between them.
    for (const QRect &damaged : event->region()) {
        target.clipBox = damaged.translated(scroll);
        painter.setClipRect(target.clipBox);
        // Erase first: blank cells and the text background are the window colour.
        painter.fillRect(target.clipBox, Qt::white);
        OnDraw(painter, target);
    }
}
