// The dialog that asks for the width and height of a new empty puzzle.
#include "dialogs/new_size_dlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <optional>

#include "dialogs/dialog_layout.h"
#include "dialogs/dialog_strings.h"
#include "dialogs/up_down_ctrl.h"
#include "ui/user_prompts.h"

namespace {

// Reads a whole number from the field or tells the user what is wanted and focuses the field.
std::optional<int> ReadIntField(
    CUserPrompts &prompts, QWidget *pDialog, QLineEdit *pField, int nMin, int nMax)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    const QString text = pField->text();
    QString prompt;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!wholeNumber.match(text).hasMatch())
        prompt = DialogText(STR_PARSE_INT);
    else if (!ok || value < nMin || value > nMax) // too long for an int is out of range too
        prompt = DialogText(STR_PARSE_INT_RANGE).arg(nMin).arg(nMax);
    if (prompt.isEmpty())
        return value;
    prompts.MessageBox(pDialog, prompt, MessageBoxKind::Ok);
    pField->setFocus(Qt::OtherFocusReason);
    pField->selectAll();
    return std::nullopt;
}

} // namespace

CNewSizeDlg::CNewSizeDlg(CUserPrompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_prompts(prompts)
{
    setWindowTitle(DialogText(STR_NEW_SIZE_CAPTION));
    const CDialogLayout layout(this, 151, 59);

    auto *pGroup = new QGroupBox(DialogText(STR_SIZE_GROUP), this);
    layout.Place(pGroup, 5, 5, 80, 45);

    // Children of the dialog, not of the group, so that dialog units place them directly.
    auto *pWidthLabel = new QLabel(DialogText(STR_WIDTH_LABEL), this);
    layout.Place(pWidthLabel, 10, 20, 30, 8);
    m_pWidth = new QLineEdit(this);
    m_pWidth->setObjectName(QStringLiteral("IDC_WIDTH"));
    layout.Place(m_pWidth, 10, 30, 30, 14);
    pWidthLabel->setBuddy(m_pWidth);
    m_pWidthSpin = new CUpDownCtrl(this);
    m_pWidthSpin->setObjectName(QStringLiteral("IDC_WIDTH_SPIN"));
    layout.Place(m_pWidthSpin, 40, 30, 10, 14);
    m_pWidthSpin->SetBuddy(m_pWidth);

    auto *pHeightLabel = new QLabel(DialogText(STR_HEIGHT_LABEL), this);
    layout.Place(pHeightLabel, 50, 20, 30, 8);
    m_pHeight = new QLineEdit(this);
    m_pHeight->setObjectName(QStringLiteral("IDC_HEIGHT"));
    layout.Place(m_pHeight, 50, 30, 30, 14);
    pHeightLabel->setBuddy(m_pHeight);
    m_pHeightSpin = new CUpDownCtrl(this);
    m_pHeightSpin->setObjectName(QStringLiteral("IDC_HEIGHT_SPIN"));
    layout.Place(m_pHeightSpin, 80, 30, 8, 14);
    m_pHeightSpin->SetBuddy(m_pHeight);

    auto *pOk = new QPushButton(DialogText(STR_OK), this);
    pOk->setObjectName(QStringLiteral("IDOK"));
    pOk->setDefault(true);
    layout.Place(pOk, 95, 5, 50, 14);
    auto *pCancel = new QPushButton(DialogText(STR_CANCEL), this);
    pCancel->setObjectName(QStringLiteral("IDCANCEL"));
    layout.Place(pCancel, 95, 20, 50, 14);

    connect(pOk, &QPushButton::clicked, this, &CNewSizeDlg::accept);
    connect(pCancel, &QPushButton::clicked, this, &CNewSizeDlg::reject);
}

void CNewSizeDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        OnInitDialog();
}

void CNewSizeDlg::OnInitDialog()
{
    m_pWidth->setText(QString::number(m_nWidth));
    m_pHeight->setText(QString::number(m_nHeight));
    // Reversed on purpose: the up arrow counts down towards 1, the down arrow up to 100.
    m_pWidthSpin->SetRange(SIZE_LARGEST, SIZE_SMALLEST);
    m_pHeightSpin->SetRange(SIZE_LARGEST, SIZE_SMALLEST);
    m_pWidth->setFocus(Qt::OtherFocusReason);
    m_pWidth->selectAll();
}

void CNewSizeDlg::accept()
{
    const std::optional<int> height
        = ReadIntField(m_prompts, this, m_pHeight, SIZE_SMALLEST, SIZE_LARGEST);
    if (!height)
        return;
    const std::optional<int> width
        = ReadIntField(m_prompts, this, m_pWidth, SIZE_SMALLEST, SIZE_LARGEST);
    if (!width)
        return;
    m_nHeight = *height;
    m_nWidth = *width;
    QDialog::accept();
}
