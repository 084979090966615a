// The colour editor: three five-step sliders, an exact "#RRGGBB" field with Qt's colour
// dialog beside them, and a swatch.
#include "dialogs/color_edit_dlg.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <optional>

#include "dialogs/dialog_layout.h"
#include "dialogs/dialog_strings.h"
#include "exchange/color_names.h"
#include "ui/color_palette.h"

namespace {

// The colour of "#RRGGBB" (the '#' may be left out), or nothing while the six digits are not
// all there.
std::optional<ColorRef> FullHexColor(const QString &text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    if (digits.size() != 6)
        return std::nullopt;
    return ParseHexColor(digits.toStdString());
}

} // namespace

CColorEditDlg::CColorEditDlg(QWidget *parent)
    : QDialog(parent)
    , m_sliderRed(Qt::Horizontal, this)
    , m_sliderGreen(Qt::Horizontal, this)
    , m_sliderBlue(Qt::Horizontal, this)
    , m_editHex(this)
    , m_btnPick(DialogText(STR_PICK_COLOR), this)
    , m_swatch(this)
{
    setWindowTitle(DialogText(STR_COLOR_EDIT_CAPTION));
    const CDialogLayout layout(this, 181, 108);

    auto *pGroup = new QGroupBox(DialogText(STR_RGB_GROUP), this);
    layout.Place(pGroup, 30, 5, 85, 80);
    pGroup->lower();

    // Centred over the swatch, with room for the longer English word.
    auto *pSwatchLabel = new QLabel(DialogText(STR_SWATCH_LABEL), this);
    pSwatchLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout.Place(pSwatchLabel, 1, 5, 28, 8);
    m_swatch.setObjectName(QStringLiteral("IDC_SWATCH"));
    m_swatch.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_swatch.setAutoFillBackground(true);
    layout.Place(&m_swatch, 5, 15, 20, 20);

    layout.Place(new QLabel(DialogText(STR_SCALE_MIN), this), 64, 15, 8, 8);
    layout.Place(new QLabel(DialogText(STR_SCALE_MAX), this), 97, 15, 13, 8);

    struct Row
    {
        QSlider *pSlider;
        const char *label;
        const char *name;
        int y;
    };
    const Row rows[] = { { &m_sliderRed, STR_RED_LABEL, "IDC_RED", 25 },
        { &m_sliderGreen, STR_GREEN_LABEL, "IDC_GREEN", 45 },
        { &m_sliderBlue, STR_BLUE_LABEL, "IDC_BLUE", 65 } };
    for (const Row &row : rows) {
        auto *pLabel = new QLabel(DialogText(row.label), this);
        layout.Place(pLabel, 35, row.y + 5, 22, 8);
        pLabel->setBuddy(row.pSlider);
        row.pSlider->setObjectName(QString::fromLatin1(row.name));
        row.pSlider->setRange(0, 4);
        row.pSlider->setPageStep(1);
        row.pSlider->setTickInterval(1);
        row.pSlider->setTickPosition(QSlider::TicksAbove);
        layout.Place(row.pSlider, 60, row.y, 50, 15);
        // Any movement, even one that ends where it started, snaps the slider's channel.
        QSlider *pSlider = row.pSlider;
        const auto moved = [this, pSlider] { OnHScroll(pSlider); };
        connect(pSlider, &QSlider::valueChanged, this, moved);
        connect(pSlider, &QSlider::sliderReleased, this, moved);
        connect(pSlider, &QSlider::actionTriggered, this, moved);
    }

    auto *pHexLabel = new QLabel(DialogText(STR_HEX_LABEL), this);
    layout.Place(pHexLabel, 30, 91, 28, 8);
    pHexLabel->setBuddy(&m_editHex);
    m_editHex.setObjectName(QStringLiteral("IDC_HEX"));
    m_editHex.setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{0,6}")), &m_editHex));
    layout.Place(&m_editHex, 60, 89, 50, 13);
    connect(&m_editHex, &QLineEdit::textEdited, this, [this] { OnHexEdited(false); });
    connect(&m_editHex, &QLineEdit::editingFinished, this, [this] { OnHexEdited(true); });
    m_btnPick.setObjectName(QStringLiteral("IDC_PICK_COLOR"));
    m_btnPick.setAutoDefault(false);
    layout.Place(&m_btnPick, 125, 89, 50, 14);
    connect(&m_btnPick, &QPushButton::clicked, this, &CColorEditDlg::OnPickColor);

    auto *pOk = new QPushButton(DialogText(STR_OK), this);
    pOk->setObjectName(QStringLiteral("IDOK"));
    pOk->setDefault(true);
    layout.Place(pOk, 125, 5, 50, 14);
    auto *pCancel = new QPushButton(DialogText(STR_CANCEL), this);
    pCancel->setObjectName(QStringLiteral("IDCANCEL"));
    layout.Place(pCancel, 125, 20, 50, 14);
    connect(pOk, &QPushButton::clicked, this, &CColorEditDlg::accept);
    connect(pCancel, &QPushButton::clicked, this, &CColorEditDlg::reject);
}

void CColorEditDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        OnInitDialog();
}

void CColorEditDlg::OnInitDialog()
{
    setWindowTitle(DialogText(m_bChange ? STR_COLOR_EDIT_CAPTION : IDS_ADD_COLOR_CAPTION));
    SetExactColor(m_color);
    m_sliderRed.setFocus(Qt::OtherFocusReason);
}

void CColorEditDlg::OnHScroll(const QSlider *pSlider)
{
    const int level = ChannelOfPos(pSlider->value());
    const int red = pSlider == &m_sliderRed ? level : RedOf(m_color);
    const int green = pSlider == &m_sliderGreen ? level : GreenOf(m_color);
    const int blue = pSlider == &m_sliderBlue ? level : BlueOf(m_color);
    m_color = MakeColorRef(red, green, blue);
    UpdateSwatch();
}

void CColorEditDlg::OnHexEdited(bool bFinished)
{
    // While typing, a colour is taken once all six digits are there; leaving the field also
    // takes the three-digit form and shows the colour in full again.
    std::optional<ColorRef> color = FullHexColor(m_editHex.text());
    if (!color && bFinished)
        color = ParseHexColor(m_editHex.text().toStdString());
    if (color)
        SetExactColor(*color);
    else if (bFinished)
        UpdateSwatch();
}

void CColorEditDlg::OnPickColor()
{
    QColorDialog dialog(ToQColor(m_color), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    if (chosen.isValid())
        SetExactColor(MakeColorRef(chosen.red(), chosen.green(), chosen.blue()));
}

void CColorEditDlg::SetExactColor(ColorRef color)
{
    m_color = color;
    // Placing the sliders is not a user movement: m_color keeps its exact value.
    const QSignalBlocker blockRed(&m_sliderRed);
    const QSignalBlocker blockGreen(&m_sliderGreen);
    const QSignalBlocker blockBlue(&m_sliderBlue);
    m_sliderRed.setValue(PosOfChannel(RedOf(m_color)));
    m_sliderGreen.setValue(PosOfChannel(GreenOf(m_color)));
    m_sliderBlue.setValue(PosOfChannel(BlueOf(m_color)));
    UpdateSwatch();
}

QColor CColorEditDlg::SwatchColor() const
{
    return ToQColor(m_color);
}

void CColorEditDlg::UpdateSwatch()
{
    // The field follows the colour, except while the user is typing a colour into it.
    const std::optional<ColorRef> typed = FullHexColor(m_editHex.text());
    if (!m_editHex.hasFocus() || !typed || *typed != m_color)
        m_editHex.setText(QString::fromStdString(HexColor(m_color)));
    QPalette pal = m_swatch.palette();
    pal.setColor(QPalette::Window, SwatchColor());
    m_swatch.setPalette(pal);
    m_swatch.update();
}
