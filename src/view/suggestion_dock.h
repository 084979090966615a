// The dockable list of suggested changes: one line a change with its effect, and the buttons
// that apply the chosen one or all of them.
#pragma once

#include <QDockWidget>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class CSuggestionDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit CSuggestionDock(QWidget *parent = nullptr);

    // The summary above the list and one line a change, in order.
    void SetChanges(const QString &summary, const QStringList &lines);
    int ChangeCount() const;
    // Whether the buttons may apply now (no analysis runs).
    void SetApplyEnabled(bool bEnabled);

signals:
    void ApplyOne(int row);
    void ApplyAll();

private:
    void UpdateButtons();

    QLabel *m_pSummary = nullptr;
    QListWidget *m_pList = nullptr;
    QPushButton *m_pApplyOne = nullptr;
    QPushButton *m_pApplyAll = nullptr;
    bool m_bApplyEnabled = true;
};
