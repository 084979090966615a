#include "view/suggestion_controller.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "document/edit_texts.h"
#include "document/kelmora_doc.h"
#include "model/puzzle_change.h"
#include "solver/derive_clues.h"
#include "ui/user_prompts.h"
#include "view/kelmora_view.h"
#include "view/suggest_runner.h"
#include "view/suggestion_dock.h"
#include "view/view_frame.h"

namespace {

QString SuggestText(const char *text)
{
    return QCoreApplication::translate("SuggestTexts", text);
}

// The goals in the order the question lists them.
constexpr SuggestGoal kGoals[] = { SuggestGoal::Unique, SuggestGoal::Probing, SuggestGoal::Lines };

QString GoalText(SuggestGoal goal)
{
    switch (goal) {
    case SuggestGoal::Unique:
        return SuggestText(QT_TRANSLATE_NOOP("SuggestTexts", "解を一つにする"));
    case SuggestGoal::Probing:
        return SuggestText(
            QT_TRANSLATE_NOOP("SuggestTexts", "試し置きまでで解けるようにする（仮定なし）"));
    case SuggestGoal::Lines:
        break;
    }
    return SuggestText(QT_TRANSLATE_NOOP("SuggestTexts", "列と行の解析だけで解けるようにする"));
}

QString ValueText(int code)
{
    if (code == CELL_BLANK)
        return SuggestText(QT_TRANSLATE_NOOP("SuggestTexts", "空白"));
    return SuggestText(QT_TRANSLATE_NOOP("SuggestTexts", "色%1")).arg(code + 1);
}

QString ChangeText(const SuggestedChange &c)
{
    return SuggestText(QT_TRANSLATE_NOOP("SuggestTexts", "列 %1・行 %2: %3 → %4（未確定 %5 → %6）"))
        .arg(c.column + 1)
        .arg(c.row + 1)
        .arg(ValueText(c.from), ValueText(c.to))
        .arg(c.undecidedBefore)
        .arg(c.undecidedAfter);
}

// How often the status bar shows the progress while the search runs.
constexpr int PROGRESS_INTERVAL_MS = 100;

} // namespace

CSuggestionController::CSuggestionController(CKelmoraView *pView)
    : QObject(pView)
    , m_pView(pView)
{
    m_pRunner = new CSuggestRunner(this);
    connect(m_pRunner, &CSuggestRunner::SuggestionFinished, this,
        &CSuggestionController::OnSuggestionFinished);
    connect(m_pRunner, &CSuggestRunner::StallMapFinished, this,
        &CSuggestionController::OnStallMapFinished);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setInterval(PROGRESS_INTERVAL_MS);
    connect(m_pProgressTimer, &QTimer::timeout, this, [this] {
        if (m_pView->m_pFrame)
            m_pView->m_pFrame->UpdateStatusBar();
    });
    if (CKelmoraDoc *pDoc = m_pView->GetDocument()) {
        connect(pDoc, &CDocumentBase::ContentsChanged, this, [this] { OnContentsChanged(); });
        connect(pDoc, &CDocumentBase::ContentsAboutToBeReplaced, this, [this] {
            Cancel();
            OnContentsChanged();
        });
    }
}

CSuggestionController::~CSuggestionController()
{
    m_pRunner->Cancel();
}

CSuggestionDock *CSuggestionController::Dock() const
{
    return m_pDock.data();
}

bool CSuggestionController::IsRunning() const
{
    return m_pRunner->IsRunning();
}

void CSuggestionController::Stop()
{
    m_pRunner->Stop();
}

void CSuggestionController::Cancel()
{
    if (!IsRunning())
        return;
    m_pRunner->Cancel();
    JobEnded();
}

QString CSuggestionController::ProgressText() const
{
    const SuggestProgress &p = m_pRunner->Progress();
    const std::int64_t undecided = p.undecided.load(std::memory_order_relaxed);
    return SuggestText(QT_TRANSLATE_NOOP("SuggestTexts",
                           "一意化の提案を探索中… 変更 %1、未確定 %2、試した変更 %3"))
        .arg(p.changes.load(std::memory_order_relaxed))
        .arg(undecided < 0 ? QStringLiteral("-") : QString::number(undecided))
        .arg(p.tried.load(std::memory_order_relaxed));
}

void CSuggestionController::Start()
{
    CKelmoraView &view = *m_pView;
    if (!view.m_pDoc || view.IsSolving() || view.IsChecking())
        return;
    const Puzzle &puzzle = view.m_pDoc->GetPuzzle();
    const auto blank = [](const std::int16_t &cell) { return LoadCellCode(cell) == CELL_BLANK; };
    if (puzzle.IsEmpty() || std::all_of(puzzle.cells.begin(), puzzle.cells.end(), blank)) {
        view.ShowMessage(SuggestText(QT_TRANSLATE_NOOP("SuggestTexts",
                             "絵に色のマスがありません。絵を描いてから提案を求めてください。")),
            MessageBoxKind::Ok);
        return;
    }
    const auto undecided
        = [](const std::int16_t &cell) { return LoadCellCode(cell) == CELL_UNDECIDED; };
    const auto first = std::find_if(puzzle.cells.begin(), puzzle.cells.end(), undecided);
    if (first != puzzle.cells.end()) {
        const auto cell = static_cast<int>(first - puzzle.cells.begin());
        const int x = view.m_sizeClueArea.cx + cell % puzzle.width;
        const int y = view.m_sizeClueArea.cy + cell / puzzle.width;
        view.SetHighlight({ x, y, x + 1, y + 1 }, true);
        view.ShowMessage(SuggestText(QT_TRANSLATE_NOOP("SuggestTexts",
                             "未確定のマスがあります（枠のマス）。\n"
                             "全てのマスを決めた絵に提案します。")),
            MessageBoxKind::Ok);
        return;
    }
    QStringList goals;
    for (const SuggestGoal goal : kGoals)
        goals.append(GoalText(goal));
    const int chosen = view.m_pDoc->Prompts().ItemChoice(&view,
        SuggestText(QT_TRANSLATE_NOOP("SuggestTexts", "提案の目標を選んでください。")), goals);
    if (chosen < 0 || chosen >= static_cast<int>(std::size(kGoals)))
        return;
    view.ClearCheckMarks();
    ClearChanges();
    StartJob(m_pRunner->StartSuggestion(puzzle, kGoals[chosen]));
}

bool CSuggestionController::StartJob(bool bStarted)
{
    if (!bStarted)
        return false;
    m_pProgressTimer->start();
    if (m_pView->m_pFrame)
        m_pView->m_pFrame->SetAnalysisPane(true);
    if (m_pDock)
        m_pDock->SetApplyEnabled(false);
    m_pView->AnalysisStateChanged();
    return true;
}

void CSuggestionController::JobEnded()
{
    m_pProgressTimer->stop();
    if (m_pView->m_pFrame)
        m_pView->m_pFrame->SetAnalysisPane(false);
    if (m_pDock)
        m_pDock->SetApplyEnabled(true);
    m_pView->AnalysisStateChanged();
}

void CSuggestionController::OnSuggestionFinished(const SuggestionResult &result)
{
    JobEnded();
    CKelmoraView &view = *m_pView;
    QString text;
    switch (result.outcome) {
    case SuggestOutcome::Stopped:
    case SuggestOutcome::TimedOut:
        text = SuggestText(QT_TRANSLATE_NOOP("SuggestTexts", "一意化の提案を中止しました。"));
        if (!result.changes.empty()) {
            text += QLatin1Char('\n')
                + SuggestText(
                    QT_TRANSLATE_NOOP("SuggestTexts", "それまでに見つけた変更を一覧に示します。"));
        }
        break;
    case SuggestOutcome::Undecided:
    case SuggestOutcome::Empty:
    case SuggestOutcome::Malformed:
        text = SuggestText(QT_TRANSLATE_NOOP("SuggestTexts", "この絵には提案できません。"));
        break;
    case SuggestOutcome::Finished:
        if (result.reached && result.changes.empty()) {
            text = SuggestText(QT_TRANSLATE_NOOP(
                "SuggestTexts", "この絵はもう目標を満たしています。変更は要りません。"));
        } else if (result.reached) {
            text = SuggestText(
                QT_TRANSLATE_NOOP("SuggestTexts",
                    "%1 個の変更で目標に届きます。\n印のマスを一覧から適用できます。"))
                       .arg(result.changes.size());
        } else {
            text = SuggestText(QT_TRANSLATE_NOOP("SuggestTexts",
                                   "目標には届きませんでした。\n%1 個の変更で未確定のマスが %2 "
                                   "から %3 に減ります。"))
                       .arg(result.changes.size())
                       .arg(result.undecidedBefore)
                       .arg(result.undecidedAfter);
        }
        break;
    }
    ShowList({ result.goal, result.reached, result.changes });
    // What the search found is a result; a stopped search or a picture it cannot take is not.
    const MessageIcon icon = result.outcome == SuggestOutcome::Finished ? MessageIcon::Information
                                                                        : MessageIcon::Warning;
    view.ShowMessage(text, MessageBoxKind::Ok, icon);
}

void CSuggestionController::ShowList(const SuggestionList &list)
{
    m_changes = list.changes;
    m_goal = list.goal;
    m_bReached = list.reached;
    m_pView->viewport()->update();
    if (m_changes.empty()) {
        if (m_pDock)
            m_pDock->SetChanges({}, {});
        return;
    }
    if (!m_pDock) {
        auto *pMain = qobject_cast<QMainWindow *>(m_pView->window());
        auto *pDock = new CSuggestionDock(pMain);
        if (pMain)
            pMain->addDockWidget(Qt::RightDockWidgetArea, pDock);
        else
            m_pOwnDock.reset(pDock);
        m_pDock = pDock;
        connect(pDock, &CSuggestionDock::ApplyOne, this,
            [this](int row) { ApplyChange(static_cast<std::size_t>(row)); });
        connect(pDock, &CSuggestionDock::ApplyAll, this, [this] { ApplyAll(); });
    }
    QStringList lines;
    for (const SuggestedChange &change : m_changes)
        lines.append(ChangeText(change));
    const QString summary = GoalText(m_goal) + QLatin1Char('\n')
        + (m_bReached ? SuggestText(QT_TRANSLATE_NOOP("SuggestTexts", "目標に届きます。"))
                      : SuggestText(QT_TRANSLATE_NOOP("SuggestTexts", "目標には届きません。")));
    m_pDock->SetChanges(summary, lines);
    if (m_pView->window()->isVisible())
        m_pDock->show();
}

bool CSuggestionController::ApplyChange(std::size_t index)
{
    if (index >= m_changes.size())
        return false;
    std::vector<SuggestedChange> remaining = m_changes;
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
    return ApplyChanges({ m_changes[index] }, std::move(remaining));
}

bool CSuggestionController::ApplyAll()
{
    return !m_changes.empty() && ApplyChanges(m_changes, {});
}

bool CSuggestionController::ApplyChanges(
    const std::vector<SuggestedChange> &changes, std::vector<SuggestedChange> remaining)
{
    CKelmoraView &view = *m_pView;
    if (!view.CanEdit())
        return false;
    const Puzzle &puzzle = view.m_pDoc->GetPuzzle();
    for (const SuggestedChange &c : changes) {
        if (c.column >= puzzle.width || c.row >= puzzle.height
            || puzzle.Cell(c.column, c.row) != c.from)
            return false;
    }
    Puzzle changed = puzzle;
    ::ApplyChanges(changed, changes);
    // The step shows the suggestions that are left; undoing it shows the list as it is now.
    // Any other edit drops them.
    PuzzleChange change = ChangeBetween(puzzle, changed);
    if (change.IsEmpty())
        return false;
    const QPointer<CSuggestionController> self(this);
    auto *pStep
        = new CSuggestionStep(*view.m_pDoc, std::move(change), { m_goal, m_bReached, m_changes },
            { m_goal, m_bReached, std::move(remaining) }, [self](const SuggestionList &list) {
                if (self)
                    self->ShowList(list);
            });
    view.ClearCheckMarks();
    view.m_pDoc->UndoStack().push(pStep);
    // The clue areas may have grown or shrunk, as after the reverse analysis.
    if (view.UpdateLayout()) {
        view.ClampSelection();
        view.m_rectHighlight = view.GetSelectionRect();
    }
    view.viewport()->update();
    return true;
}

void CSuggestionController::OnContentsChanged()
{
    m_bCheckCurrent = false;
    ClearStalls();
    // An applied suggestion's step shows its own list again right after.
    ClearChanges();
}

void CSuggestionController::ClearChanges()
{
    if (m_pDock)
        m_pDock->SetChanges({}, {});
    if (m_changes.empty())
        return;
    m_changes.clear();
    m_pView->viewport()->update();
}

void CSuggestionController::CheckFinished(bool bCompleted)
{
    m_bCheckCurrent = bCompleted;
    ClearStalls();
}

void CSuggestionController::ToggleStalls()
{
    if (m_bShowStalls) {
        ClearStalls();
        return;
    }
    if (!m_bCheckCurrent || !m_pView->HasPuzzle() || m_pView->IsSolving() || m_pView->IsChecking())
        return;
    m_bShowStalls = StartJob(m_pRunner->StartStallMap(m_pView->CheckedPuzzle()));
}

void CSuggestionController::OnStallMapFinished(const StallMap &map)
{
    JobEnded();
    if (!m_bShowStalls)
        return;
    if (map.outcome != StallOutcome::Mapped) {
        m_bShowStalls = false;
        if (map.outcome == StallOutcome::NoSolution) {
            m_pView->ShowMessage(SuggestText(QT_TRANSLATE_NOOP("SuggestTexts",
                                     "解がないので、推論の止まるマスは示せません。")),
                MessageBoxKind::Ok);
        }
        return;
    }
    m_stalls = map.levels;
    m_pView->viewport()->update();
}

void CSuggestionController::ClearStalls()
{
    const bool bShown = !m_stalls.empty();
    m_bShowStalls = false;
    m_stalls.clear();
    if (bShown)
        m_pView->viewport()->update();
}

void CSuggestionController::Draw(QPainter &painter) const
{
    DrawStalls(painter);
    DrawMarks(painter);
}

void CSuggestionController::DrawMarks(QPainter &painter) const
{
    if (m_changes.empty())
        return;
    // A white disc with a black rim and a black dot: unlike the check's square rings, and
    // readable on every colour and on white.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const Extent clues = m_pView->ClueAreaExtent();
    for (const SuggestedChange &c : m_changes) {
        const int vx = clues.cx + c.column;
        const int vy = clues.cy + c.row;
        const QRectF px = m_pView->CellsToPixels({ vx, vy, vx + 1, vy + 1 });
        const double size = std::min(px.width(), px.height());
        if (size < 4)
            continue;
        const QPointF centre = px.center();
        const double outer = size * 0.32;
        painter.setPen(QPen(Qt::black, std::max(1.0, size / 12)));
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, outer, outer);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, outer * 0.4, outer * 0.4);
    }
    painter.restore();
}

void CSuggestionController::DrawStalls(QPainter &painter) const
{
    const Puzzle *puzzle = m_pView->GetDocument() ? &m_pView->GetDocument()->GetPuzzle() : nullptr;
    if (m_stalls.empty() || !puzzle || m_stalls.size() != puzzle->cells.size())
        return;
    // Hatching, black over white so it shows on every colour: one way where probing decides
    // the cell, crossed where a guess is needed.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const Extent clues = m_pView->ClueAreaExtent();
    for (std::size_t cell = 0; cell < m_stalls.size(); ++cell) {
        if (m_stalls[cell] == StallLevel::Lines)
            continue;
        const Qt::BrushStyle style
            = m_stalls[cell] == StallLevel::Probing ? Qt::BDiagPattern : Qt::DiagCrossPattern;
        const int vx = clues.cx + static_cast<int>(cell % static_cast<std::size_t>(puzzle->width));
        const int vy = clues.cy + static_cast<int>(cell / static_cast<std::size_t>(puzzle->width));
        const QRect px = m_pView->CellsToPixels({ vx, vy, vx + 1, vy + 1 }).adjusted(1, 1, 0, 0);
        painter.setBrushOrigin(1, 0);
        painter.fillRect(px, QBrush(Qt::white, style));
        painter.setBrushOrigin(0, 0);
        painter.fillRect(px, QBrush(Qt::black, style));
    }
    painter.restore();
}
