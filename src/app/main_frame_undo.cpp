// Undo and redo in the Edit menu and the tool bar: the document's history, with the name of
// the step each command would take back or do again.
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QUndoStack>

#include "app/main_frame.h"
#include "app/menu_layout.h"
#include "document/kelmora_doc.h"
#include "ui/command_ids.h"
#include "ui/string_table.h"
#include "view/kelmora_view.h"

namespace {

QString MenuItemText(int nID)
{
    for (const MenuDef &menu : MainMenus()) {
        for (const MenuItemDef &item : menu.items) {
            if (item.nID == nID)
                return QCoreApplication::translate("Menu", item.text);
        }
    }
    return {};
}

// "元に戻す(&Z)\tCtrl+Z" with the step "色の設定" reads "元に戻す(&Z)「色の設定」\tCtrl+Z".
QString WithStepName(const QString &text, const QString &stepName)
{
    if (stepName.isEmpty())
        return text;
    const QString quoted = QCoreApplication::translate("Menu", "「%1」").arg(stepName);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? text + quoted : text.left(tab) + quoted + text.mid(tab);
}

} // namespace

void CMainFrame::BindUndoCommands()
{
    m_commands.Action(ID_EDIT_UNDO)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_commands.Action(ID_EDIT_REDO)
        ->setShortcuts(
            { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    if (!m_pDocument)
        return;
    QUndoStack &stack = m_pDocument->UndoStack();

    const auto bind = [this, &stack](int nID, bool bUndo) {
        m_commands.Bind(
            nID,
            [&stack, bUndo] {
                if (bUndo)
                    stack.undo();
                else
                    stack.redo();
            },
            [this, &stack, nID, bUndo](CCmdUI &ui) {
                // The analysis writes the cells while it runs, and its step stays open until its
                // last message box is answered: the history waits for it.
                const bool bBusy
                    = (m_pView && m_pView->IsSolving()) || m_pDocument->IsAnalysisStepOpen();
                ui.Enable(!bBusy && (bUndo ? stack.canUndo() : stack.canRedo()));
                const QString name = bUndo ? stack.undoText() : stack.redoText();
                ui.SetText(WithStepName(MenuItemText(nID), name));
                if (ui.m_pAction)
                    ui.m_pAction->setToolTip(WithStepName(CommandToolTip(nID), name));
            });
    };
    bind(ID_EDIT_UNDO, true);
    bind(ID_EDIT_REDO, false);
    connect(&stack, &QUndoStack::indexChanged, &m_commands, &CCommandTable::UpdateAll);
}
