#include "app/command_ids.h"
#include "app/command_table.h"
#include "view/kelmora_view.h"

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
    connect(this, &CKelmoraView::CommandStateChanged, &table, &CCommandTable::UpdateAll,
            Qt::UniqueConnection);
}
