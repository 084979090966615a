// The colour editor: three five-step sliders for red, green and blue and a swatch.
#include "dialogs/color_edit_dlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "dialogs/dialog_layout.h"
#include "dialogs/dialog_strings.h"
#include "ui/color_palette.h"

CColorEditDlg::CColorEditDlg(QWidget *parent)
    : QDialog(parent)
    , m_sliderRed(Qt::Horizontal, this)
    , m_sliderGreen(Qt::Horizontal, this)
    , m_sliderBlue(Qt::Horizontal, this)
    , m_swatch(this)
{
    setWindowTitle(DialogText(STR_COLOR_EDIT_CAPTION));
    const CDialogLayout layout(this, 181, 94);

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
        // Any movement, even one that ends where it started, recomputes the colour.
        connect(row.pSlider, &QSlider::valueChanged, this, &CColorEditDlg::OnHScroll);
        connect(row.pSlider, &QSlider::sliderReleased, this, &CColorEditDlg::OnHScroll);
        connect(row.pSlider, &QSlider::actionTriggered, this, &CColorEditDlg::OnHScroll);
    }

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
    // Placing the sliders is not a user movement: m_color keeps the caller's exact value.
    const QSignalBlocker blockRed(&m_sliderRed);
    const QSignalBlocker blockGreen(&m_sliderGreen);
    const QSignalBlocker blockBlue(&m_sliderBlue);
    m_sliderRed.setValue(PosOfChannel(RedOf(m_color)));
    m_sliderGreen.setValue(PosOfChannel(GreenOf(m_color)));
    m_sliderBlue.setValue(PosOfChannel(BlueOf(m_color)));
    UpdateSwatch();
    m_sliderRed.setFocus(Qt::OtherFocusReason);
}

void CColorEditDlg::OnHScroll()
{
    m_color = MakeColorRef(ChannelOfPos(m_sliderRed.value()), ChannelOfPos(m_sliderGreen.value()),
        ChannelOfPos(m_sliderBlue.value()));
    UpdateSwatch();
}

QColor CColorEditDlg::SwatchColor() const
{
    return m_pPalette ? m_pPalette->Nearest(m_color) : ToQColor(m_color);
}

void CColorEditDlg::UpdateSwatch()
{
    QPalette pal = m_swatch.palette();
    pal.setColor(QPalette::Window, SwatchColor());
    m_swatch.setPalette(pal);
    m_swatch.update();
}
