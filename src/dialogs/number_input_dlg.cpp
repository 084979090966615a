// The clue number entry dialog for one column or row, with buttons to walk to its neighbours.
#include "dialogs/number_input_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "dialogs/dialog_ids.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/dialog_strings.h"

CNumberInputDlg::CNumberInputDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(DialogText(STR_NUMBER_INPUT_CAPTION));
    const CDialogLayout layout(this, 221, 75);

    // Created in tab order: the field, "終了", then "前"; Cancel and "次" take focus only
    // when clicked.
    m_pLabel = new QLabel(DialogText(STR_NUMBERS_LABEL), this);
    m_pLabel->setObjectName(QStringLiteral("IDC_NUMBERS_LABEL"));
    layout.Place(m_pLabel, 5, 5, 150, 8); // as wide as the field, for the longer English texts

    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("IDC_NUMBERS"));
    layout.Place(m_pEdit, 5, 15, 150, 14);
    m_pLabel->setBuddy(m_pEdit);

    auto *pHelp = new QLabel(DialogText(STR_NUMBERS_HELP), this);
    pHelp->setObjectName(QStringLiteral("help"));
    pHelp->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    pHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout.Place(pHelp, 5, 35, 150, 30);

    auto *pOk = new QPushButton(DialogText(STR_FINISH), this);
    pOk->setObjectName(QStringLiteral("IDOK"));
    layout.Place(pOk, 165, 5, 50, 14);

    auto *pCancel = new QPushButton(DialogText(STR_CANCEL), this);
    pCancel->setObjectName(QStringLiteral("IDCANCEL"));
    pCancel->setFocusPolicy(Qt::ClickFocus);
    layout.Place(pCancel, 165, 20, 50, 14);

    m_pPrev = new QPushButton(DialogText(STR_PREV), this);
    m_pPrev->setObjectName(QStringLiteral("IDC_PREV_LINE"));
    layout.Place(m_pPrev, 165, 40, 50, 14);

    m_pNext = new QPushButton(DialogText(STR_NEXT), this);
    m_pNext->setObjectName(QStringLiteral("IDC_NEXT_LINE"));
    m_pNext->setFocusPolicy(Qt::ClickFocus);
    m_pNext->setDefault(true); // Enter in the field walks on to the next line
    layout.Place(m_pNext, 165, 55, 50, 14);

    connect(pOk, &QPushButton::clicked, this, &CNumberInputDlg::accept);
    connect(pCancel, &QPushButton::clicked, this, &CNumberInputDlg::reject);
    connect(m_pPrev, &QPushButton::clicked, this, [this] { OnLineButton(IDC_PREV_LINE); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { OnLineButton(IDC_NEXT_LINE); });
}

void CNumberInputDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        OnInitDialog();
}

// Shows the line the members describe; runs at every start and after each walk.
void CNumberInputDlg::OnInitDialog()
{
    const int nShown = m_nLine + 1;
    m_pLabel->setText(QString::asprintf(
        DialogText(m_bColumn ? IDS_COLUMN_LABEL : IDS_ROW_LABEL).toUtf8().constData(), nShown));
    m_pPrev->setText(DialogText(m_bColumn ? IDS_PREV_COLUMN : IDS_PREV_ROW));
    m_pNext->setText(DialogText(m_bColumn ? IDS_NEXT_COLUMN : IDS_NEXT_ROW));
    m_pPrev->setEnabled(m_bPrevEnabled);
    m_pNext->setEnabled(m_bNextEnabled);

    // A typed digit replaces the old numbers.
    if (m_nFirstDigit >= 0)
        m_strNumbers = QString::number(m_nFirstDigit);
    m_pEdit->setText(m_strNumbers);
    FocusField();
}

// With a typed digit the caret sits after it so the user goes on typing; otherwise the whole
// text is selected, ready to be replaced.
void CNumberInputDlg::FocusField()
{
    m_pEdit->setFocus(Qt::OtherFocusReason);
    if (m_nFirstDigit >= 0) {
        m_pEdit->deselect();
        m_pEdit->setCursorPosition(int(m_pEdit->text().size()));
    } else {
        m_pEdit->selectAll();
    }
}

void CNumberInputDlg::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Showing hands the focus to the field as if tabbed into, which selects its text.
    if (visible)
        FocusField();
}

void CNumberInputDlg::accept()
{
    m_strNumbers = m_pEdit->text();
    QDialog::accept();
}

void CNumberInputDlg::OnLineButton(int nButton)
{
    m_strNumbers = m_pEdit->text();
    if (m_onWalk && m_onWalk(nButton)) {
        OnInitDialog();
        return;
    }
    done(nButton);
}
