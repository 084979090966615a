// The main window: menus, tool bar, status bar, the colour palette and the command table.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <vector>

#include "ui/color_palette.h"
#include "ui/command_table.h"
#include "ui/printer_settings.h"
#include "view/view_frame.h"

class CColorBar;
class CKelmoraDoc;
class CKelmoraView;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

class CMainFrame : public QMainWindow, public CViewFrame
{
    Q_OBJECT

public:
    static constexpr int STATUS_PANE_COUNT = 5;

    explicit CMainFrame(CKelmoraDoc *pDoc, QWidget *parent = nullptr);
    ~CMainFrame() override;

    CKelmoraDoc *GetActiveDocument() const { return m_pDocument; }
    CKelmoraView *GetActiveView() const { return m_pView; }
    // Makes the view the central widget and lets it bind its commands.
    void SetView(CKelmoraView *pView);

    // The 125 colours of the colour editor's slider levels.
    const CColorPalette &Palette() const { return m_palette; }
    CCommandTable &CommandTable() override { return m_commands; }
    CPrinterSettings &PrinterSettings() override { return m_printer; }

    // Runs the update handler of every status pane now instead of at the next update pass.
    void UpdateStatusBar() override;
    // Gives pane 0 to the analysis progress text (id ID_INDICATOR_PROGRESS) or back to the
    // prompts and the idle text (id 0).
    void SetAnalysisPane(bool bOn) override;
    int StatusPaneId(int nIndex) const;
    QString StatusPaneText(int nIndex) const;

    // Rebuilds the recent-file items of the File menu (the greyed placeholder when empty).
    void SetRecentFiles(const QStringList &paths);

    QToolBar *ToolBar() const { return m_pToolBar; }
    CColorBar *ColorBar() const { return m_pColorBar; }
    QStatusBar *StatusBarWidget() const { return m_pStatusBar; }

signals:
    // Files dropped on the window, in the order given.
    void FilesDropped(const QStringList &paths);

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    QAction *CreateCommand(int nID, const char *text);
    void CreateActions();
    void CreateMenus();
    // Sets every text of the menus, tool bar and status bar in the interface language.
    void RetranslateUi();
    void CreateToolBar();
    void CreateStatusBar();
    void RetranslateStatusBar();
    void BindFrameCommands();
    // Edit menu: undo and redo (main_frame_undo.cpp).
    void BindUndoCommands();
    // The properties dialog; its edit is one step of the history.
    void EditProperties();
    void ShowMessageText(const QString &text);
    void OnDocumentReplaced();
    void UpdateWindowTitle();

    CKelmoraDoc *m_pDocument;
    CKelmoraView *m_pView = nullptr;
    CColorPalette m_palette;
    CCommandTable m_commands;
    CPrinterSettings m_printer;
    QStatusBar *m_pStatusBar = nullptr;
    QToolBar *m_pToolBar = nullptr;
    CColorBar *m_pColorBar = nullptr;
    std::vector<QAction *> m_recentActions;
    QStringList m_recentPaths;
    std::vector<QMenu *> m_menus; // in the order of MainMenus()
    QMenu *m_pLanguageMenu = nullptr;
    QLabel *m_panes[STATUS_PANE_COUNT] = {};
    int m_paneIds[STATUS_PANE_COUNT] = {};
};
