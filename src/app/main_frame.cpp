#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QUrl>

#include "app/color_bar.h"
#include "app/menu_layout.h"
#include "app/tool_icons.h"
#include "document/kelmora_doc.h"
#include "document/puzzle_export.h"
#include "document/puzzle_import.h"
#include "ui/command_ids.h"
#include "ui/string_table.h"
#include "view/answer_search.h"
#include "view/kelmora_view.h"

namespace {

// Menu shortcuts that are real accelerators; the other labels name keys the view handles.
QKeySequence AcceleratorOf(int nID)
{
    switch (nID) {
    case ID_FILE_NEW:
        return QKeySequence(Qt::CTRL | Qt::Key_N);
    case ID_FILE_OPEN:
        return QKeySequence(Qt::CTRL | Qt::Key_O);
    case ID_FILE_SAVE:
        return QKeySequence(Qt::CTRL | Qt::Key_S);
    case ID_FILE_PRINT:
        return QKeySequence(Qt::CTRL | Qt::Key_P);
    case ID_UNIQUENESS_CHECK:
        return QKeySequence(Qt::CTRL | Qt::Key_U);
    default:
        return {};
    }
}

constexpr int kRecentFileCount = 4;

QString ToolBarTitle()
{
    return QCoreApplication::translate("MainFrame", "ﾂｰﾙ ﾊﾞｰ");
}

QString NoRecentFileText()
{
    return MenuText(QT_TRANSLATE_NOOP("Menu", "最新のﾌｧｲﾙ"));
}

} // namespace

CMainFrame::CMainFrame(CKelmoraDoc *pDoc, QWidget *parent)
    : QMainWindow(parent)
    , m_pDocument(pDoc)
{
    setWindowIcon(AppIcon());
    setAcceptDrops(true);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    BindFrameCommands();
    BindUndoCommands();

    if (m_pDocument) {
        m_pDocument->SetDialogParent(this);
        connect(m_pDocument, &CDocumentBase::TitleChanged, this, &CMainFrame::UpdateWindowTitle);
        connect(m_pDocument, &CDocumentBase::ModifiedChanged, this, &QWidget::setWindowModified);
        connect(
            m_pDocument, &CDocumentBase::DocumentReplaced, this, &CMainFrame::OnDocumentReplaced);
        // The view follows the contents itself; the commands may have changed with them.
        connect(
            m_pDocument, &CDocumentBase::ContentsChanged, &m_commands, &CCommandTable::UpdateAll);
    }
    connect(&m_commands, &CCommandTable::UpdatePassDone, this, &CMainFrame::UpdateStatusBar);
    UpdateWindowTitle();
    m_commands.UpdateAll();

    // A new top-level window takes a generous share of the screen, as desktop programs do.
    if (const QScreen *pScreen = screen()) {
        const QRect area = pScreen->availableGeometry();
        resize(area.width() * 3 / 4, area.height() * 3 / 4);
    }
}

CMainFrame::~CMainFrame()
{
    if (m_pDocument)
        m_pDocument->SetDialogParent(nullptr);
}

namespace {

// The texts of a command's action in the interface language: the menu text (null for the
// recent files, whose text is their path), the prompt and the tool tip.
void SetCommandTexts(QAction *pAction, int nID, const char *text)
{
    if (text)
        pAction->setText(MenuText(text));
    pAction->setStatusTip(CommandPrompt(nID));
    // Without a tool tip of its own (an empty one) the action shows its menu text.
    pAction->setToolTip(CommandToolTip(nID));
}

} // namespace

QAction *CMainFrame::CreateCommand(int nID, const char *text)
{
    auto *pAction = new QAction(this);
    pAction->setData(nID);
    SetCommandTexts(pAction, nID, text);
    pAction->setIcon(ToolIcon(nID));
    // Menus show the icons only in the tool bar, as the classic menus did.
    pAction->setIconVisibleInMenu(false);
    const QKeySequence accel = AcceleratorOf(nID);
    if (!accel.isEmpty()) {
        pAction->setShortcut(accel);
        pAction->setShortcutContext(Qt::WindowShortcut);
    }
    m_commands.AddAction(nID, pAction);
    return pAction;
}

void CMainFrame::CreateActions()
{
    for (const MenuDef &menu : MainMenus()) {
        for (const MenuItemDef &item : menu.items) {
            if (item.nID != 0 && item.nID != ID_FILE_MRU_FILE1 && item.nID != ID_VIEW_LANGUAGE)
                CreateCommand(item.nID, item.text);
        }
    }
    for (int i = 0; i < kRecentFileCount; ++i)
        m_recentActions.push_back(CreateCommand(ID_FILE_MRU_FILE1 + i, nullptr));
    // The language choices are radio items: one of them is always checked.
    auto *pLanguages = new QActionGroup(this);
    for (const MenuItemDef &item : LanguageMenu()) {
        if (item.nID != 0)
            pLanguages->addAction(CreateCommand(item.nID, item.text))->setCheckable(true);
    }
    m_commands.Action(ID_VIEW_TOOLBAR)->setCheckable(true);
    m_commands.Action(ID_VIEW_STATUS_BAR)->setCheckable(true);
}

void CMainFrame::CreateMenus()
{
    for (const MenuDef &menu : MainMenus()) {
        QMenu *pMenu = menuBar()->addMenu(MenuText(menu.title));
        m_menus.push_back(pMenu);
        // Commands are enabled and checked just before their menu shows.
        connect(pMenu, &QMenu::aboutToShow, &m_commands, &CCommandTable::UpdateAll);
        for (const MenuItemDef &item : menu.items) {
            if (item.nID == 0) {
                pMenu->addSeparator();
            } else if (item.nID == ID_FILE_MRU_FILE1) {
                for (QAction *pAction : m_recentActions)
                    pMenu->addAction(pAction);
            } else if (item.nID == ID_VIEW_LANGUAGE) {
                m_pLanguageMenu = pMenu->addMenu(MenuText(item.text));
                m_pLanguageMenu->menuAction()->setData(item.nID);
                connect(
                    m_pLanguageMenu, &QMenu::aboutToShow, &m_commands, &CCommandTable::UpdateAll);
                for (const MenuItemDef &choice : LanguageMenu()) {
                    if (choice.nID == 0)
                        m_pLanguageMenu->addSeparator();
                    else
                        m_pLanguageMenu->addAction(m_commands.Action(choice.nID));
                }
            } else {
                pMenu->addAction(m_commands.Action(item.nID));
            }
        }
    }
    SetRecentFiles({});
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar = new QToolBar(ToolBarTitle(), this);
    m_pToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int nID : ToolBarLayout()) {
        if (nID == 0)
            m_pToolBar->addSeparator();
        else
            m_pToolBar->addAction(m_commands.Action(nID));
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);

    m_pColorBar = new CColorBar(m_pDocument, this);
    addToolBar(Qt::TopToolBarArea, m_pColorBar);
}

void CMainFrame::BindFrameCommands()
{
    m_commands.Bind(
        ID_VIEW_TOOLBAR, [this] { m_pToolBar->setVisible(m_pToolBar->isHidden()); },
        [this](CCmdUI &ui) { ui.SetCheck(!m_pToolBar->isHidden()); });
    m_commands.Bind(
        ID_VIEW_STATUS_BAR, [this] { m_pStatusBar->setVisible(m_pStatusBar->isHidden()); },
        [this](CCmdUI &ui) { ui.SetCheck(!m_pStatusBar->isHidden()); });
    m_commands.Bind(ID_APP_EXIT, [this] { close(); });
    if (m_pDocument) {
        m_commands.Bind(ID_FILE_SAVE, [this] { m_pDocument->DoFileSave(); });
        m_commands.Bind(ID_FILE_SAVE_AS, [this] { m_pDocument->DoSave(QString()); });
        m_commands.Bind(ID_FILE_IMPORT, [this] { RunImportCommand(*m_pDocument); });
        m_commands.Bind(
            ID_FILE_PROPERTIES, [this] { EditProperties(); },
            [this](CCmdUI &ui) { ui.Enable(!m_pView || !m_pView->IsSolving()); });
        // The analysis writes the cells while it runs: the puzzle is written out between runs.
        // An answer sheet's solution is searched for on a worker, under a dialog over the window.
        m_commands.Bind(
            ID_FILE_EXPORT,
            [this] {
                RunExportCommand(*m_pDocument,
                    [this](const ExchangePuzzle &puzzle) { return SearchAnswer(this, puzzle); });
            },
            [this](CCmdUI &ui) { ui.Enable(!m_pView || !m_pView->IsSolving()); });
    }
}

void CMainFrame::SetView(CKelmoraView *pView)
{
    m_pView = pView;
    setCentralWidget(pView);
    m_pColorBar->SetView(pView);
    if (!pView)
        return;
    pView->BindCommands(m_commands);
    // The view may have made the same connection while binding; one update pass is enough.
    connect(pView, &CKelmoraView::CommandStateChanged, &m_commands, &CCommandTable::UpdateAll,
        Qt::UniqueConnection);
    m_commands.UpdateAll();
}

void CMainFrame::OnDocumentReplaced()
{
    if (m_pView)
        m_pView->OnInitialUpdate();
    m_commands.UpdateAll();
}

void CMainFrame::UpdateWindowTitle()
{
    // The "[*]" mark shows as "*" while the document is modified and not at all otherwise.
    setWindowTitle(m_pDocument ? m_pDocument->MarkedWindowTitle() : LoadString(IDS_APP_TITLE));
    setWindowModified(m_pDocument && m_pDocument->IsModified());
}

void CMainFrame::SetRecentFiles(const QStringList &paths)
{
    m_recentPaths = paths;
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction *pAction = m_recentActions[static_cast<std::size_t>(i)];
        if (i < paths.size()) {
            pAction->setText(paths[i]);
            pAction->setVisible(true);
        } else if (i == 0) {
            // With no recent files the greyed placeholder keeps the menu's shape.
            pAction->setText(NoRecentFileText());
            pAction->setVisible(true);
        } else {
            pAction->setVisible(false);
        }
    }
    m_commands.UpdateAll();
}

bool CMainFrame::event(QEvent *e)
{
    if (e->type() == QEvent::StatusTip) {
        // Prompts go to pane 0 only while it is the message pane.
        const QString tip = static_cast<QStatusTipEvent *>(e)->tip();
        ShowMessageText(tip.isEmpty() ? LoadString(IDS_IDLE_MESSAGE) : tip);
        return true;
    }
    return QMainWindow::event(e);
}

void CMainFrame::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(e);
}

void CMainFrame::RetranslateUi()
{
    if (m_pDocument)
        m_pDocument->RetranslateHistory();
    const std::span<const MenuDef> menus = MainMenus();
    for (std::size_t i = 0; i < menus.size() && i < m_menus.size(); ++i) {
        m_menus[i]->setTitle(MenuText(menus[i].title));
        for (const MenuItemDef &item : menus[i].items) {
            if (item.nID == ID_VIEW_LANGUAGE)
                m_pLanguageMenu->setTitle(MenuText(item.text));
            else if (item.nID != 0 && item.nID != ID_FILE_MRU_FILE1)
                SetCommandTexts(m_commands.Action(item.nID), item.nID, item.text);
        }
    }
    for (const MenuItemDef &item : LanguageMenu()) {
        if (item.nID != 0)
            SetCommandTexts(m_commands.Action(item.nID), item.nID, item.text);
    }
    for (int i = 0; i < kRecentFileCount; ++i)
        SetCommandTexts(
            m_recentActions[static_cast<std::size_t>(i)], ID_FILE_MRU_FILE1 + i, nullptr);
    m_pToolBar->setWindowTitle(ToolBarTitle());
    RetranslateStatusBar();
    UpdateWindowTitle();
    // The placeholder of an empty list, then the texts that update handlers set.
    SetRecentFiles(m_recentPaths);
}

void CMainFrame::closeEvent(QCloseEvent *e)
{
    if (m_pDocument && !m_pDocument->SaveModified()) {
        e->ignore();
        return;
    }
    // A closed window takes no more results: the analysis ends here, not when the view goes.
    if (m_pView)
        m_pView->EndSolver();
    QMainWindow::closeEvent(e);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->mimeData()->hasUrls()) {
        for (const QUrl &url : e->mimeData()->urls()) {
            if (url.isLocalFile()) {
                e->acceptProposedAction();
                return;
            }
        }
    }
}

void CMainFrame::dropEvent(QDropEvent *e)
{
    QStringList paths;
    for (const QUrl &url : e->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    if (paths.isEmpty())
        return;
    e->acceptProposedAction();
    activateWindow();
    emit FilesDropped(paths);
}
