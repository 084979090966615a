// The dialog in which the user picks the colour (or cell state) to fill the selection with.
#include "dialogs/color_select_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "dialogs/dialog_layout.h"
#include "dialogs/dialog_strings.h"

CColorSelectDlg::CColorSelectDlg(QWidget *parent)
    : QDialog(parent)
    , m_listColors(this)
{
    setWindowTitle(DialogText(STR_COLOR_SELECT_CAPTION));
    const CDialogLayout layout(this, 141, 84);

    auto *pLabel = new QLabel(DialogText(STR_COLOR_LABEL), this);
    layout.Place(pLabel, 5, 5, 25, 8);
    layout.Place(&m_listColors, 5, 15, 70, 60);
    pLabel->setBuddy(&m_listColors);

    auto *pOk = new QPushButton(DialogText(STR_OK), this);
    pOk->setObjectName(QStringLiteral("IDOK"));
    pOk->setDefault(true);
    layout.Place(pOk, 85, 5, 50, 14);
    auto *pCancel = new QPushButton(DialogText(STR_CANCEL), this);
    pCancel->setObjectName(QStringLiteral("IDCANCEL"));
    layout.Place(pCancel, 85, 20, 50, 14);

    connect(pOk, &QPushButton::clicked, this, &CColorSelectDlg::accept);
    connect(pCancel, &QPushButton::clicked, this, &CColorSelectDlg::reject);
}

void CColorSelectDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        OnInitDialog();
}

void CColorSelectDlg::OnInitDialog()
{
    m_listColors.clear();
    for (ColorRef color : m_colors)
        m_listColors.AddItem(color);
    m_listColors.SetCurSel(m_nSel);
    m_listColors.setFocus(Qt::OtherFocusReason);
}

void CColorSelectDlg::accept()
{
    m_nSel = m_listColors.CurSel();
    QDialog::accept();
}
