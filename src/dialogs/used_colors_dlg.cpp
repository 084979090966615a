// The dialog that registers a puzzle's colours: add, delete, change and name, recorded as
// ColorOps.
#include "dialogs/used_colors_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "dialogs/color_edit_dlg.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/dialog_strings.h"
#include "ui/user_prompts.h"

CUsedColorsDlg::CUsedColorsDlg(CUserPrompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_listColors(this)
    , m_prompts(prompts)
{
    setWindowTitle(DialogText(STR_USED_COLORS_CAPTION));
    const CDialogLayout layout(this, 201, 100);

    auto *pLabel = new QLabel(DialogText(STR_COLOR_LABEL), this);
    layout.Place(pLabel, 5, 5, 25, 8);
    layout.Place(&m_listColors, 5, 15, 70, 60);
    pLabel->setBuddy(&m_listColors);

    auto makeButton = [&](const char *text, const char *name, int x, int y) {
        auto *pButton = new QPushButton(DialogText(text), this);
        pButton->setObjectName(QString::fromLatin1(name));
        layout.Place(pButton, x, y, 50, 14);
        return pButton;
    };
    QPushButton *pAdd = makeButton(STR_ADD_COLOR, "IDC_ADD_COLOR", 85, 5);
    m_pDelete = makeButton(STR_DELETE_COLOR, "IDC_DELETE_COLOR", 85, 20);
    m_pChange = makeButton(STR_CHANGE_COLOR, "IDC_CHANGE_COLOR", 85, 35);
    m_pOk = makeButton(STR_OK, "IDOK", 145, 5);
    m_pOk->setDefault(true);
    QPushButton *pCancel = makeButton(STR_CANCEL, "IDCANCEL", 145, 20);

    // The selected colour's name, empty for none.
    auto *pNameLabel = new QLabel(DialogText(STR_COLOR_NAME_LABEL), this);
    layout.Place(pNameLabel, 5, 83, 40, 8);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("IDC_COLOR_NAME"));
    m_pName->setMaxLength(static_cast<int>(METADATA_COLOR_NAME_MAX));
    layout.Place(m_pName, 47, 81, 88, 12);
    pNameLabel->setBuddy(m_pName);

    connect(pAdd, &QPushButton::clicked, this, &CUsedColorsDlg::OnAddColor);
    connect(m_pDelete, &QPushButton::clicked, this, &CUsedColorsDlg::OnDeleteColor);
    connect(m_pChange, &QPushButton::clicked, this, &CUsedColorsDlg::OnChangeColor);
    connect(m_pOk, &QPushButton::clicked, this, &CUsedColorsDlg::accept);
    connect(pCancel, &QPushButton::clicked, this, &CUsedColorsDlg::reject);
    connect(&m_listColors, &QListWidget::itemSelectionChanged, this,
        &CUsedColorsDlg::OnSelChangeColors);
    connect(m_pName, &QLineEdit::textEdited, this, &CUsedColorsDlg::OnNameEdited);
}

void CUsedColorsDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        OnInitDialog();
}

void CUsedColorsDlg::OnInitDialog()
{
    {
        const QSignalBlocker block(&m_listColors);
        m_listColors.clear();
        for (const ColorEntry &entry : m_entries)
            m_listColors.AddItem(entry.color);
        m_listColors.SetCurSel(-1);
    }
    m_pOk->setEnabled(true);
    OnSelChangeColors();
    m_listColors.setFocus(Qt::OtherFocusReason);
}

void CUsedColorsDlg::OnSelChangeColors()
{
    const int sel = m_entries.empty() ? -1 : m_listColors.CurSel();
    m_pDelete->setEnabled(sel != -1);
    m_pChange->setEnabled(sel != -1);
    m_pName->setEnabled(sel != -1);
    m_pName->setText(sel != -1
            ? QString::fromStdString(m_entries[static_cast<std::size_t>(sel)].name)
            : QString());
}

void CUsedColorsDlg::OnNameEdited(const QString &text)
{
    const int sel = m_listColors.CurSel();
    if (m_entries.empty() || sel < 0 || sel >= static_cast<int>(m_entries.size()))
        return;
    std::string name = text.toStdString();
    m_entries[static_cast<std::size_t>(sel)].name = name;
    // Typing on in the same field is one renaming, not one per key.
    if (!m_ops.empty() && m_ops.back().kind == COLOR_OP_NAME && m_ops.back().index == sel)
        m_ops.back().name = std::move(name);
    else
        m_ops.push_back({ COLOR_OP_NAME, sel, 0, std::move(name) });
}

bool CUsedColorsDlg::IsRegistered(ColorRef color, int nExcept) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (static_cast<int>(i) != nExcept && m_entries[i].color == color)
            return true;
    return false;
}

void CUsedColorsDlg::OnAddColor()
{
    CColorEditDlg dlg(this);
    dlg.m_bChange = false;
    dlg.m_color = 0;
    if (dlg.exec() == QDialog::Accepted) {
        const ColorRef c = dlg.m_color;
        if (IsRegistered(c, -1)) {
            m_prompts.MessageBox(this, DialogText(IDS_COLOR_EXISTS), MessageBoxKind::Ok);
        } else {
            m_entries.push_back({ c, false });
            m_listColors.AddItem(c);
            m_ops.push_back({ COLOR_OP_ADD, -1, c });
            if (m_entries.size() <= 1)
                m_pOk->setEnabled(true);
        }
    }
    OnSelChangeColors();
}

void CUsedColorsDlg::OnDeleteColor()
{
    const int sel = m_listColors.CurSel();
    if (m_entries.empty() || sel < 0 || sel >= static_cast<int>(m_entries.size()))
        return;
    const bool inUse = m_entries[static_cast<std::size_t>(sel)].inUse;
    if (inUse
        && m_prompts.MessageBox(this, DialogText(IDS_COLOR_IN_USE), MessageBoxKind::OkCancel)
            != IDOK)
        return;
    if (m_prompts.MessageBox(this, DialogText(IDS_CONFIRM_DELETE), MessageBoxKind::OkCancel)
        != IDOK)
        return;

    m_entries.erase(m_entries.begin() + sel);
    // The deleted colour's clues fall to colour 0, so whichever colour is first now is in use.
    if (inUse && !m_entries.empty())
        m_entries.front().inUse = true;
    m_listColors.DeleteItem(sel);
    m_ops.push_back({ COLOR_OP_DELETE, sel, 0 });
    if (m_entries.empty())
        m_pOk->setEnabled(false);
    OnSelChangeColors();
}

void CUsedColorsDlg::OnChangeColor()
{
    const int sel = m_listColors.CurSel();
    if (m_entries.empty() || sel < 0 || sel >= static_cast<int>(m_entries.size()))
        return;
    CColorEditDlg dlg(this);
    dlg.m_bChange = true;
    dlg.m_color = m_entries[static_cast<std::size_t>(sel)].color;
    if (dlg.exec() != QDialog::Accepted)
        return;
    const ColorRef c = dlg.m_color;
    if (IsRegistered(c, sel)) {
        m_prompts.MessageBox(this, DialogText(IDS_COLOR_EXISTS), MessageBoxKind::Ok);
        return;
    }
    m_entries[static_cast<std::size_t>(sel)].color = c;
    m_listColors.SetItemData(sel, c);
    m_ops.push_back({ COLOR_OP_CHANGE, sel, c });
}
