#include <QDialog>

#include "dialogs/new_size_dlg.h"
#include "document/kelmora_doc.h"
#include "ui/command_ids.h"
#include "ui/command_table.h"
#include "ui/string_table.h"
#include "view/kelmora_view.h"
#include "view/suggestion_controller.h"

void CKelmoraView::BindCommands(CCommandTable &table)
{
    m_pCommands = &table;
    table.Bind(
        ID_ZOOM_IN, [this] { OnZoomIn(); }, [this](CCmdUI &ui) { OnUpdateZoomIn(ui); });
    table.Bind(
        ID_ZOOM_OUT, [this] { OnZoomOut(); }, [this](CCmdUI &ui) { OnUpdateZoomOut(ui); });
    // Printing is always offered, as the framework's print commands are.
    table.Bind(ID_FILE_PRINT, [this] { OnFilePrint(); });
    table.Bind(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });

    const auto idle = [this](CCmdUI &ui) { OnUpdateIdleCommand(ui); };
    table.Bind(
        ID_ANALYSIS_START, [this] { OnAnalysisStart(); }, idle);
    table.Bind(
        ID_ANALYSIS_STOP, [this] { OnAnalysisStop(); },
        [this](CCmdUI &ui) { OnUpdateAnalysisStop(ui); });
    table.Bind(
        ID_REVERSE_ANALYSIS, [this] { OnReverseAnalysis(); }, idle);
    table.Bind(
        ID_UNIQUENESS_CHECK, [this] { OnUniquenessCheck(); }, idle);
    table.Bind(
        ID_SUGGEST_CHANGES, [this] { m_pSuggest->Start(); }, idle);
    table.Bind(
        ID_VIEW_STALL_MAP, [this] { m_pSuggest->ToggleStalls(); },
        [this](CCmdUI &ui) {
            ui.Enable(m_pSuggest->IsShowingStalls()
                || (m_pSuggest->CanShowStalls() && !IsSolving() && !IsChecking()));
            ui.SetCheck(m_pSuggest->IsShowingStalls());
        });
    table.Bind(
        ID_EDIT_CLEAR_ALL, [this] { OnEditClearAll(); }, idle);
    table.Bind(
        ID_COLOR_SET, [this] { OnColorSet(); }, idle);
    table.Bind(
        ID_USED_COLORS, [this] { OnUsedColors(); }, idle);
    table.Bind(
        ID_EDIT_NUMBERS, [this] { OnEditNumbers(); },
        [this](CCmdUI &ui) { OnUpdateEditNumbers(ui); });
    // The view's New replaces the application's plain one.
    table.Bind(
        ID_FILE_NEW, [this] { OnFileNew(); }, [this](CCmdUI &ui) { OnUpdateFileNew(ui); });
    table.Bind(ID_INDICATOR_PROGRESS, {}, [this](CCmdUI &ui) { OnUpdateProgressPane(ui); });

    connect(this, &CKelmoraView::CommandStateChanged, &table, &CCommandTable::UpdateAll,
        Qt::UniqueConnection);
    // The check's marks stay until the next command that is more than a look. The table's one
    // signal to the view is this; a rebinding replaces it.
    disconnect(&table, nullptr, this, nullptr);
    connect(&table, &CCommandTable::CommandStarting, this, [this](int nID) {
        if (nID != ID_ZOOM_IN && nID != ID_ZOOM_OUT && nID != ID_VIEW_TOOLBAR
            && nID != ID_VIEW_STATUS_BAR && nID != ID_VIEW_STALL_MAP)
            ClearCheckMarks();
    });
}

void CKelmoraView::OnUpdateIdleCommand(CCmdUI &cmdUI) const
{
    cmdUI.Enable(HasPuzzle() && !IsSolving() && !IsChecking());
}

void CKelmoraView::OnUpdateAnalysisStop(CCmdUI &cmdUI) const
{
    cmdUI.Enable(HasPuzzle() && (IsSolving() || IsChecking()));
}

void CKelmoraView::OnUpdateEditNumbers(CCmdUI &cmdUI) const
{
    cmdUI.Enable(HasPuzzle() && !IsSolving() && !IsChecking()
        && (m_nArea == AREA_COLUMN_CLUES || m_nArea == AREA_ROW_CLUES));
}

void CKelmoraView::OnUpdateFileNew(CCmdUI &cmdUI) const
{
    // Also while solving: New stops the analysis first.
    cmdUI.Enable(HasPuzzle());
}

void CKelmoraView::OnUpdateProgressPane(CCmdUI &cmdUI) const
{
    QString text;
    if (HasPuzzle() && IsChecking())
        text = CheckProgressText();
    else if (HasPuzzle() && IsSolving())
        text = LoadString(IDS_PROGRESS).arg(QString::asprintf("%d", m_nShownPhase));
    cmdUI.SetText(text);
}

void CKelmoraView::OnFileNew()
{
    if (!HasPuzzle())
        return;
    CancelCheck();
    if (IsSolving()) {
        StopSolver(true);
        SetHighlight(GetSelectionRect(), true);
    }

    CNewSizeDlg dlg(m_pDoc->Prompts(), this);
    dlg.m_nWidth = m_pDoc->NewSize().cx;
    dlg.m_nHeight = m_pDoc->NewSize().cy;
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_pDoc->SetNewSize({ dlg.m_nWidth, dlg.m_nHeight });
    m_pDoc->SetFirstStart(false);
    // The save prompt comes first; the document then builds the empty grid and the views
    // start afresh.
    m_pDoc->OpenNewDocument();
}
