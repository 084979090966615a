// The application object: recent files, start-up, printer setup and About.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "ui/ui_language.h"

class CKelmoraDoc;
class CKelmoraView;
class CMainFrame;
class CRecentFileList;

class CKelmoraApp : public QObject
{
    Q_OBJECT

public:
    explicit CKelmoraApp(QObject *parent = nullptr);
    ~CKelmoraApp() override;

    // The running application object, or null.
    static CKelmoraApp *Instance();
    // Sets up settings, document, frame and view and carries out the command line (the program
    // arguments without the program name). False means the program should end.
    bool InitInstance(const QStringList &arguments);

    CKelmoraDoc *Document() const { return m_pDocument.get(); }
    CMainFrame *MainFrame() const { return m_pFrame.get(); }
    CRecentFileList &RecentFiles() { return *m_pRecentFiles; }

    // The interface language chosen in the View menu ("Settings"/"Language", read at start-up;
    // System when not set). Setting it stores it and switches the interface at once.
    LanguageChoice Language() const { return m_language; }
    void SetLanguage(LanguageChoice choice);

    // Opens a file as the document, through the save prompt; records it in the recent files.
    bool OpenDocumentFile(const QString &path);

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppAbout();
    void OnOpenRecentFile(int nID);

private:
    void BindAppCommands();
    void RefreshRecentMenu();

    std::unique_ptr<CKelmoraDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CRecentFileList> m_pRecentFiles;
    LanguageChoice m_language = LanguageChoice::System;
};
