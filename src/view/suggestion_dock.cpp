#include "view/suggestion_dock.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString DockText(const char *text)
{
    return QCoreApplication::translate("SuggestionDock", text);
}

} // namespace

CSuggestionDock::CSuggestionDock(QWidget *parent)
    : QDockWidget(DockText(QT_TRANSLATE_NOOP("SuggestionDock", "一意化の提案")), parent)
{
    setObjectName(QStringLiteral("SuggestionDock"));
    auto *pBody = new QWidget(this);
    auto *pLayout = new QVBoxLayout(pBody);
    m_pSummary = new QLabel(pBody);
    m_pSummary->setWordWrap(true);
    m_pList = new QListWidget(pBody);
    m_pApplyOne = new QPushButton(DockText(QT_TRANSLATE_NOOP("SuggestionDock", "適用(&A)")), pBody);
    m_pApplyAll
        = new QPushButton(DockText(QT_TRANSLATE_NOOP("SuggestionDock", "全て適用(&L)")), pBody);
    auto *pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pApplyOne);
    pButtons->addWidget(m_pApplyAll);
    pLayout->addWidget(m_pSummary);
    pLayout->addWidget(m_pList, 1);
    pLayout->addLayout(pButtons);
    setWidget(pBody);

    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this,
        [this] { emit ApplyOne(m_pList->currentRow()); });
    connect(m_pApplyOne, &QPushButton::clicked, this, [this] {
        if (m_pList->currentRow() >= 0)
            emit ApplyOne(m_pList->currentRow());
    });
    connect(m_pApplyAll, &QPushButton::clicked, this, [this] { emit ApplyAll(); });
    UpdateButtons();
}

void CSuggestionDock::SetChanges(const QString &summary, const QStringList &lines)
{
    m_pSummary->setText(summary);
    m_pList->clear();
    m_pList->addItems(lines);
    if (!lines.isEmpty())
        m_pList->setCurrentRow(0);
    UpdateButtons();
}

int CSuggestionDock::ChangeCount() const
{
    return m_pList->count();
}

void CSuggestionDock::SetApplyEnabled(bool bEnabled)
{
    m_bApplyEnabled = bEnabled;
    UpdateButtons();
}

void CSuggestionDock::UpdateButtons()
{
    m_pApplyOne->setEnabled(m_bApplyEnabled && m_pList->currentRow() >= 0);
    m_pApplyAll->setEnabled(m_bApplyEnabled && m_pList->count() > 0);
}
