#include "app/about_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/tool_icons.h"
#include "dialogs/dialog_layout.h"

#ifndef KELMORA_VERSION_TEXT
#define KELMORA_VERSION_TEXT ""
#endif

CAboutDlg::CAboutDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("ﾊﾞｰｼﾞｮﾝ情報(Kelmora)"));
    const CDialogLayout layout(this, 216, 43);

    auto *pIcon = new QLabel(this);
    const QRect iconRect = layout.ToPixels(10, 10, 20, 20);
    const int side = qMin(iconRect.width(), iconRect.height());
    pIcon->setPixmap(AppIcon().pixmap(QSize(side, side), devicePixelRatio()));
    pIcon->setGeometry(QRect(iconRect.topLeft(), QSize(side, side)));

    // The template text, then the version as built.
    m_pVersion = new QLabel(tr("Kelmora Ver. %1").arg(QStringLiteral(KELMORA_VERSION_TEXT)), this);
    layout.Place(m_pVersion, 40, 10, 119, 8);

    auto *pOk = new QPushButton(QStringLiteral("OK"), this);
    pOk->setDefault(true);
    layout.Place(pOk, 178, 7, 32, 14);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
}

QString CAboutDlg::VersionText() const
{
    return m_pVersion->text();
}
