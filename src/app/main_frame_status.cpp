#include "app/main_frame.h"

#include <QLabel>
#include <QStatusBar>

#include "ui/command_ids.h"
#include "ui/string_table.h"

namespace {

constexpr int kInitialPaneIds[CMainFrame::STATUS_PANE_COUNT] = {
    ID_SEPARATOR,
    ID_INDICATOR_KANA,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

} // namespace

void CMainFrame::CreateStatusBar()
{
    m_pStatusBar = new QStatusBar(this);
    m_pStatusBar->setObjectName(QStringLiteral("StatusBar"));
    for (int i = 0; i < STATUS_PANE_COUNT; ++i) {
        const int nID = kInitialPaneIds[i];
        auto *pPane = new QLabel(m_pStatusBar);
        m_panes[i] = pPane;
        m_paneIds[i] = nID;
        if (i == 0) {
            m_pStatusBar->addWidget(pPane, 1);
        } else {
            // The lock state of the keys is not known here, so the indicators stay greyed.
            pPane->setAlignment(Qt::AlignCenter);
            pPane->setEnabled(false);
            m_pStatusBar->addPermanentWidget(pPane);
        }
    }
    RetranslateStatusBar();
    setStatusBar(m_pStatusBar);
}

void CMainFrame::RetranslateStatusBar()
{
    for (int i = 0; i < STATUS_PANE_COUNT; ++i) {
        QLabel *pPane = m_panes[i];
        if (m_paneIds[i] == ID_SEPARATOR) {
            pPane->setText(LoadString(IDS_IDLE_MESSAGE));
        } else if (i > 0) {
            // Indicator panes are as wide as their text.
            pPane->setText(LoadString(m_paneIds[i]));
            pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(pPane->text()) + 12);
        }
        // The progress pane gets its text from its update handler.
    }
}

void CMainFrame::ShowMessageText(const QString &text)
{
    if (m_panes[0] && m_paneIds[0] == ID_SEPARATOR)
        m_panes[0]->setText(text);
}

void CMainFrame::UpdateStatusBar()
{
    if (!m_pStatusBar)
        return;
    for (int i = 0; i < STATUS_PANE_COUNT; ++i) {
        // The message pane is written by prompts, not by update handlers.
        if (m_paneIds[i] == ID_SEPARATOR)
            continue;
        CCmdUI cmdUI(m_paneIds[i], nullptr, m_panes[i]);
        m_commands.RunUpdate(m_paneIds[i], cmdUI);
    }
}

void CMainFrame::SetAnalysisPane(bool bOn)
{
    UpdateStatusBar();
    if (m_pStatusBar) {
        const int nID = bOn ? ID_INDICATOR_PROGRESS : ID_SEPARATOR;
        if (m_paneIds[0] != nID) {
            m_paneIds[0] = nID;
            // The pane starts from its own text: a blank for the progress, the idle text for
            // the messages, so no stale progress is left behind.
            m_panes[0]->setText(LoadString(bOn ? ID_INDICATOR_PROGRESS : IDS_IDLE_MESSAGE));
        }
    }
    UpdateStatusBar();
}

int CMainFrame::StatusPaneId(int nIndex) const
{
    return nIndex >= 0 && nIndex < STATUS_PANE_COUNT ? m_paneIds[nIndex] : -1;
}

QString CMainFrame::StatusPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < STATUS_PANE_COUNT && m_panes[nIndex] ? m_panes[nIndex]->text()
                                                                        : QString();
}
