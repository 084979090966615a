// Command routing: one QAction per command id, its handler and its update handler.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QAction;
class QLabel;

// What an update handler sees: the command's user-interface element (a menu/tool-bar action or
// a status pane). Calls on it reach whichever element is attached.
class CCmdUI
{
public:
    CCmdUI(int nID, QAction *pAction, QLabel *pPane = nullptr);

    void Enable(bool bOn = true);
    void SetCheck(bool bCheck = true);
    void SetText(const QString &text);

    int m_nID;
    QAction *m_pAction;
    QLabel *m_pPane;
    // What the update handler asked for, readable after the call.
    bool m_bEnabled = false;
    bool m_bEnableCalled = false;
};

class CCommandTable : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CCmdUI &)>;

    explicit CCommandTable(QObject *parent = nullptr);

    // Registers the action of a command; the table does not own it. A command without a bound
    // handler is disabled by every update pass.
    void AddAction(int nID, QAction *pAction);
    QAction *Action(int nID) const;

    // Binds (or rebinds: the latest binding wins) a command's handler and update handler.
    // Without an update handler a bound command is always enabled. Ids without an action, such
    // as status panes, may be bound with only an update handler.
    void Bind(int nID, Handler handler, UpdateHandler update = {});
    void Unbind(int nID);
    bool IsBound(int nID) const;

    // Runs the command's update handler and, when it leaves the command enabled, its handler.
    // Returns true when the handler ran.
    bool Execute(int nID);

    // Runs the update handler of one id against the given element; false when none is bound.
    bool RunUpdate(int nID, CCmdUI &cmdUI) const;

    // The update pass: every action's enabled and checked state is refreshed from its update
    // handler, then UpdatePassDone is emitted so status panes can follow.
    void UpdateAll();

signals:
    void UpdatePassDone();
    // A command's handler is about to run.
    void CommandStarting(int nID);

private:
    struct Entry
    {
        QAction *pAction = nullptr;
        Handler handler;
        UpdateHandler update;
    };
    void UpdateEntry(int nID, const Entry &entry) const;

    std::map<int, Entry> m_entries;
};
