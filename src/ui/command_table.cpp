#include "ui/command_table.h"

#include <QAction>
#include <QLabel>

CCmdUI::CCmdUI(int nID, QAction *pAction, QLabel *pPane)
    : m_nID(nID)
    , m_pAction(pAction)
    , m_pPane(pPane)
{
}

void CCmdUI::Enable(bool bOn)
{
    m_bEnabled = bOn;
    m_bEnableCalled = true;
    if (m_pAction)
        m_pAction->setEnabled(bOn);
    if (m_pPane)
        m_pPane->setEnabled(bOn);
}

void CCmdUI::SetCheck(bool bCheck)
{
    if (m_pAction) {
        m_pAction->setCheckable(true);
        m_pAction->setChecked(bCheck);
    }
}

void CCmdUI::SetText(const QString &text)
{
    if (m_pAction)
        m_pAction->setText(text);
    if (m_pPane)
        m_pPane->setText(text);
}

CCommandTable::CCommandTable(QObject *parent)
    : QObject(parent)
{
}

void CCommandTable::AddAction(int nID, QAction *pAction)
{
    m_entries[nID].pAction = pAction;
    connect(pAction, &QAction::triggered, this, [this, nID] { Execute(nID); });
    UpdateEntry(nID, m_entries[nID]);
}

QAction *CCommandTable::Action(int nID) const
{
    const auto it = m_entries.find(nID);
    return it == m_entries.end() ? nullptr : it->second.pAction;
}

void CCommandTable::Bind(int nID, Handler handler, UpdateHandler update)
{
    Entry &entry = m_entries[nID];
    entry.handler = std::move(handler);
    entry.update = std::move(update);
    UpdateEntry(nID, entry);
}

void CCommandTable::Unbind(int nID)
{
    const auto it = m_entries.find(nID);
    if (it == m_entries.end())
        return;
    it->second.handler = {};
    it->second.update = {};
    UpdateEntry(nID, it->second);
}

bool CCommandTable::IsBound(int nID) const
{
    const auto it = m_entries.find(nID);
    return it != m_entries.end() && (it->second.handler || it->second.update);
}

bool CCommandTable::Execute(int nID)
{
    const auto it = m_entries.find(nID);
    if (it == m_entries.end() || !it->second.handler)
        return false;
    // The state may have changed since the last pass (a shortcut needs no menu to open).
    Entry entry = it->second;
    if (entry.update) {
        CCmdUI probe(nID, nullptr);
        probe.m_bEnabled = true;
        entry.update(probe);
        if (!probe.m_bEnabled)
            return false;
    }
    emit CommandStarting(nID);
    entry.handler();
    UpdateAll();
    return true;
}

bool CCommandTable::RunUpdate(int nID, CCmdUI &cmdUI) const
{
    const auto it = m_entries.find(nID);
    if (it == m_entries.end() || !it->second.update)
        return false;
    it->second.update(cmdUI);
    return true;
}

void CCommandTable::UpdateAll()
{
    for (const auto &[nID, entry] : m_entries)
        UpdateEntry(nID, entry);
    emit UpdatePassDone();
}

void CCommandTable::UpdateEntry(int nID, const Entry &entry) const
{
    if (!entry.pAction)
        return;
    if (!entry.handler) {
        entry.pAction->setEnabled(false);
        return;
    }
    CCmdUI cmdUI(nID, entry.pAction);
    if (entry.update)
        entry.update(cmdUI);
    if (!cmdUI.m_bEnableCalled)
        entry.pAction->setEnabled(true);
}
