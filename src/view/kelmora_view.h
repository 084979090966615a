// The puzzle view: clue areas and grid laid out in cells, zoom, selections, drawing, printing.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSizeF>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "model/puzzle.h"
#include "platform/manual_reset_event.h"
#include "solver/solver_protocol.h"
#include "ui/user_prompts.h"
#include "view/view_cells.h"
#include "view/view_notify_target.h"

class CCmdUI;
class CCheckRunner;
class CCommandTable;
class CKelmoraDoc;
class CNumberInputDlg;
class CSuggestionController;
class CViewFrame;
struct CheckResult;
struct ColorOp;
struct PuzzleChange;
enum class EditStep;
class QPainter;
class QPrinter;
class QTimer;

class CKelmoraView : public QAbstractScrollArea, public CSolverEvents
{
    Q_OBJECT

public:
    // pFrame may be null (a view on its own, as in tests): then no frame services are used.
    CKelmoraView(CKelmoraDoc *pDoc, CViewFrame *pFrame, QWidget *parent = nullptr);
    ~CKelmoraView() override;

    CKelmoraDoc *GetDocument() const { return m_pDoc; }
    // A document is attached and its puzzle is at least 1 x 1.
    bool HasPuzzle() const;

    // Called after a new or opened document: fresh zoom, selections, colour and highlight.
    void OnInitialUpdate();
    // The document changed: lay out again, keep the selections inside the areas, repaint.
    void OnUpdate();
    // Binds the commands this view handles.
    void BindCommands(CCommandTable &table);

    // --- layout and geometry (view cells) ---
    bool UpdateLayout();
    CellRect GetSelectionRect() const;
    void ClampSelection();
    void InvalidateCells(const CellRect &r);
    void SetHighlight(const CellRect &r, bool now);
    void EnsureCursorVisible();
    // Scroll position of the picture in pixels.
    QPoint ScrollPosition() const;
    void ScrollToPosition(const QPoint &pos);
    // View cell under a viewport point.
    CellPoint PointToCell(const QPoint &client) const;
    // Area and area point of a press, or nothing on the corner block and beyond the picture.
    std::optional<AreaHit> HitTest(const QPoint &client) const;
    // A viewport point in the coordinates of the active area, without range test (dragging).
    CellPoint DragPointToArea(const QPoint &client) const;
    // Pixel rectangle of view cells in picture coordinates.
    QRect CellsToPixels(const CellRect &r) const;

    // --- zoom ---
    void OnZoomIn();
    void OnZoomOut();
    void OnUpdateZoomIn(CCmdUI &cmdUI) const;
    void OnUpdateZoomOut(CCmdUI &cmdUI) const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;

    // --- drawing ---
    // Which part of the picture one drawing pass paints. Paper has a layout of its own.
    struct DrawTarget
    {
        QRect clipBox; // logical coordinates: pixels of the picture
        QRect clientRect; // the visible part of the picture
    };
    void OnDraw(QPainter &painter, const DrawTarget &target) const;
    void DrawFrame(QPainter &painter, const CellRect &r) const;

    // --- printing ---
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // Prints the sheet to hand out and, with `answer`, the answer sheet on a second page; false
    // when the printer could not be started or the puzzle has no single solution (said to the
    // user).
    bool PrintPuzzle(QPrinter &printer, bool answer = false);
    // The sheet of `puzzle` (its answer sheet with `answer`) on a painter whose units are
    // 0.1 mm from the printable area's corner, centred on that area. Nothing is drawn outside it.
    static void DrawPaperPage(
        QPainter &painter, const QSizeF &printableMillimetres, const Puzzle &puzzle, bool answer);
    // The scale of the printed grid of `puzzle`'s sheet against 3 mm a cell: the largest that
    // fits inside the page's margins, up to 7 mm a cell.
    static double PaperScale(const Puzzle &puzzle, const QSizeF &printableMillimetres);

    // --- commands and analysis (view_commands.cpp, view_solver.cpp, view_reverse.cpp) ---
    bool IsSolving() const;
    // A worker thread exists: running, or ended and not yet joined.
    bool HasWorker() const { return m_solverThread.joinable(); }
    // How many notifications the worker may be ahead of the window: it waits only when the
    // window falls far behind (painting on a busy X server), not at every line.
    static constexpr int LIVE_RUN_AHEAD = 4000;
    // How long the window answers the worker's notifications in a row before it goes back to
    // its event loop; zero takes one per pass of the loop, and the worker then waits for the
    // answer to each.
    void SetNotifyAnswerSlice(std::chrono::milliseconds slice);
    bool StartSolver(int phase);
    bool StopSolver(bool wait);
    // Ends a running worker for good before its puzzle is replaced or the view goes: its
    // notifications are dropped from now on and the call returns once it has finished.
    void EndSolver();
    void OnAnalysisStart();
    void OnAnalysisStop();
    void OnReverseAnalysis();
    // Every cell back to undecided, after a question when some are decided (view_clear.cpp).
    void OnEditClearAll();
    void OnFileNew();
    void OnUpdateIdleCommand(CCmdUI &cmdUI) const;
    void OnUpdateAnalysisStop(CCmdUI &cmdUI) const;
    void OnUpdateEditNumbers(CCmdUI &cmdUI) const;
    void OnUpdateFileNew(CCmdUI &cmdUI) const;
    void OnUpdateProgressPane(CCmdUI &cmdUI) const;
    // The worker's notifications, delivered on this thread.
    int OnLineBegin(int kind, long place) override;
    int OnLineEnd(int kind, long place) override;
    int OnPhaseChanged(int phase) override;
    int OnSolveFinished(int result) override;
    void OnSolverEnded() override;

    // --- the uniqueness check (view_check.cpp)
    bool IsChecking() const;
    void OnUniquenessCheck();
    // Asks a running check to stop; its verdict still comes.
    void StopCheck();
    // Ends a running check without a word (its puzzle is being replaced).
    void CancelCheck();
    QString CheckProgressText() const;
    // The grid cells (x, y) marked where the check's two solutions differ.
    const std::vector<std::pair<int, int>> &CheckMarks() const { return m_checkMarks; }
    void ClearCheckMarks();
    // Suggested changes and the stall overlay (suggestion_controller.h); while its search runs
    // the view counts as checking.
    CSuggestionController *Suggestions() const { return m_pSuggest; }

    // --- editing commands: defined with the editing code (view_edit*.cpp) ---
    void OnColorSet();
    void OnUsedColors();
    void OnEditNumbers();

    // --- editing: selections by key and mouse (view_edit.cpp) ---
    // A document with a non-empty puzzle and no analysis running: every edit asks this first.
    bool CanEdit() const;
    // Returns false for keys the view does not handle.
    bool OnKeyDown(int nKey, bool bShift);
    bool OnChar(char32_t ch);
    void OnLButtonDown(bool bShift, const QPoint &client);
    void OnMouseMove(const QPoint &client);
    void OnLButtonUp();
    // --- filling (view_fill.cpp), clue numbers (view_numbers.cpp), colours (view_colors.cpp)
    // Writes the code into the active selection; false when refused.
    bool FillSelection(int code);
    void EditNumbers(int initialDigit);
    // Replays the records of the used colours dialog on the puzzle, in order.
    void ApplyColorOps(const std::vector<ColorOp> &ops);

    // --- state ---
    // The code F fills with: a colour, CELL_BLANK or CELL_UNDECIDED.
    int CurrentColor() const { return m_nCurColor; }
    void SetCurrentColor(int code);
    // Fills the selection with the current colour, as the F key does; false when refused.
    bool FillWithCurrentColor();
    // Pixels of one view cell; UpdateLayout takes a new size into account.
    Extent CellSize() const { return m_sizeCell; }
    void SetCellSize(Extent size) { m_sizeCell = size; }
    // Extents in view cells, as of the last layout.
    Extent ClueAreaExtent() const { return m_sizeClueArea; }
    Extent GridExtent() const { return m_sizeGrid; }
    Extent TotalExtent() const { return m_sizeAll; }
    // The area that keys and fills act on, and each area's own selection.
    int ActiveArea() const { return m_nArea; }
    void SetActiveArea(int nArea);
    const std::array<AreaSelection, AREA_COUNT> &Selections() const { return m_sel; }
    const AreaSelection &Selection(int nArea) const
    {
        return m_sel[static_cast<std::size_t>(nArea)];
    }
    void SetSelection(int nArea, const AreaSelection &sel)
    {
        m_sel[static_cast<std::size_t>(nArea)] = sel;
    }
    // The frame drawn around the selection or the line the worker is on.
    CellRect Highlight() const { return m_rectHighlight; }
    // The phase of the chain the last or running analysis is in; -1 before the first one.
    int ShownPhase() const { return m_nShownPhase; }

signals:
    // The set of enabled commands may have changed (zoom level, active area).
    void CommandStateChanged();
    // The current colour or the puzzle's colours may have changed (colour bars follow).
    void ColorsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab cycles the view's areas instead of moving the focus.
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class CSuggestionController;

    const Puzzle *CurrentPuzzle() const;
    // A message box over the view, through the document's prompts; returns the button pressed.
    int ShowMessage(
        const QString &text, MessageBoxKind kind, MessageIcon icon = MessageIcon::Warning);
    void UpdateScrollBars();
    // Viewport pixels of the highlight frame around view cells.
    QRegion FrameRegion(const CellRect &r) const;
    void Zoom(int step);
    void PostAnalysisStart();
    void OnCheckFinished(const CheckResult &result);
    // What the map of where logic stalls looks at: the puzzle, or, for a grid decided to the
    // last cell, its clues alone (checked against itself, every cell would be a given). The
    // check's runner does the same for itself and keeps the picture as a known solution.
    Puzzle CheckedPuzzle() const;
    // The verdict on a grid with no undecided cell, checked from its clues alone.
    void ShowDecidedGridVerdict(const CheckResult &result);
    void CheckEnded();
    void DrawCheckMarks(QPainter &painter) const;

    CKelmoraDoc *m_pDoc = nullptr;
    CViewFrame *m_pFrame = nullptr;
    CCommandTable *m_pCommands = nullptr;

    int m_nCurColor = 0;
    Extent m_sizeCell { 16, 16 };
    Extent m_sizeClueArea;
    Extent m_sizeGrid;
    Extent m_sizeAll;
    CellRect m_rectHighlight;
    int m_nArea = AREA_COLUMN_CLUES;
    std::array<AreaSelection, AREA_COUNT> m_sel {};
    int m_nShownPhase = -1;

    // Editing helpers.
    // Applies an edit to the document as one undoable step.
    void ApplyEdit(const PuzzleChange &change, EditStep step);
    void SelectAnchorLine();
    void ShowNumberLine(CNumberInputDlg &dlg, int initialDigit);
    void StoreNumberLine(const CNumberInputDlg &dlg);
    bool m_bCapture = false; // a press hit an area and the button is still down

    // The worker's side of the analysis: both events exist as long as the view (set: no
    // worker runs), the target turns notifications into calls on this thread.
    CellRect SolverCellRect(int kind, long place, bool wholeGrid) const;
    bool WaitForSolver(int timeoutMs);
    void AnalysisStateChanged();
    // While a run is live, what its notifications change is gathered here and painted at
    // screen rate, not once per notification (view_live_repaint.cpp).
    void HoldRepaints();
    void PaintHeldRepaints();
    void ReleaseRepaints();
    bool m_bHoldRepaints = false;
    CellRect m_heldCells; // cells the worker finished since the last paint
    bool m_bHeldFrameMoved = false;
    CellRect m_heldFrameShown; // the frame as last handed to the viewport
    QTimer *m_pRepaintTimer = nullptr;
    SolverRequest m_request;
    // From a worker's start until its result has been handled: the analysis step stays open.
    bool m_bResultPending = false;
    ManualResetEvent m_stopEvent { true };
    ManualResetEvent m_doneEvent { true };
    std::unique_ptr<CViewNotifyTarget> m_pNotifyTarget;
    std::thread m_solverThread;

    CCheckRunner *m_pCheck = nullptr; // made by the first check
    QTimer *m_pCheckTimer = nullptr;
    std::vector<std::pair<int, int>> m_checkMarks;
    CSuggestionController *m_pSuggest = nullptr; // a child, made with the view
    // The running check is of a fully decided grid's clues alone.
    bool m_bCheckingDecidedGrid = false;
};
