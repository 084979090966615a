#include "app/color_bar.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "dialogs/color_list_box.h"
#include "document/kelmora_doc.h"
#include "ui/color_palette.h"
#include "view/kelmora_view.h"

namespace {

// The bar's own texts.
QString BarTitle()
{
    return QCoreApplication::translate("CColorBar", "カラー バー");
}

constexpr int kSwatchSide = 16;

// Swatch i shows code i - 2: the undecided marker, the blank marker, then colour 0, 1, ...
int CodeOfSwatch(std::size_t i)
{
    return static_cast<int>(i) - 2;
}

} // namespace

void CSwatchButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        emit DoubleClicked();
        event->accept();
        return;
    }
    QToolButton::mouseDoubleClickEvent(event);
}

CColorBar::CColorBar(CKelmoraDoc *pDoc, QWidget *parent)
    : QToolBar(BarTitle(), parent)
    , m_pDoc(pDoc)
    , m_pGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ColorBar"));
    setIconSize(QSize(kSwatchSide, kSwatchSide));
    setAllowedAreas(Qt::AllToolBarAreas);
    m_pGroup->setExclusive(true);
    if (m_pDoc) {
        connect(m_pDoc, &CDocumentBase::DocumentReplaced, this, &CColorBar::Refresh);
        connect(m_pDoc, &CDocumentBase::ContentsChanged, this, &CColorBar::Refresh);
    }
    Refresh();
}

void CColorBar::SetView(CKelmoraView *pView)
{
    if (m_pView)
        disconnect(m_pView, nullptr, this, nullptr);
    m_pView = pView;
    if (m_pView) {
        connect(m_pView, &CKelmoraView::ColorsChanged, this, &CColorBar::Refresh);
        // Analysis starts and ends arrive as command state changes.
        connect(m_pView, &CKelmoraView::CommandStateChanged, this, &CColorBar::Refresh);
    }
    Refresh();
}

std::vector<int> CColorBar::SwatchCodes() const
{
    std::vector<int> codes;
    for (std::size_t i = 0; i < m_swatches.size(); ++i)
        codes.push_back(CodeOfSwatch(i));
    return codes;
}

CSwatchButton *CColorBar::Swatch(int code) const
{
    const long i = static_cast<long>(code) + 2;
    if (i < 0 || i >= static_cast<long>(m_swatches.size()))
        return nullptr;
    return m_swatches[static_cast<std::size_t>(i)];
}

int CColorBar::PressedCode() const
{
    for (std::size_t i = 0; i < m_swatches.size(); ++i) {
        if (m_swatches[i]->isChecked())
            return CodeOfSwatch(i);
    }
    return CELL_UNDECIDED - 1;
}

void CColorBar::Refresh()
{
    const bool hasPuzzle = m_pDoc && !m_pDoc->GetPuzzle().IsEmpty();
    const std::vector<ColorRef> colors
        = hasPuzzle ? m_pDoc->GetPuzzle().colors : std::vector<ColorRef> {};
    if (!m_bBuilt || colors != m_shownColors)
        Rebuild(colors);
    // Names may change while the colours stay: the tool tips follow every refresh.
    for (std::size_t k = 0; hasPuzzle && k < colors.size(); ++k) {
        if (CSwatchButton *pSwatch = Swatch(static_cast<int>(k))) {
            const QString rgb = CColorListBox::ItemText(colors[k]);
            const QString name = QString::fromStdString(m_pDoc->GetPuzzle().metadata.ColorName(k));
            pSwatch->setToolTip(name.isEmpty() ? rgb : QStringLiteral("%1 (%2)").arg(name, rgb));
        }
    }
    if (CSwatchButton *pCurrent = m_pView ? Swatch(m_pView->CurrentColor()) : nullptr) {
        pCurrent->setChecked(true);
    } else if (QAbstractButton *pChecked = m_pGroup->checkedButton()) {
        // A current colour the bar does not show (none yet): nothing pressed.
        m_pGroup->setExclusive(false);
        pChecked->setChecked(false);
        m_pGroup->setExclusive(true);
    }
    // Only a view that may be edited takes a new colour.
    setEnabled(hasPuzzle && m_pView && m_pView->CanEdit());
}

void CColorBar::Rebuild(const std::vector<ColorRef> &colors)
{
    // A widget's action owns the widget: deleting the actions takes the swatches along, and
    // each swatch leaves the button group as it goes.
    for (QAction *pAction : m_actions)
        delete pAction;
    m_actions.clear();
    m_swatches.clear();
    m_shownColors = colors;
    m_bBuilt = true;
    if (!m_pDoc || m_pDoc->GetPuzzle().IsEmpty())
        return;

    std::vector<ColorRef> shown { COLORREF_UNDECIDED, COLORREF_BLANK };
    shown.insert(shown.end(), colors.begin(), colors.end());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int code = CodeOfSwatch(i);
        auto *pSwatch = new CSwatchButton(this);
        pSwatch->setCheckable(true);
        pSwatch->setAutoRaise(true);
        pSwatch->setIconSize(iconSize());
        pSwatch->setIcon(SwatchIcon(code, shown[i]));
        // "R, G, B" for a colour, the marker's name otherwise.
        pSwatch->setToolTip(CColorListBox::ItemText(shown[i]));
        pSwatch->setProperty("code", code);
        m_pGroup->addButton(pSwatch);
        connect(pSwatch, &QToolButton::clicked, this, [this, code] { OnSwatchClicked(code); });
        connect(pSwatch, &CSwatchButton::DoubleClicked, this,
            [this, code] { OnSwatchDoubleClicked(code); });
        m_actions.push_back(addWidget(pSwatch));
        if (code == CELL_BLANK)
            m_actions.push_back(addSeparator());
        m_swatches.push_back(pSwatch);
    }
}

QIcon CColorBar::SwatchIcon(int code, ColorRef color) const
{
    QPixmap pixmap(kSwatchSide, kSwatchSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QRect square(0, 0, kSwatchSide - 1, kSwatchSide - 1);
    QColor fill = Qt::white;
    if (code >= 0)
        fill = ToQColor(color);
    painter.setPen(Qt::black);
    painter.setBrush(fill);
    painter.drawRect(square);
    if (code == CELL_UNDECIDED) {
        // The small grey mark the grid shows in an undecided cell.
        const int inset = 3 * kSwatchSide / 8;
        painter.fillRect(QRect(inset, inset, kSwatchSide - 2 * inset, kSwatchSide - 2 * inset),
            QColor(192, 192, 192));
    }
    painter.end();
    return QIcon(pixmap);
}

void CColorBar::OnSwatchClicked(int code)
{
    if (m_pView)
        m_pView->SetCurrentColor(code);
    Refresh();
}

void CColorBar::OnSwatchDoubleClicked(int code)
{
    if (!m_pView)
        return;
    m_pView->SetCurrentColor(code);
    m_pView->FillWithCurrentColor();
    // The keys keep going to the grid.
    m_pView->setFocus();
    Refresh();
}
