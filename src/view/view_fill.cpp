// Filling the selection with a colour or cell state, and the colour selection command.
#include "app/main_frame.h"
#include "dialogs/color_select_dlg.h"
#include "document/kelmora_doc.h"
#include "view/kelmora_view.h"

namespace {

// Index into a line of n clues of the clue shown at distance d from the grid (1 = next to it),
// or -1 for an empty slot.
int ClueAtDistance(std::size_t n, int d)
{
    const int count = static_cast<int>(n);
    return d >= 1 && d <= count ? count - d : -1;
}

} // namespace

bool CKelmoraView::FillSelection(int code)
{
    if (!CanEdit())
        return false;
    if (m_nArea < 0 || m_nArea >= AREA_COUNT)
        return false;
    const bool inClues = m_nArea == AREA_COLUMN_CLUES || m_nArea == AREA_ROW_CLUES;
    if (inClues && (code == CELL_UNDECIDED || code == CELL_BLANK))
        return false;
    Puzzle &puzzle = m_pDoc->m_puzzle;
    // A colour that is not registered (F in a puzzle without colours) would make a file that
    // cannot be read back.
    if (code >= static_cast<int>(puzzle.colors.size()))
        return false;

    const AreaSelection &sel = m_sel[static_cast<std::size_t>(m_nArea)];
    const int x0 = std::min(sel.anchor.x, sel.end.x);
    const int x1 = std::max(sel.anchor.x, sel.end.x);
    const int y0 = std::min(sel.anchor.y, sel.end.y);
    const int y1 = std::max(sel.anchor.y, sel.end.y);
    const int L = m_sizeClueArea.cx;
    const int T = m_sizeClueArea.cy;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (m_nArea == AREA_GRID) {
                puzzle.SetCell(x, y, code);
                continue;
            }
            // Clues sit against the grid, so a slot's distance from the grid picks the clue.
            ClueLine &line = m_nArea == AREA_COLUMN_CLUES ? puzzle.LineClues(true, x)
                                                          : puzzle.LineClues(false, y);
            const int k = ClueAtDistance(line.size(), m_nArea == AREA_COLUMN_CLUES ? T - y : L - x);
            if (k >= 0)
                line[static_cast<std::size_t>(k)].color = code;
        }
    }
    viewport()->update();
    return true;
}

void CKelmoraView::OnColorSet()
{
    if (m_nArea < 0 || m_nArea >= AREA_COUNT || !CanEdit())
        return;
    const bool inGrid = m_nArea == AREA_GRID;
    CColorSelectDlg dlg(this);
    if (m_pFrame)
        dlg.m_listColors.m_pPalette = &m_pFrame->Palette();
    // In the grid the two cell states come first.
    if (inGrid) {
        dlg.m_colors.push_back(COLORREF_UNDECIDED);
        dlg.m_colors.push_back(COLORREF_BLANK);
    }
    const std::vector<ColorRef> &colors = m_pDoc->m_puzzle.colors;
    dlg.m_colors.insert(dlg.m_colors.end(), colors.begin(), colors.end());
    if (dlg.exec() != QDialog::Accepted || !CanEdit())
        return;

    m_pDoc->SetModifiedFlag(true);
    const int i = dlg.m_nSel;
    int code = i;
    if (inGrid)
        code = i <= 0 ? CELL_UNDECIDED : i == 1 ? CELL_BLANK : i - 2;
    m_nCurColor = code;
    FillSelection(code);
}
