// The uniqueness check in the window: the worker, its progress in the status bar, the verdict,
// the marks on the cells where two solutions differ, and applying a unique solution.
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "dialogs/color_list_box.h"
#include "document/edit_texts.h"
#include "document/kelmora_doc.h"
#include "model/puzzle_change.h"
#include "solver/derive_clues.h"
#include "ui/user_prompts.h"
#include "view/check_runner.h"
#include "view/kelmora_view.h"
#include "view/suggestion_controller.h"
#include "view/view_frame.h"

namespace {

// Every text the check shows.
QString CheckText(const char *text)
{
    return QCoreApplication::translate("CheckTexts", text);
}

QString GradeText(CheckGrade grade)
{
    switch (grade) {
    case CheckGrade::Lines:
        return CheckText(QT_TRANSLATE_NOOP("CheckTexts", "列と行の解析だけで解けます。"));
    case CheckGrade::Probing:
        return CheckText(QT_TRANSLATE_NOOP("CheckTexts", "試し置きが必要です。"));
    case CheckGrade::Guessing:
        return CheckText(QT_TRANSLATE_NOOP("CheckTexts", "仮定と後戻りが必要です。"));
    }
    return {};
}

QString CountsText(const CheckResult &r)
{
    return CheckText(
        QT_TRANSLATE_NOOP("CheckTexts", "（列・行 %1 回、試し置き %2 回、仮定 %3 回、%4 秒）"))
        .arg(r.counts.lines)
        .arg(r.counts.probes)
        .arg(r.counts.guesses)
        .arg(r.seconds, 0, 'f', 2);
}

// Why there is no solution when the colour totals are the reason.
QString TotalsText(const Puzzle &puzzle, const ColourTotals &totals)
{
    const auto colour = static_cast<std::size_t>(totals.colour);
    return CheckText(
        QT_TRANSLATE_NOOP("CheckTexts",
            "%1 番目の色（%2）のマスの数が、列の数字では %3、行の数字では %4 で合いません。"))
        .arg(totals.colour + 1)
        .arg(colour < puzzle.colors.size() ? CColorListBox::ItemText(puzzle.colors[colour])
                                           : QString())
        .arg(totals.columnCells)
        .arg(totals.rowCells);
}

// How often the status bar shows the counts while the check runs.
constexpr int PROGRESS_INTERVAL_MS = 100;

} // namespace

Puzzle CKelmoraView::CheckedPuzzle() const
{
    Puzzle puzzle = m_pDoc->GetPuzzle();
    if (!HasUndecidedCell(puzzle))
        std::fill(
            puzzle.cells.begin(), puzzle.cells.end(), static_cast<std::int16_t>(CELL_UNDECIDED));
    return puzzle;
}

QString CKelmoraView::CheckProgressText() const
{
    if (m_pSuggest->IsRunning())
        return m_pSuggest->ProgressText();
    const CheckCounts c = m_pCheck ? m_pCheck->Progress() : CheckCounts {};
    return CheckText(
        QT_TRANSLATE_NOOP("CheckTexts", "一意性チェック中… 列・行 %1、試し置き %2、仮定 %3"))
        .arg(c.lines)
        .arg(c.probes)
        .arg(c.guesses);
}

bool CKelmoraView::IsChecking() const
{
    return (m_pCheck && m_pCheck->IsRunning()) || m_pSuggest->IsRunning();
}

void CKelmoraView::OnUniquenessCheck()
{
    if (!HasPuzzle() || IsSolving() || IsChecking())
        return;
    ClearCheckMarks();
    if (!m_pCheck) {
        m_pCheck = new CCheckRunner(this);
        connect(m_pCheck, &CCheckRunner::Finished, this, &CKelmoraView::OnCheckFinished);
        m_pCheckTimer = new QTimer(this);
        m_pCheckTimer->setInterval(PROGRESS_INTERVAL_MS);
        connect(m_pCheckTimer, &QTimer::timeout, this, [this] {
            if (m_pFrame)
                m_pFrame->UpdateStatusBar();
        });
    }
    // A grid decided to the last cell is judged by its clues: whether it is their one solution.
    m_bCheckingDecidedGrid = !HasUndecidedCell(m_pDoc->GetPuzzle());
    if (!m_pCheck->Start(m_pDoc->GetPuzzle()))
        return;
    m_pCheckTimer->start();
    if (m_pFrame)
        m_pFrame->SetAnalysisPane(true);
    AnalysisStateChanged();
}

void CKelmoraView::StopCheck()
{
    m_pSuggest->Stop();
    if (m_pCheck && m_pCheck->IsRunning())
        m_pCheck->Stop();
}

void CKelmoraView::CancelCheck()
{
    m_pSuggest->Cancel();
    if (!m_pCheck || !m_pCheck->IsRunning())
        return;
    m_pCheck->Cancel();
    CheckEnded();
}

void CKelmoraView::CheckEnded()
{
    if (m_pCheckTimer)
        m_pCheckTimer->stop();
    if (m_pFrame)
        m_pFrame->SetAnalysisPane(false);
    AnalysisStateChanged();
}

void CKelmoraView::OnCheckFinished(const CheckResult &result)
{
    CheckEnded();
    m_pSuggest->CheckFinished(
        result.verdict != CheckVerdict::Stopped && result.verdict != CheckVerdict::TimedOut);
    if (!HasPuzzle())
        return;
    const Puzzle &puzzle = m_pDoc->GetPuzzle();
    if (result.verdict == CheckVerdict::Stopped || result.verdict == CheckVerdict::TimedOut) {
        ShowMessage(CheckText(QT_TRANSLATE_NOOP("CheckTexts", "一意性チェックを中止しました。")),
            MessageBoxKind::Ok);
        return;
    }
    if (m_bCheckingDecidedGrid) {
        ShowDecidedGridVerdict(result);
        return;
    }
    QString text;
    switch (result.verdict) {
    case CheckVerdict::Unique: {
        text = CheckText(QT_TRANSLATE_NOOP("CheckTexts", "解は一つだけです。")) + QLatin1Char('\n')
            + GradeText(result.grade) + QLatin1Char('\n') + CountsText(result)
            + QLatin1String("\n\n")
            + CheckText(QT_TRANSLATE_NOOP("CheckTexts", "この解を盤面に書き込みますか？"));
        if (ShowMessage(text, MessageBoxKind::YesNo, MessageIcon::Information) == IDYES && CanEdit()
            && !result.solutions.empty()
            && result.solutions.front().size() == puzzle.cells.size()) {
            Puzzle solved = puzzle;
            solved.cells = result.solutions.front();
            ApplyEdit(ChangeBetween(puzzle, solved), EditStep::CheckSolution);
            viewport()->update();
        }
        return;
    }
    case CheckVerdict::Multiple:
        m_checkMarks = result.differing;
        viewport()->update();
        text = CheckText(QT_TRANSLATE_NOOP(
            "CheckTexts", "解が複数あります。二つの解で違うマスに印を付けました。"));
        break;
    case CheckVerdict::None:
        // No grade: there is no solution to grade.
        text = CheckText(QT_TRANSLATE_NOOP("CheckTexts", "解がありません。"));
        if (result.impossibleLine) {
            const ImpossibleLine &line = *result.impossibleLine;
            SetHighlight(
                SolverCellRect(line.isColumn ? NOTIFY_COLUMN : NOTIFY_ROW, line.index, true), true);
            text += QLatin1Char('\n')
                + (line.isColumn
                        ? CheckText(QT_TRANSLATE_NOOP("CheckTexts", "枠の列は数字が収まりません。"))
                        : CheckText(
                            QT_TRANSLATE_NOOP("CheckTexts", "枠の行は数字が収まりません。")));
        } else if (result.differingTotals) {
            text += QLatin1Char('\n') + TotalsText(puzzle, *result.differingTotals);
        }
        ShowMessage(text + QLatin1Char('\n') + CountsText(result), MessageBoxKind::Ok);
        return;
    case CheckVerdict::Stopped:
    case CheckVerdict::TimedOut:
        return;
    }
    text += QLatin1Char('\n') + GradeText(result.grade) + QLatin1Char('\n') + CountsText(result);
    ShowMessage(text, MessageBoxKind::Ok, MessageIcon::Information);
}

void CKelmoraView::ShowDecidedGridVerdict(const CheckResult &result)
{
    const Puzzle &puzzle = m_pDoc->GetPuzzle();
    Puzzle shown = puzzle;
    DeriveClues(shown);
    if (shown.lines != puzzle.lines) {
        // A picture that breaks its own clues: a contradiction, whatever the clues allow.
        QString text
            = CheckText(QT_TRANSLATE_NOOP("CheckTexts", "この盤面は数字に合っていません。"));
        if (result.verdict == CheckVerdict::Unique)
            text += QLatin1Char('\n')
                + CheckText(QT_TRANSLATE_NOOP("CheckTexts", "数字に合う解は一つだけあります。"));
        ShowMessage(text + QLatin1Char('\n') + CountsText(result), MessageBoxKind::Ok);
        return;
    }
    QString text;
    if (result.verdict == CheckVerdict::Unique) {
        text = CheckText(QT_TRANSLATE_NOOP("CheckTexts", "この絵の数字で解はこれ一つです"));
    } else {
        // Where two solutions of the clues differ, the picture could have been otherwise.
        m_checkMarks = result.differing;
        viewport()->update();
        text = CheckText(QT_TRANSLATE_NOOP("CheckTexts",
            "数字には合っていますが、ほかにも解があります。二つの解で違うマスに印を付けました。"));
    }
    ShowMessage(
        text + QLatin1Char('\n') + GradeText(result.grade) + QLatin1Char('\n') + CountsText(result),
        MessageBoxKind::Ok, MessageIcon::Information);
}

void CKelmoraView::ClearCheckMarks()
{
    if (m_checkMarks.empty())
        return;
    m_checkMarks.clear();
    viewport()->update();
}

void CKelmoraView::DrawCheckMarks(QPainter &painter) const
{
    if (m_checkMarks.empty())
        return;
    // Black and white rings, one inside the other, read on every colour and on white.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QPen black(Qt::black, 0);
    const QPen white(Qt::white, 0);
    for (const auto &[x, y] : m_checkMarks) {
        const int vx = m_sizeClueArea.cx + x;
        const int vy = m_sizeClueArea.cy + y;
        const QRect px = CellsToPixels({ vx, vy, vx + 1, vy + 1 });
        for (int inset = 1; 2 * inset < std::min(px.width(), px.height()) && inset <= 4; ++inset) {
            painter.setPen(inset % 2 ? black : white);
            painter.drawRect(px.adjusted(inset, inset, -inset - 1, -inset - 1));
        }
    }
    painter.restore();
}
