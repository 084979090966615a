#include "app/kelmora_app.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageSetupDialog>

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/recent_file_list.h"
#include "dialogs/picture_import_dlg.h"
#include "document/autosave.h"
#include "document/kelmora_doc.h"
#include "document/puzzle_import.h"
#include "ui/app_settings.h"
#include "ui/command_ids.h"
#include "ui/qt_user_prompts.h"
#include "view/kelmora_view.h"

namespace {

constexpr int kRecentFileCount = 4;

CKelmoraApp *g_pInstance = nullptr;

} // namespace

CKelmoraApp::CKelmoraApp(QObject *parent)
    : CKelmoraApp(std::make_unique<CQtUserPrompts>(RunPictureImportDlg), parent)
{
}

CKelmoraApp::CKelmoraApp(CUserPrompts &prompts, QObject *parent)
    : QObject(parent)
    , m_prompts(prompts)
    , m_pRecentFiles(std::make_unique<CRecentFileList>(kRecentFileCount))
{
    g_pInstance = this;
}

CKelmoraApp::CKelmoraApp(std::unique_ptr<CUserPrompts> pOwnPrompts, QObject *parent)
    : CKelmoraApp(*pOwnPrompts, parent)
{
    m_pOwnPrompts = std::move(pOwnPrompts);
}

CKelmoraApp::~CKelmoraApp()
{
    // A clean end: the recovery copy goes first, while its document is still there. The
    // window (and with it the view) goes before the document it shows.
    m_pAutosave.reset();
    m_pFrame.reset();
    m_pDocument.reset();
    if (g_pInstance == this)
        g_pInstance = nullptr;
}

CKelmoraApp *CKelmoraApp::Instance()
{
    return g_pInstance;
}

void CKelmoraApp::SetLanguage(LanguageChoice choice)
{
    m_language = choice;
    StoreLanguageChoice(choice);
    InstallUiLanguage(ResolveLanguage(choice));
}

bool CKelmoraApp::InitInstance(const QStringList &arguments)
{
    m_pRecentFiles->ReadList(*OpenAppSettings());
    m_language = StoredLanguageChoice();
    InstallUiLanguage(ResolveLanguage(m_language));

    m_pDocument = std::make_unique<CKelmoraDoc>(m_prompts);
    if (!m_startupSample.isEmpty())
        m_pDocument->SetStartupSample(m_startupSample);
    m_pFrame = std::make_unique<CMainFrame>(m_pDocument.get());
    // The application's commands first: the view's own File/New replaces the plain one.
    BindAppCommands();
    m_pFrame->SetView(new CKelmoraView(m_pDocument.get(), m_pFrame.get()));

    connect(
        m_pDocument.get(), &CDocumentBase::PathAddedToRecent, this, [this](const QString &path) {
            m_pRecentFiles->Add(path);
            m_pRecentFiles->WriteList(*OpenAppSettings());
            RefreshRecentMenu();
        });
    connect(m_pFrame.get(), &CMainFrame::FilesDropped, this, [this](const QStringList &paths) {
        // One document at a time: the first dropped file.
        OpenOrImportFile(paths.constFirst());
    });
    RefreshRecentMenu();

    m_pAutosave = std::make_unique<CAutosave>(
        *m_pDocument, CAutosave::DefaultFolder(), StoredAutosaveTiming());
    // Work that a crash would have lost comes before the file the command line names.
    if (OfferRecovery()) {
        m_pFrame->show();
        return true;
    }

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Kelmora file (.kmr)"));
    parser.parse(QStringList { QStringLiteral("kelmora") } + arguments);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        m_pDocument->OpenNewDocument();
    } else if (IsImportPath(files.constFirst())) {
        // A file of another format is imported into an empty puzzle. One that cannot be read
        // ends the program after the message, as a ".kmr" file does; a cancelled picture
        // dialog leaves the empty puzzle.
        m_pDocument->SetFirstStart(false);
        m_pDocument->OpenNewDocument();
        if (ImportPuzzleFile(*m_pDocument, files.constFirst()) == ImportOutcome::Failed) {
            m_pFrame.reset();
            return false;
        }
    } else if (!m_pDocument->OpenDocumentFile(files.constFirst())) {
        m_pFrame.reset();
        return false;
    }

    m_pFrame->show();
    return true;
}

bool CKelmoraApp::OfferRecovery()
{
    for (const QString &orphan : m_pAutosave->TakeOrphans()) {
        const QString original = CAutosave::OriginalPath(orphan);
        const QString name
            = original.isEmpty() ? m_pDocument->GetTitle() : QDir::toNativeSeparators(original);
        const QString when = UiLocale(InstalledUiLanguage())
                                 .toString(QFileInfo(orphan).lastModified(), QLocale::ShortFormat);
        const int answer = m_prompts.MessageBox(m_pFrame.get(),
            tr("前回、%1 への変更が保存されないまま終了しました（%2）。\n変更を復元しますか？")
                .arg(name, when),
            MessageBoxKind::YesNo);
        if (answer == IDYES && m_pAutosave->Restore(orphan))
            return true;
        // Declined, or a copy that cannot be read.
        m_pAutosave->DiscardOrphan(orphan);
    }
    return false;
}

void CKelmoraApp::BindAppCommands()
{
    CCommandTable &table = m_pFrame->CommandTable();
    table.Bind(ID_FILE_NEW, [this] { OnFileNew(); });
    table.Bind(ID_FILE_OPEN, [this] { OnFileOpen(); });
    table.Bind(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    table.Bind(ID_APP_ABOUT, [this] { OnAppAbout(); });
    const std::pair<int, LanguageChoice> languages[] = {
        { ID_VIEW_LANGUAGE_SYSTEM, LanguageChoice::System },
        { ID_VIEW_LANGUAGE_JAPANESE, LanguageChoice::Japanese },
        { ID_VIEW_LANGUAGE_ENGLISH, LanguageChoice::English },
    };
    for (const auto &language : languages) {
        const LanguageChoice choice = language.second;
        table.Bind(
            language.first, [this, choice] { SetLanguage(choice); },
            [this, choice](CCmdUI &ui) { ui.SetCheck(Language() == choice); });
    }
    for (int i = 0; i < kRecentFileCount; ++i) {
        const int nID = ID_FILE_MRU_FILE1 + i;
        table.Bind(
            nID, [this, nID] { OnOpenRecentFile(nID); },
            [this, i](CCmdUI &ui) { ui.Enable(i < m_pRecentFiles->GetCount()); });
    }
}

void CKelmoraApp::RefreshRecentMenu()
{
    if (!m_pFrame)
        return;
    QStringList texts;
    for (int i = 0; i < m_pRecentFiles->GetCount(); ++i)
        texts.append(m_pRecentFiles->MenuText(i, QDir::currentPath()));
    m_pFrame->SetRecentFiles(texts);
}

bool CKelmoraApp::OpenDocumentFile(const QString &path)
{
    return m_pDocument && m_pDocument->OpenDocumentFile(path);
}

void CKelmoraApp::OpenOrImportFile(const QString &path)
{
    if (IsImportPath(path))
        ImportPuzzleFile(*m_pDocument, path);
    else
        OpenDocumentFile(path);
}

void CKelmoraApp::OnFileNew()
{
    if (m_pDocument)
        m_pDocument->OpenNewDocument();
}

void CKelmoraApp::OnFileOpen()
{
    const QString path = m_prompts.FileName(m_pFrame.get(), false, QString());
    if (!path.isEmpty())
        OpenOrImportFile(path);
}

void CKelmoraApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&m_pFrame->PrinterSettings().Printer(), m_pFrame.get());
    dialog.exec();
}

void CKelmoraApp::OnAppAbout()
{
    CAboutDlg dialog(m_pFrame.get());
    dialog.exec();
}

void CKelmoraApp::OnOpenRecentFile(int nID)
{
    const int nIndex = nID - ID_FILE_MRU_FILE1;
    if (nIndex < 0 || nIndex >= m_pRecentFiles->GetCount())
        return;
    const QString path = (*m_pRecentFiles)[nIndex];
    // A file that could not be opened leaves the list; one left untried because the user
    // cancelled the save prompt stays.
    if (m_pDocument->TryOpenDocumentFile(path) == CDocumentBase::OpenOutcome::Failed) {
        m_pRecentFiles->Remove(static_cast<int>(m_pRecentFiles->Paths().indexOf(path)));
        m_pRecentFiles->WriteList(*OpenAppSettings());
        RefreshRecentMenu();
    }
}
