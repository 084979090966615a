// The application object: recent files, start-up, printer setup and About.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "ui/ui_language.h"

class CAutosave;
class CKelmoraDoc;
class CKelmoraView;
class CMainFrame;
class CRecentFileList;
class CUserPrompts;

class CKelmoraApp : public QObject
{
    Q_OBJECT

public:
    // Asks the user through the real dialogs.
    explicit CKelmoraApp(QObject *parent = nullptr);
    // Asks every question through `prompts` instead, which must outlive the application.
    explicit CKelmoraApp(CUserPrompts &prompts, QObject *parent = nullptr);
    ~CKelmoraApp() override;

    // The running application object, or null.
    static CKelmoraApp *Instance();
    // Sets up settings, document, frame and view and carries out the command line (the program
    // arguments without the program name). False means the program should end.
    bool InitInstance(const QStringList &arguments);
    // The puzzle the document starts with, to be set before InitInstance; the built-in sample
    // while empty.
    void SetStartupSample(const QString &path) { m_startupSample = path; }

    CKelmoraDoc *Document() const { return m_pDocument.get(); }
    CAutosave *Autosave() const { return m_pAutosave.get(); }
    CMainFrame *MainFrame() const { return m_pFrame.get(); }
    CRecentFileList &RecentFiles() { return *m_pRecentFiles; }

    // The interface language chosen in the View menu ("Settings"/"Language", read at start-up;
    // System when not set). Setting it stores it and switches the interface at once.
    LanguageChoice Language() const { return m_language; }
    void SetLanguage(LanguageChoice choice);

    // Opens a file as the document, through the save prompt; records it in the recent files.
    bool OpenDocumentFile(const QString &path);
    // Opens a ".kmr" file, or imports one of another format.
    void OpenOrImportFile(const QString &path);

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppAbout();
    void OnOpenRecentFile(int nID);

private:
    // Keeps the prompts it asks through.
    CKelmoraApp(std::unique_ptr<CUserPrompts> pOwnPrompts, QObject *parent);
    void BindAppCommands();
    void RefreshRecentMenu();
    // Offers the copies of sessions that did not end cleanly, newest first, until one is
    // restored; a declined one is removed. True when one became the document.
    bool OfferRecovery();

    std::unique_ptr<CUserPrompts> m_pOwnPrompts; // the real dialogs, unless given others
    CUserPrompts &m_prompts;
    QString m_startupSample;
    std::unique_ptr<CKelmoraDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CAutosave> m_pAutosave;
    std::unique_ptr<CRecentFileList> m_pRecentFiles;
    LanguageChoice m_language = LanguageChoice::System;
};
