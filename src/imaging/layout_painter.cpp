#include "imaging/layout_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace {

QColor ToColor(ColorRef c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

} // namespace

void PaintLayout(QPainter &painter, const PrintLayout &layout)
{
    painter.fillRect(QRectF(0, 0, layout.width, layout.height), ToColor(layout.background));
    for (const LayoutRect &r : layout.rects)
        painter.fillRect(QRectF(r.x, r.y, r.width, r.height), ToColor(r.fill));
    for (const LayoutLine &l : layout.lines) {
        QPen pen(ToColor(l.color), l.width);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    // Unshaped text keeps one glyph a character, so that a PDF's text reads back as typed
    // ("ff" stays two letters, not a ligature).
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    for (const LayoutText &t : layout.texts) {
        font.setPixelSize(std::max(1, static_cast<int>(t.fontSize + 0.5)));
        painter.setFont(font);
        painter.setPen(ToColor(t.color));
        const QString text = QString::fromStdString(t.text);
        const qreal advance = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
        // Numbers wider than the cell allows are condensed, never clipped.
        const qreal scale = advance > t.maxWidth ? t.maxWidth / advance : 1.0;
        painter.save();
        painter.translate(t.x + t.width / 2, t.y + t.height / 2);
        painter.scale(scale, 1.0);
        const qreal w = t.width / scale;
        painter.drawText(QRectF(-w / 2, -t.height / 2, w, t.height), Qt::AlignCenter, text);
        painter.restore();
    }
}

void PaintLayoutMillimetres(QPainter &painter, const PrintLayout &layout)
{
    PrintLayout fine = layout;
    const auto grow = [](double &v) { v *= 100; };
    grow(fine.width), grow(fine.height);
    for (LayoutRect &r : fine.rects)
        grow(r.x), grow(r.y), grow(r.width), grow(r.height);
    for (LayoutLine &l : fine.lines)
        grow(l.x1), grow(l.y1), grow(l.x2), grow(l.y2), grow(l.width);
    for (LayoutText &t : fine.texts)
        grow(t.x), grow(t.y), grow(t.width), grow(t.height), grow(t.fontSize), grow(t.maxWidth);
    painter.save();
    painter.scale(0.01, 0.01);
    PaintLayout(painter, fine);
    painter.restore();
}
