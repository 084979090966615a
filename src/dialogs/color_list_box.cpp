// A list of colours, each drawn as a swatch with its "R, G, B" values or a cell state's name.
#include "dialogs/color_list_box.h"

#include <QAbstractItemDelegate>
#include <QPainter>

#include "dialogs/dialog_strings.h"
#include "ui/color_palette.h"

namespace {

constexpr int COLOR_ROLE = Qt::UserRole;

// Paints one item: a square swatch as wide as the text is high, then the text.
class CColorItemDelegate : public QAbstractItemDelegate
{
public:
    explicit CColorItemDelegate(CColorListBox *pList)
        : QAbstractItemDelegate(pList)
        , m_pList(pList)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const QFontMetrics fm(option.font);
        return QSize(fm.height() + 13 * fm.averageCharWidth(), fm.height());
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const QFontMetrics fm(option.font);
        const int h = fm.height();
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &pal = option.palette;
        const ColorRef color = index.data(COLOR_ROLE).toUInt();

        painter->save();
        painter->setFont(option.font);
        painter->fillRect(r, selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
        painter->setPen(
            selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
        painter->drawText(
            QPoint(r.left() + h, r.top() + fm.ascent()), CColorListBox::ItemText(color));

        // The swatch covers the pixels left+1 .. left+h-2 and top+1 .. bottom-1, framed black.
        const QRect swatch(r.left() + 1, r.top() + 1, h - 2, r.height() - 2);
        DrawSquare(painter, swatch, m_pList->SwatchColor(color), Qt::black);
        if (color == COLORREF_UNDECIDED) {
            const int inset = 3 * h / 8 - 1;
            DrawSquare(painter, swatch.adjusted(inset, inset, -inset, -inset),
                QColor(192, 192, 192), Qt::white);
        }

        if (option.state & QStyle::State_HasFocus) {
            painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter->setPen(QPen(Qt::white, 0, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    static void DrawSquare(
        QPainter *painter, const QRect &rect, const QColor &fill, const QColor &frame)
    {
        if (rect.width() <= 0 || rect.height() <= 0)
            return;
        painter->fillRect(rect, fill);
        painter->setPen(QPen(frame, 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }

    CColorListBox *m_pList;
};

} // namespace

CColorListBox::CColorListBox(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("IDC_COLOR_LIST"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new CColorItemDelegate(this));
}

int CColorListBox::AddItem(ColorRef color)
{
    auto *pItem = new QListWidgetItem(this);
    pItem->setData(COLOR_ROLE, QVariant::fromValue<uint>(color));
    return count() - 1;
}

void CColorListBox::DeleteItem(int index)
{
    delete takeItem(index);
    SetCurSel(-1);
}

ColorRef CColorListBox::ItemData(int index) const
{
    const QListWidgetItem *pItem = item(index);
    return pItem ? pItem->data(COLOR_ROLE).toUInt() : 0;
}

void CColorListBox::SetItemData(int index, ColorRef color)
{
    if (QListWidgetItem *pItem = item(index))
        pItem->setData(COLOR_ROLE, QVariant::fromValue<uint>(color));
}

int CColorListBox::CurSel() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void CColorListBox::SetCurSel(int index)
{
    if (index >= 0 && index < count()) {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        return;
    }
    clearSelection();
    setCurrentRow(-1, QItemSelectionModel::Clear);
}

QString CColorListBox::ItemText(ColorRef color)
{
    if (color == COLORREF_UNDECIDED)
        return DialogText(STR_UNDECIDED);
    if (color == COLORREF_BLANK)
        return DialogText(STR_BLANK);
    return QString::asprintf("%d, %d, %d", RedOf(color), GreenOf(color), BlueOf(color));
}

QColor CColorListBox::SwatchColor(ColorRef color) const
{
    if (color == COLORREF_UNDECIDED || color == COLORREF_BLANK)
        return Qt::white;
    return ToQColor(color);
}
