#include "app/tool_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ui/command_ids.h"

namespace {

// Every icon is drawn on a 16 x 16 design grid and scaled to the requested size.
constexpr qreal kGrid = 16.0;
constexpr int kAppIconId = 0;

const QColor kOutline(40, 40, 48);

QPen OutlinePen(qreal width = 1.0)
{
    QPen pen(kOutline, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void DrawNew(QPainter &p)
{
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(12.5, 4.5);
    page.lineTo(12.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(OutlinePen());
    p.setBrush(Qt::white);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(9.5, 1.5);
    fold.lineTo(9.5, 4.5);
    fold.lineTo(12.5, 4.5);
    p.setBrush(QColor(210, 210, 220));
    p.drawPath(fold);
}

void DrawOpen(QPainter &p)
{
    p.setPen(OutlinePen());
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(7.0, 5.0);
    back.lineTo(12.5, 5.0);
    back.lineTo(12.5, 7.5);
    p.setBrush(QColor(214, 170, 40));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4.0, 7.5);
    front.lineTo(15.0, 7.5);
    front.lineTo(12.5, 13.5);
    front.closeSubpath();
    p.setBrush(QColor(250, 212, 90));
    p.drawPath(front);
}

void DrawSave(QPainter &p)
{
    QPainterPath disk;
    disk.moveTo(1.5, 1.5);
    disk.lineTo(12.5, 1.5);
    disk.lineTo(14.5, 3.5);
    disk.lineTo(14.5, 14.5);
    disk.lineTo(1.5, 14.5);
    disk.closeSubpath();
    p.setPen(OutlinePen());
    p.setBrush(QColor(60, 100, 190));
    p.drawPath(disk);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.0, 1.5, 8.0, 5.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 100, 190));
    p.drawRect(QRectF(9.0, 2.5, 2.0, 3.0));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(4.0, 9.5, 8.0, 5.0));
}

void DrawPrint(QPainter &p)
{
    p.setPen(OutlinePen());
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7.0, 5.0));
    p.setBrush(QColor(170, 170, 180));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13.0, 6.0), 1.0, 1.0);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7.0, 4.0));
    p.setPen(OutlinePen(0.8));
    p.drawLine(QPointF(6.0, 12.5), QPointF(10.0, 12.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 190, 80));
    p.drawEllipse(QPointF(12.5, 8.5), 0.9, 0.9);
}

void DrawAbout(QPainter &p)
{
    p.setPen(OutlinePen());
    p.setBrush(QColor(50, 110, 210));
    p.drawEllipse(QPointF(8.0, 8.0), 6.5, 6.5);
    QPen mark(Qt::white, 1.8);
    mark.setCapStyle(Qt::RoundCap);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(5.8, 6.2);
    hook.cubicTo(5.8, 3.6, 10.2, 3.6, 10.2, 6.2);
    hook.cubicTo(10.2, 7.8, 8.0, 7.8, 8.0, 9.6);
    p.drawPath(hook);
    p.drawPoint(QPointF(8.0, 12.0));
}

void DrawColorSet(QPainter &p)
{
    const QColor colors[4]
        = { QColor(230, 40, 40), QColor(40, 170, 60), QColor(40, 80, 220), QColor(250, 210, 40) };
    p.setPen(OutlinePen());
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colors[i]);
        p.drawRect(QRectF(1.5 + 7.0 * (i % 2), 1.5 + 7.0 * (i / 2), 6.0, 6.0));
    }
}

void DrawStart(QPainter &p)
{
    QPainterPath triangle;
    triangle.moveTo(4.0, 2.0);
    triangle.lineTo(14.0, 8.0);
    triangle.lineTo(4.0, 14.0);
    triangle.closeSubpath();
    p.setPen(OutlinePen());
    p.setBrush(QColor(40, 170, 60));
    p.drawPath(triangle);
}

void DrawStop(QPainter &p)
{
    p.setPen(OutlinePen());
    p.setBrush(QColor(215, 40, 40));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11.0, 11.0), 1.5, 1.5);
}

// A picture grid and the clue marks above and left of it, which the command derives.
void DrawReverse(QPainter &p)
{
    static const bool filled[3][3]
        = { { true, false, true }, { true, true, false }, { false, true, true } };
    p.setPen(OutlinePen(0.8));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            p.setBrush(filled[y][x] ? QColor(40, 40, 48) : QColor(Qt::white));
            p.drawRect(QRectF(6.0 + 3.0 * x, 6.0 + 3.0 * y, 3.0, 3.0));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 120, 20));
    for (int i = 0; i < 3; ++i) {
        p.drawRect(QRectF(6.8 + 3.0 * i, 1.0, 1.4, 3.5));
        p.drawRect(QRectF(1.0, 6.8 + 3.0 * i, 3.5, 1.4));
    }
}

void DrawZoom(QPainter &p, bool bIn)
{
    QPen handle(kOutline, 2.6);
    handle.setCapStyle(Qt::RoundCap);
    p.setPen(handle);
    p.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5));
    p.setPen(OutlinePen(1.2));
    p.setBrush(QColor(225, 240, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 5.0, 5.0);
    QPen sign(kOutline, 1.5);
    p.setPen(sign);
    p.drawLine(QPointF(4.0, 6.5), QPointF(9.0, 6.5));
    if (bIn)
        p.drawLine(QPointF(6.5, 4.0), QPointF(6.5, 9.0));
}

// A small grid with a tick: the design is checked.
void DrawCheck(QPainter &p)
{
    p.setPen(OutlinePen(0.8));
    p.setBrush(QColor(Qt::white));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            p.drawRect(QRectF(1.5 + 3.5 * x, 1.5 + 3.5 * y, 3.5, 3.5));
    }
    QPen tick(QColor(30, 150, 50), 2.2);
    tick.setCapStyle(Qt::RoundCap);
    tick.setJoinStyle(Qt::RoundJoin);
    p.setPen(tick);
    p.setBrush(Qt::NoBrush);
    const QPointF points[] = { { 6.5, 10.5 }, { 9.5, 14.0 }, { 15.0, 5.5 } };
    p.drawPolyline(points, 3);
}

// A curved arrow bending back to the left (undo), or its mirror image (redo).
void DrawTurnArrow(QPainter &p, bool bBack)
{
    if (!bBack) {
        p.translate(kGrid, 0.0);
        p.scale(-1.0, 1.0);
    }
    QPen shaft(QColor(30, 100, 200), 2.0);
    shaft.setCapStyle(Qt::RoundCap);
    p.setPen(shaft);
    p.setBrush(Qt::NoBrush);
    QPainterPath curve;
    curve.moveTo(4.0, 6.0);
    curve.lineTo(9.0, 6.0);
    curve.cubicTo(15.0, 6.0, 15.0, 14.0, 9.0, 14.0);
    curve.lineTo(6.0, 14.0);
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 100, 200));
    QPainterPath head;
    head.moveTo(1.0, 6.0);
    head.lineTo(6.0, 1.5);
    head.lineTo(6.0, 10.5);
    head.closeSubpath();
    p.drawPath(head);
}

void DrawApp(QPainter &p)
{
    static const int cells[4][4]
        = { { 1, 1, 0, 2 }, { 1, 0, 2, 2 }, { 0, 3, 3, 0 }, { 3, 3, 0, 1 } };
    const QColor colors[4]
        = { Qt::white, QColor(215, 40, 40), QColor(40, 80, 220), QColor(40, 40, 48) };
    p.setPen(OutlinePen(0.6));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            p.setBrush(colors[cells[y][x]]);
            p.drawRect(QRectF(1.0 + 3.5 * x, 1.0 + 3.5 * y, 3.5, 3.5));
        }
    }
}

void DrawIcon(QPainter &p, int nID)
{
    switch (nID) {
    case ID_FILE_NEW:
        return DrawNew(p);
    case ID_FILE_OPEN:
        return DrawOpen(p);
    case ID_FILE_SAVE:
        return DrawSave(p);
    case ID_FILE_PRINT:
        return DrawPrint(p);
    case ID_APP_ABOUT:
        return DrawAbout(p);
    case ID_COLOR_SET:
        return DrawColorSet(p);
    case ID_ANALYSIS_START:
        return DrawStart(p);
    case ID_ANALYSIS_STOP:
        return DrawStop(p);
    case ID_REVERSE_ANALYSIS:
        return DrawReverse(p);
    case ID_UNIQUENESS_CHECK:
        return DrawCheck(p);
    case ID_ZOOM_IN:
        return DrawZoom(p, true);
    case ID_ZOOM_OUT:
        return DrawZoom(p, false);
    case ID_EDIT_UNDO:
        return DrawTurnArrow(p, true);
    case ID_EDIT_REDO:
        return DrawTurnArrow(p, false);
    case kAppIconId:
        return DrawApp(p);
    default:
        return;
    }
}

class CToolIconEngine : public QIconEngine
{
public:
    explicit CToolIconEngine(int nID)
        : m_nID(nID)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = qMin(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(
            rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / kGrid, side / kGrid);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        DrawIcon(*painter, m_nID);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(
        const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pm(size * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine *clone() const override { return new CToolIconEngine(m_nID); }

private:
    int m_nID;
};

} // namespace

QIcon ToolIcon(int nID)
{
    switch (nID) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_SAVE:
    case ID_FILE_PRINT:
    case ID_APP_ABOUT:
    case ID_COLOR_SET:
    case ID_ANALYSIS_START:
    case ID_ANALYSIS_STOP:
    case ID_REVERSE_ANALYSIS:
    case ID_UNIQUENESS_CHECK:
    case ID_ZOOM_IN:
    case ID_ZOOM_OUT:
        return QIcon(new CToolIconEngine(nID));
    // The desktop's own arrows where its theme has them, the drawn ones otherwise.
    case ID_EDIT_UNDO:
        return QIcon::fromTheme(QStringLiteral("edit-undo"), QIcon(new CToolIconEngine(nID)));
    case ID_EDIT_REDO:
        return QIcon::fromTheme(QStringLiteral("edit-redo"), QIcon(new CToolIconEngine(nID)));
    default:
        return {};
    }
}

QIcon AppIcon()
{
    return QIcon(new CToolIconEngine(kAppIconId));
}
