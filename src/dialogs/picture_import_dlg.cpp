// The dialog that turns a picture into a puzzle.
#include "dialogs/picture_import_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/dialog_layout.h"
#include "dialogs/dialog_strings.h"
#include "dialogs/preview_check.h"
#include "exchange/color_names.h"
#include "imaging/image_import.h"
#include "imaging/picture_conversion.h"
#include "ui/exchange_message_text.h"

namespace {

constexpr int VIEW_SIDE = 320; // pixels of each picture box
constexpr int PHOTO_WIDTH = 50; // cells across first offered for a large photograph
constexpr int SMALL_WIDTH = 100; // pictures up to this wide first come in at their own size
constexpr int WIDTH_MAX = 1000; // cells across the dialog offers at most
constexpr int PHOTO_COLORS = 6;

// The background choices in the order of the list.
constexpr BackgroundKind kBackgrounds[] = { BackgroundKind::Auto, BackgroundKind::Transparent,
    BackgroundKind::Corner, BackgroundKind::Color, BackgroundKind::Threshold };
constexpr const char *kBackgroundTexts[] = { STR_BACKGROUND_AUTO, STR_BACKGROUND_TRANSPARENT,
    STR_BACKGROUND_CORNER, STR_BACKGROUND_COLOR, STR_BACKGROUND_THRESHOLD };

QPixmap Fitted(const QImage &image)
{
    const bool enlarge = image.width() < VIEW_SIDE && image.height() < VIEW_SIDE;
    return QPixmap::fromImage(image.scaled(VIEW_SIDE, VIEW_SIDE, Qt::KeepAspectRatio,
        enlarge ? Qt::FastTransformation : Qt::SmoothTransformation));
}

// One pixel a cell, blank cells white.
QImage CellImage(const Puzzle &p)
{
    QImage image(std::max(p.width, 1), std::max(p.height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int code = p.Cell(x, y);
            if (code >= 0) {
                const ColorRef c = p.colors[static_cast<std::size_t>(code)];
                image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
            }
        }
    }
    return image;
}

QLabel *PictureBox(QWidget *parent, const char *name)
{
    auto *pBox = new QLabel(parent);
    pBox->setObjectName(QString::fromLatin1(name));
    pBox->setFixedSize(VIEW_SIDE + 4, VIEW_SIDE + 4);
    pBox->setAlignment(Qt::AlignCenter);
    pBox->setFrameShape(QFrame::StyledPanel);
    return pBox;
}

} // namespace

CPictureImportDlg::CPictureImportDlg(
    const QImage &picture, const ImageReadOptions &options, QWidget *parent)
    : QDialog(parent)
    , m_pixels(ImportPixels(picture))
    , m_base(options)
{
    setWindowTitle(DialogText(STR_PICTURE_IMPORT_CAPTION));
    setFont(DialogFont());

    const Extent natural = PictureGridSize(m_pixels, {});
    ImageReadOptions start = options;
    if (start.width <= 0)
        start.width = natural.cx <= SMALL_WIDTH ? natural.cx : PHOTO_WIDTH;
    if (start.colors <= 0) {
        Puzzle own;
        ExchangeMessage error;
        ImageReadOptions keep = start;
        keep.colors = 0;
        keep.maxColors = IMAGE_COLORS_MAX;
        start.colors = ConvertPicture(m_pixels, keep, own, error)
            ? std::clamp(static_cast<int>(own.colors.size()), 1, IMAGE_COLORS_MAX)
            : PHOTO_COLORS;
    }
    if (start.cleanUp == IMAGE_CLEAN_UP_AUTO)
        start.cleanUp = IsPhotograph(m_pixels) ? IMAGE_CLEAN_UP_PHOTO : 0;

    auto *pGrid = new QGridLayout(this);
    pGrid->addWidget(new QLabel(DialogText(STR_PICTURE_SOURCE), this), 0, 0);
    pGrid->addWidget(new QLabel(DialogText(STR_PICTURE_RESULT), this), 0, 1);
    m_pSource = PictureBox(this, "IDC_PICTURE_SOURCE");
    m_pSource->setPixmap(Fitted(picture));
    pGrid->addWidget(m_pSource, 1, 0);
    m_pPreview = PictureBox(this, "IDC_PICTURE_PREVIEW");
    pGrid->addWidget(m_pPreview, 1, 1);
    m_pSource->setCursor(Qt::CrossCursor);
    m_pSource->installEventFilter(this);
    auto *pHint = new QLabel(DialogText(STR_PICTURE_PICK_HINT), this);
    pHint->setWordWrap(true);
    pHint->setMaximumWidth(VIEW_SIDE + 4);
    pGrid->addWidget(pHint, 2, 0, Qt::AlignTop);
    auto *pResult = new QVBoxLayout;
    m_pSummary = new QLabel(this);
    m_pSummary->setObjectName(QStringLiteral("IDC_PICTURE_SUMMARY"));
    pResult->addWidget(m_pSummary);
    m_pNoBlank = new QLabel(DialogText(STR_PICTURE_NO_BLANK), this);
    m_pNoBlank->setObjectName(QStringLiteral("IDC_PICTURE_NO_BLANK"));
    m_pNoBlank->setWordWrap(true);
    m_pNoBlank->setMaximumWidth(VIEW_SIDE + 4);
    m_pNoBlank->setStyleSheet(QStringLiteral("color: #B00000"));
    pResult->addWidget(m_pNoBlank);
    m_pCheck = new QLabel(this);
    m_pCheck->setObjectName(QStringLiteral("IDC_PICTURE_CHECK"));
    pResult->addWidget(m_pCheck);
    pGrid->addLayout(pResult, 2, 1, Qt::AlignTop);
    m_pChecker = new CPreviewCheck(this);
    connect(m_pChecker, &CPreviewCheck::Finished, this,
        [this](const PreviewVerdict &verdict) { ShowVerdict(verdict); });

    auto *pSettings = new QGridLayout;
    const auto addRow = [&](const char *label, QWidget *pField) {
        auto *pLabel = new QLabel(DialogText(label), this);
        pLabel->setBuddy(pField);
        const int row = pSettings->rowCount();
        pSettings->addWidget(pLabel, row, 0);
        pSettings->addWidget(pField, row, 1);
    };
    m_pWidth = new QSpinBox(this);
    m_pWidth->setObjectName(QStringLiteral("IDC_PICTURE_WIDTH"));
    m_pWidth->setRange(1, std::clamp(std::max(natural.cx, SMALL_WIDTH), 1, WIDTH_MAX));
    m_pWidth->setValue(start.width);
    addRow(STR_PICTURE_WIDTH, m_pWidth);
    m_pColors = new QSpinBox(this);
    m_pColors->setObjectName(QStringLiteral("IDC_PICTURE_COLORS"));
    m_pColors->setRange(1, IMAGE_COLORS_MAX);
    m_pColors->setValue(start.colors);
    addRow(STR_PICTURE_COLORS, m_pColors);
    m_pCleanUp = new QSpinBox(this);
    m_pCleanUp->setObjectName(QStringLiteral("IDC_PICTURE_CLEAN_UP"));
    m_pCleanUp->setRange(0, IMAGE_CLEAN_UP_MAX);
    m_pCleanUp->setSuffix(DialogText(STR_CLEAN_UP_SUFFIX));
    m_pCleanUp->setSpecialValueText(DialogText(STR_CLEAN_UP_OFF));
    m_pCleanUp->setValue(start.cleanUp);
    addRow(STR_PICTURE_CLEAN_UP, m_pCleanUp);
    m_pBackground = new QComboBox(this);
    m_pBackground->setObjectName(QStringLiteral("IDC_PICTURE_BACKGROUND"));
    for (const char *text : kBackgroundTexts)
        m_pBackground->addItem(DialogText(text));
    const auto chosen
        = std::find(std::begin(kBackgrounds), std::end(kBackgrounds), start.background.kind);
    m_pBackground->setCurrentIndex(static_cast<int>(chosen - std::begin(kBackgrounds)));
    addRow(STR_PICTURE_BACKGROUND, m_pBackground);
    m_pBackgroundColor = new QLineEdit(this);
    m_pBackgroundColor->setObjectName(QStringLiteral("IDC_PICTURE_BACKGROUND_COLOR"));
    m_pBackgroundColor->setInputMask(QStringLiteral("\\#HHHHHH"));
    m_pBackgroundColor->setText(QString::fromStdString(HexColor(start.background.color)));
    addRow(STR_BACKGROUND_COLOR_LABEL, m_pBackgroundColor);
    m_pThreshold = new QSpinBox(this);
    m_pThreshold->setObjectName(QStringLiteral("IDC_PICTURE_THRESHOLD"));
    m_pThreshold->setRange(0, 100);
    m_pThreshold->setValue(start.background.lightness);
    addRow(STR_THRESHOLD_LABEL, m_pThreshold);
    m_pSnap = new QCheckBox(DialogText(STR_PICTURE_SNAP), this);
    m_pSnap->setObjectName(QStringLiteral("IDC_PICTURE_SNAP"));
    m_pSnap->setChecked(start.snap);
    pSettings->addWidget(m_pSnap, pSettings->rowCount(), 0, 1, 2);
    pSettings->setRowStretch(pSettings->rowCount(), 1);
    pGrid->addLayout(pSettings, 1, 2);

    auto *pButtons = new QDialogButtonBox(this);
    QPushButton *pOk = pButtons->addButton(DialogText(STR_OK), QDialogButtonBox::AcceptRole);
    pOk->setObjectName(QStringLiteral("IDOK"));
    pOk->setDefault(true);
    pButtons->addButton(DialogText(STR_CANCEL), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("IDCANCEL"));
    pGrid->addWidget(pButtons, 3, 0, 1, 3);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const auto update = [this] { UpdatePreview(); };
    connect(m_pWidth, &QSpinBox::valueChanged, this, update);
    connect(m_pColors, &QSpinBox::valueChanged, this, update);
    connect(m_pCleanUp, &QSpinBox::valueChanged, this, update);
    connect(m_pThreshold, &QSpinBox::valueChanged, this, update);
    connect(m_pSnap, &QCheckBox::toggled, this, update);
    connect(m_pBackground, &QComboBox::currentIndexChanged, this, update);
    connect(m_pBackgroundColor, &QLineEdit::textChanged, this, update);
    UpdatePreview();
}

ImageReadOptions CPictureImportDlg::Options() const
{
    ImageReadOptions options = m_base;
    options.width = m_pWidth->value();
    options.height = 0;
    options.colors = m_pColors->value();
    options.snap = m_pSnap->isChecked();
    options.cleanUp = m_pCleanUp->value();
    const int index = std::clamp(
        m_pBackground->currentIndex(), 0, static_cast<int>(std::size(kBackgrounds)) - 1);
    options.background.kind = kBackgrounds[index];
    options.background.color = ParseHexColor(m_pBackgroundColor->text().toStdString())
                                   .value_or(options.background.color);
    options.background.lightness = m_pThreshold->value();
    return options;
}

void CPictureImportDlg::UpdatePreview()
{
    const ImageReadOptions options = Options();
    m_pBackgroundColor->setEnabled(options.background.kind == BackgroundKind::Color);
    m_pThreshold->setEnabled(options.background.kind == BackgroundKind::Threshold);
    m_pColors->setEnabled(options.background.kind != BackgroundKind::Threshold);
    ExchangeMessage error;
    Puzzle result;
    if (!ConvertPicture(m_pixels, options, result, error)) {
        m_pChecker->Cancel();
        m_result = Puzzle();
        m_preview = QImage();
        m_pPreview->clear();
        m_pSummary->setText(DialogText(STR_PICTURE_FAILED).arg(MessageText(error)));
        m_pNoBlank->hide();
        m_pCheck->clear();
        return;
    }
    m_result = std::move(result);
    m_preview = CellImage(m_result);
    m_pPreview->setPixmap(QPixmap::fromImage(
        m_preview.scaled(VIEW_SIDE, VIEW_SIDE, Qt::KeepAspectRatio, Qt::FastTransformation)));
    m_pSummary->setText(DialogText(STR_PICTURE_SUMMARY)
                            .arg(m_result.width)
                            .arg(m_result.height)
                            .arg(m_result.colors.size()));
    m_pNoBlank->setVisible(std::find(m_result.cells.begin(), m_result.cells.end(), CELL_BLANK)
        == m_result.cells.end());
    m_pCheck->setText(DialogText(STR_PICTURE_CHECK).arg(DialogText(STR_PREVIEW_CHECKING)));
    m_pChecker->Start(m_result);
}

void CPictureImportDlg::ShowVerdict(const PreviewVerdict &verdict)
{
    m_pCheck->setText(DialogText(STR_PICTURE_CHECK).arg(PreviewVerdictText(verdict)));
}

void CPictureImportDlg::PickBackground(int x, int y)
{
    if (x < 0 || y < 0 || x >= m_pixels.width || y >= m_pixels.height)
        return;
    const Argb p = m_pixels.At(x, y);
    const ColorRef color = MakeColorRef(static_cast<int>((p >> 16) & 0xFF),
        static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF));
    const QSignalBlocker blockText(m_pBackgroundColor);
    m_pBackgroundColor->setText(QString::fromStdString(HexColor(color)));
    const auto chosen
        = std::find(std::begin(kBackgrounds), std::end(kBackgrounds), BackgroundKind::Color);
    const QSignalBlocker blockKind(m_pBackground);
    m_pBackground->setCurrentIndex(static_cast<int>(chosen - std::begin(kBackgrounds)));
    UpdatePreview();
}

bool CPictureImportDlg::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != m_pSource || pEvent->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(pWatched, pEvent);
    const auto *pMouse = static_cast<QMouseEvent *>(pEvent);
    if (pMouse->button() != Qt::LeftButton)
        return false;
    // The picture is shown whole and centred in the box.
    const QSize shown = m_pSource->pixmap().size();
    if (shown.isEmpty())
        return true;
    const QRect box = m_pSource->contentsRect();
    const QPointF at = pMouse->position()
        - QPointF(box.x() + (box.width() - shown.width()) / 2.0,
            box.y() + (box.height() - shown.height()) / 2.0);
    PickBackground(static_cast<int>(at.x() * m_pixels.width / shown.width()),
        static_cast<int>(at.y() * m_pixels.height / shown.height()));
    return true;
}

bool RunPictureImportDlg(QWidget *parent, const QImage &picture, ImageReadOptions &options)
{
    CPictureImportDlg dialog(picture, options, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = dialog.Options();
    return true;
}
