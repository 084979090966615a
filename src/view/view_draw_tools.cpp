#include "view/view_draw_tools.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "ui/color_palette.h"

namespace {

const QColor DARK_LINE(0x80, 0x80, 0x80);
const QColor LIGHT_LINE(0xC0, 0xC0, 0xC0);

QFont BaseClueFont()
{
    QFont font;
    // The first name is the classic Windows face; the IPA faces stand in for it elsewhere.
    font.setFamilies({ QStringLiteral("MS ゴシック"), QStringLiteral("IPAGothic"),
        QStringLiteral("IPAexGothic") });
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setKerning(false);
    return font;
}

// Room a number leaves on either side of its cell: the cell's line and at least one unit of
// white, an eighth of the cell in large cells.
qreal NumberClearance(int width)
{
    return std::max<qreal>(2, width / 8.0);
}

// Whether any number of `digits` digits, centred in a cell `width` wide as the view draws it,
// keeps its ink clear of the cell's edges.
bool NumberFits(const QFont &font, int digits, int width)
{
    const QFontMetricsF metrics(font);
    qreal inkLeft = 0;
    qreal inkRight = 0;
    for (char16_t c = u'0'; c <= u'9'; ++c) {
        const QRectF ink = metrics.boundingRect(QChar(c));
        inkLeft = c == u'0' ? ink.left() : std::min(inkLeft, ink.left());
        inkRight = c == u'0' ? ink.right() : std::max(inkRight, ink.right());
    }
    const qreal advance = metrics.horizontalAdvance(QChar('0'));
    const qreal start = (width - digits * advance) / 2;
    const qreal clearance = NumberClearance(width);
    return start + inkLeft >= clearance
        && start + (digits - 1) * advance + inkRight <= width - clearance + 1;
}

// The clue font condensed until numbers of `digits` digits fit a cell.
QFont CondensedNumberFont(const QFont &clueFont, int digits, int width)
{
    QFont font = clueFont;
    if (NumberFits(font, digits, width))
        return font;
    const int base = font.stretch() > 0 ? font.stretch() : 100;
    // Start from the share of the width the digits may take, then narrow in small steps:
    // hinting can make a face a little wider than its stretch says.
    const QFontMetricsF metrics(font);
    const qreal natural = digits * metrics.horizontalAdvance(QChar('0'));
    int stretch = natural > 0
        ? static_cast<int>(base * (width - 2 * NumberClearance(width) + 1) / natural)
        : base;
    stretch = std::clamp(stretch, 1, base - 1);
    for (;;) {
        font.setStretch(stretch);
        if (stretch == 1 || NumberFits(font, digits, width))
            return font;
        stretch = std::max(1, stretch - std::max(1, stretch / 20));
    }
}

} // namespace

ViewDrawTools::ViewDrawTools(const Puzzle &puzzle, Extent cell)
    : darkPen(DARK_LINE, 1)
    , lightPen(LIGHT_LINE, 1)
    , edgePen(Qt::black, 0)
    , font(ClueFont(cell))
    , m_cell(cell)
{
    darkPen.setCapStyle(Qt::FlatCap);
    lightPen.setCapStyle(Qt::FlatCap);
    edgePen.setCapStyle(Qt::FlatCap);
    m_fills.reserve(puzzle.colors.size() + 1);
    m_fills.push_back(LIGHT_LINE); // the undecided mark
    for (ColorRef c : puzzle.colors)
        m_fills.push_back(ToQColor(c));
}

const QColor *ViewDrawTools::ColorFill(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= m_fills.size())
        return nullptr;
    return &m_fills[static_cast<std::size_t>(index) + 1];
}

QFont ViewDrawTools::ClueFont(Extent cell)
{
    // Measure the face once at a large size and scale: the character height (ascent plus
    // descent) is the cell height and a digit is half a cell wide.
    static const auto reference = [] {
        QFont f = BaseClueFont();
        f.setPixelSize(100);
        const QFontMetricsF metrics(f);
        return std::pair<qreal, qreal>(metrics.height(), metrics.horizontalAdvance(QChar('0')));
    }();
    QFont font = BaseClueFont();
    const qreal height = reference.first > 0 ? reference.first : 100;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(cell.cy * 100.0 / height)));
    font.setPixelSize(pixelSize);
    const qreal digitWidth = reference.second * pixelSize / 100.0;
    const int wanted = cell.cx / 2;
    if (digitWidth > 0 && wanted > 0) {
        const int stretch = static_cast<int>(std::lround(100.0 * wanted / digitWidth));
        if (stretch < 97 || stretch > 103)
            font.setStretch(std::clamp(stretch, 1, 4000));
    }
    return font;
}

const QFont &ViewDrawTools::NumberFont(int digits) const
{
    if (digits <= 1)
        return font;
    const auto index = static_cast<std::size_t>(digits - 1);
    if (index >= m_numberFonts.size()) {
        // Measuring fonts is slow next to drawing, so every size is worked out once.
        static std::map<std::tuple<int, int, int>, QFont> known;
        for (std::size_t i = m_numberFonts.size(); i <= index; ++i) {
            const int n = static_cast<int>(i) + 1;
            const auto key = std::make_tuple(m_cell.cx, m_cell.cy, n);
            auto it = known.find(key);
            if (it == known.end())
                it = known.emplace(key, CondensedNumberFont(font, n, m_cell.cx)).first;
            m_numberFonts.push_back(it->second);
        }
    }
    return m_numberFonts[index];
}

const QStaticText &ViewDrawTools::NumberText(int number) const
{
    // Laying a number out costs more than drawing it, and a view shows the same few numbers
    // again and again.
    static std::unordered_map<std::uint64_t, QStaticText> known;
    const std::uint64_t key
        = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(m_cell.cx)) << 48)
        | (static_cast<std::uint64_t>(static_cast<std::uint16_t>(m_cell.cy)) << 32)
        | static_cast<std::uint32_t>(number);
    auto it = known.find(key);
    if (it == known.end()) {
        const QString digits = QString::number(number);
        QStaticText text(digits);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), NumberFont(static_cast<int>(digits.size())));
        it = known.emplace(key, text).first;
    }
    return it->second;
}
