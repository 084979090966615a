// Suggested cell changes and the map of where logic stalls, in the window: asks for the goal,
// runs the search on a worker with its progress in the status bar, marks the suggested cells,
// lists them in a dock, applies one or all as one undo step each (undo brings the list back,
// redo takes the applied ones away again), and shows the stall overlay after a check until
// the next edit.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "solver/stall_map.h"
#include "solver/suggestion_engine.h"
#include "view/suggestion_step.h"

class CKelmoraView;
class CSuggestionDock;
class CSuggestRunner;
class QPainter;
class QTimer;

class CSuggestionController : public QObject
{
    Q_OBJECT

public:
    // A child of the view; it follows the view's document.
    explicit CSuggestionController(CKelmoraView *pView);
    ~CSuggestionController() override;

    // The command: refuses a puzzle with undecided cells (the first one framed), asks for the
    // goal and starts the search.
    void Start();
    bool IsRunning() const;
    void Stop();
    // Ends a running job without a word.
    void Cancel();
    QString ProgressText() const;

    // The changes still to apply, in order; their cells are marked.
    const std::vector<SuggestedChange> &Changes() const { return m_changes; }
    // Applies one change, or all that are left, as one undo step with the clues derived again.
    bool ApplyChange(std::size_t index);
    bool ApplyAll();
    CSuggestionDock *Dock() const;

    // A check finished: the stall overlay may be shown for this picture.
    void CheckFinished(bool bCompleted);
    bool CanShowStalls() const { return m_bCheckCurrent; }
    bool IsShowingStalls() const { return m_bShowStalls; }
    // Shows the overlay (mapped on the worker) or hides it.
    void ToggleStalls();
    const std::vector<StallLevel> &Stalls() const { return m_stalls; }

    // The marks and the overlay, over the grid.
    void Draw(QPainter &painter) const;

private:
    void OnSuggestionFinished(const SuggestionResult &result);
    void OnStallMapFinished(const StallMap &map);
    void OnContentsChanged();
    bool StartJob(bool bStarted);
    void JobEnded();
    // Marks and lists the suggestions; an empty list leaves the dock empty.
    void ShowList(const SuggestionList &list);
    // Applies `changes` as one step; `remaining` is the list after it.
    bool ApplyChanges(
        const std::vector<SuggestedChange> &changes, std::vector<SuggestedChange> remaining);
    void ClearChanges();
    void ClearStalls();
    void DrawMarks(QPainter &painter) const;
    void DrawStalls(QPainter &painter) const;

    CKelmoraView *m_pView;
    CSuggestRunner *m_pRunner = nullptr;
    QTimer *m_pProgressTimer = nullptr;
    QPointer<CSuggestionDock> m_pDock;
    std::unique_ptr<CSuggestionDock> m_pOwnDock; // when no main window takes it in
    std::vector<SuggestedChange> m_changes;
    SuggestGoal m_goal = SuggestGoal::Unique; // what m_changes were sought for
    bool m_bReached = false;
    std::vector<StallLevel> m_stalls; // empty while the overlay is off
    bool m_bShowStalls = false;
    bool m_bCheckCurrent = false;
};
