// The application object: start-up and command line, settings, recent files, About box.
#include <QDir>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "app/about_dlg.h"
#include "app/kelmora_app.h"
#include "app/main_frame.h"
#include "app/recent_file_list.h"
#include "document/kelmora_doc.h"
#include "shell_fixtures.h"
#include "ui/app_settings.h"
#include "ui/command_ids.h"
#include "ui/printer_settings.h"

namespace {

QStringList StoredRecentFiles()
{
    QStringList paths;
    const auto settings = OpenAppSettings();
    settings->beginGroup(QStringLiteral("Recent File List"));
    for (int i = 1; i <= 5; ++i) {
        const QVariant value = settings->value(QStringLiteral("File%1").arg(i));
        if (value.isValid())
            paths.append(value.toString());
    }
    return paths;
}

QStringList RecentMenuTexts(CMainFrame *pFrame)
{
    QStringList texts;
    for (int i = 0; i < 4; ++i) {
        const QAction *pAction = pFrame->CommandTable().Action(ID_FILE_MRU_FILE1 + i);
        if (pAction->isVisible() && pAction->isEnabled())
            texts.append(pAction->text());
    }
    return texts;
}

} // namespace

class AppTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        StartWithCleanSettings(m_dir);
        m_oldCurrent = QDir::currentPath();
    }

    void cleanup() { QDir::setCurrent(m_oldCurrent); }

    void settingsKey()
    {
        const auto settings = OpenAppSettings();
        QCOMPARE(
            settings->organizationName(), QStringLiteral("Local AppWizard-Generated Applications"));
        QCOMPARE(settings->applicationName(), QStringLiteral("Kelmora"));
    }

    void startWithoutArguments()
    {
        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QCOMPARE(CKelmoraApp::Instance(), &app);
        QVERIFY(app.InitInstance({}));
        QVERIFY(app.MainFrame()->isVisible());
        QCOMPARE(ShownTitle(app.MainFrame()), QStringLiteral("無題 - Kelmora"));
        QVERIFY(app.Document()->IsFirstStart());
        const Puzzle sample = PuzzleOfFile(QStringLiteral(KELMORA_SAMPLE));
        QCOMPARE(app.Document()->GetGridSize(), (Extent { sample.width, sample.height }));
        QCOMPARE(app.Document()->GetPuzzle().colors, sample.colors);
        QCOMPARE(app.Document()->GetPuzzle().lines, sample.lines);
        QVERIFY(prompts.texts.isEmpty());
    }

    // A sample set before start-up is the puzzle the application starts with.
    void startWithAnotherSample()
    {
        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        app.SetStartupSample(SharedPuzzle("acorn.kmr"));
        QVERIFY(app.InitInstance({}));
        QVERIFY(app.Document()->IsFirstStart());
        const Puzzle sample = PuzzleOfFile(SharedPuzzle("acorn.kmr"));
        QCOMPARE(app.Document()->GetGridSize(), (Extent { sample.width, sample.height }));
        QCOMPARE(app.Document()->GetPuzzle().colors, sample.colors);
        QCOMPARE(app.Document()->GetPuzzle().lines, sample.lines);
        QVERIFY(prompts.texts.isEmpty());
    }

    void startWithFile_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // null: the file does not exist
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("message"); // %1: the path
        QTest::newRow("puzzle") << ReadBytes(SharedPuzzle("acorn.kmr")) << true << QString();
        QTest::newRow("empty file") << QByteArray("") << true << QString();
        QTest::newRow("missing") << QByteArray() << false
                                 << QStringLiteral(
                                        "%1 を開けませんでした。\nﾌｧｲﾙが見つかりません。");
        QTest::newRow("broken") << ReadBytes(SharedPuzzle("acorn.kmr")).left(40) << false
                                << QStringLiteral("予期しないﾌｧｲﾙ形式です。");
    }

    void startWithFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, runs);
        QFETCH(QString, message);
        const QString path = m_dir->filePath(QStringLiteral("start.kmr"));
        if (!bytes.isNull())
            QVERIFY(WriteBytes(path, bytes));

        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QCOMPARE(app.InitInstance({ path }), runs);
        if (message.contains(QStringLiteral("%1")))
            message = message.arg(path);
        QCOMPARE(prompts.texts, message.isEmpty() ? QStringList {} : QStringList { message });
        if (!runs) {
            // The program ends: no window is left.
            QVERIFY(!app.MainFrame());
            return;
        }
        QVERIFY(!app.Document()->IsFirstStart());
        QCOMPARE(ShownTitle(app.MainFrame()), QStringLiteral("start.kmr - Kelmora"));
        // An empty file reads nothing: the puzzle stays the unset one, never the sample.
        Puzzle expected;
        if (!bytes.isEmpty())
            expected = PuzzleOfFile(path);
        QCOMPARE(app.Document()->GetPuzzle(), expected);
        QCOMPARE(StoredRecentFiles(), QStringList { QFileInfo(path).absoluteFilePath() });
    }

    // A file of another format on the command line is imported; one that cannot be read ends
    // the program after the message, as an unreadable ".kmr" file does.
    void startWithOtherFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("imported");
        QTest::newRow(".non") << "start.non"
                              << QByteArray("width 2\nheight 2\nrows\n1\n2\ncolumns\n2\n1\n")
                              << true;
        QTest::newRow("damaged .non") << "start.non" << QByteArray("width x\nheight 2\n") << false;
        QTest::newRow("damaged picture")
            << "start.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
    }
    void startWithOtherFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, imported);
        const QString path = m_dir->filePath(name);
        QVERIFY(WriteBytes(path, bytes));

        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QCOMPARE(app.InitInstance({ path }), imported);
        if (!imported) {
            QCOMPARE(prompts.texts.size(), 1);
            QVERIFY(prompts.texts.front().startsWith(
                path + QStringLiteral(" をインポートできませんでした。")));
            QVERIFY(!app.MainFrame());
            return;
        }
        QVERIFY(app.MainFrame());
        QVERIFY(!app.Document()->IsFirstStart());
        const Puzzle &puzzle = app.Document()->GetPuzzle();
        QVERIFY(prompts.texts.isEmpty());
        QCOMPARE(puzzle.width, 2);
        QCOMPARE(puzzle.height, 2);
        QVERIFY(!NoClues(puzzle));
        QCOMPARE(ShownTitle(app.MainFrame()), QStringLiteral("無題* - Kelmora"));
        // Imported files are not ".kmr" files: the recent list keeps only those.
        QVERIFY(StoredRecentFiles().isEmpty());
    }

    void recentFilesKeepTheLatestFour()
    {
        QDir::setCurrent(m_dir->path());
        QStringList paths;
        for (int i = 1; i <= 5; ++i) {
            paths.append(m_dir->filePath(QStringLiteral("f%1.kmr").arg(i)));
            QVERIFY(WriteBytes(paths.last(), ReadBytes(SharedPuzzle("easy-1.kmr"))));
        }

        {
            PromptRecorder prompts;
            CKelmoraApp app(prompts);
            QVERIFY(app.InitInstance({}));
            for (const QString &path : paths)
                QVERIFY(app.OpenDocumentFile(path));
            QCOMPARE(StoredRecentFiles(), (QStringList { paths[4], paths[3], paths[2], paths[1] }));
            // Opening one again moves it to the top.
            QVERIFY(app.OpenDocumentFile(paths[2]));
            QCOMPARE(StoredRecentFiles(), (QStringList { paths[2], paths[4], paths[3], paths[1] }));
            QCOMPARE(RecentMenuTexts(app.MainFrame()),
                (QStringList { QStringLiteral("&1 f3.kmr"), QStringLiteral("&2 f5.kmr"),
                    QStringLiteral("&3 f4.kmr"), QStringLiteral("&4 f2.kmr") }));
            QVERIFY(prompts.texts.isEmpty());
        }

        // The next run starts with the stored list; its commands open the files.
        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QVERIFY(app.InitInstance({}));
        QCOMPARE(
            app.RecentFiles().Paths(), (QStringList { paths[2], paths[4], paths[3], paths[1] }));
        QVERIFY(app.MainFrame()->CommandTable().Execute(ID_FILE_MRU_FILE1 + 3));
        QCOMPARE(app.Document()->GetPathName(), paths[1]);
        QCOMPARE(StoredRecentFiles(), (QStringList { paths[1], paths[2], paths[4], paths[3] }));
        QVERIFY(prompts.texts.isEmpty());
    }

    void recentFileThatFailsLeavesTheList()
    {
        const QString kept = m_dir->filePath(QStringLiteral("kept.kmr"));
        const QString gone = m_dir->filePath(QStringLiteral("gone.kmr"));
        QVERIFY(WriteBytes(kept, ReadBytes(SharedPuzzle("easy-1.kmr"))));
        QVERIFY(WriteBytes(gone, ReadBytes(SharedPuzzle("easy-2.kmr"))));
        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QVERIFY(app.InitInstance({}));
        QVERIFY(app.OpenDocumentFile(gone));
        QVERIFY(app.OpenDocumentFile(kept));
        QVERIFY(QFile::remove(gone));

        QVERIFY(app.MainFrame()->CommandTable().Execute(ID_FILE_MRU_FILE1 + 1));
        QCOMPARE(prompts.texts,
            QStringList {
                QStringLiteral("%1 を開けませんでした。\nﾌｧｲﾙが見つかりません。").arg(gone) });
        QCOMPARE(app.RecentFiles().Paths(), QStringList { kept });
        QCOMPARE(StoredRecentFiles(), QStringList { kept });
        QCOMPARE(RecentMenuTexts(app.MainFrame()).size(), 1);
        // The document is still the file that was open.
        QCOMPARE(app.Document()->GetPathName(), kept);
    }

    void recentFileMenuTexts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("text");
        QTest::newRow("in the current folder")
            << QStringLiteral("/home/u/p.kmr") << QStringLiteral("/home/u")
            << QStringLiteral("&1 p.kmr");
        QTest::newRow("short path elsewhere")
            << QStringLiteral("/home/u/p.kmr") << QStringLiteral("/tmp")
            << QStringLiteral("&1 /home/u/p.kmr");
        QTest::newRow("long path")
            << QStringLiteral("/home/someone/puzzles/collection/animals/cat.kmr")
            << QStringLiteral("/tmp") << QStringLiteral("&1 /.../animals/cat.kmr");
        QTest::newRow("ampersand") << QStringLiteral("/a/b&c.kmr") << QStringLiteral("/a")
                                   << QStringLiteral("&1 b&&c.kmr");
    }

    void recentFileMenuTexts()
    {
        QFETCH(QString, path);
        QFETCH(QString, current);
        QFETCH(QString, text);
        CRecentFileList list(4);
        list.Add(path);
        QCOMPARE(list.MenuText(0, current), text);
    }

    void openCommandAsksForAFile_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void openCommandAsksForAFile()
    {
        QFETCH(bool, chosen);
        const QString path = m_dir->filePath(QStringLiteral("chosen.kmr"));
        QVERIFY(WriteBytes(path, ReadBytes(SharedPuzzle("easy-2.kmr"))));
        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QVERIFY(app.InitInstance({}));
        prompts.fileAnswer = chosen ? path : QString();
        QVERIFY(app.MainFrame()->CommandTable().Execute(ID_FILE_OPEN));
        QCOMPARE(prompts.saves, QList<bool> { false });
        QCOMPARE(app.Document()->GetPathName(), chosen ? path : QString());
        QCOMPARE(app.Document()->IsFirstStart(), !chosen);
    }

    // Open takes every format it reads, and imports what is not its own, as a drop does.
    void openCommandImportsOtherFormats()
    {
        const QString path = m_dir->filePath(QStringLiteral("chosen.non"));
        QVERIFY(WriteBytes(path, QByteArray("width 2\nheight 2\nrows\n1\n2\ncolumns\n2\n1\n")));
        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QVERIFY(app.InitInstance({}));
        prompts.fileAnswer = path;
        QVERIFY(app.MainFrame()->CommandTable().Execute(ID_FILE_OPEN));
        QVERIFY(prompts.texts.isEmpty());
        const CKelmoraDoc &doc = *app.Document();
        QCOMPARE(doc.GetGridSize(), (Extent { 2, 2 }));
        QVERIFY(!NoClues(doc.GetPuzzle()));
        QVERIFY(doc.GetPathName().isEmpty());
        QVERIFY(doc.IsModified());
        QVERIFY(!doc.IsFirstStart());
    }

    void droppedFileIsOpened()
    {
        const QString first = m_dir->filePath(QStringLiteral("first.kmr"));
        const QString second = m_dir->filePath(QStringLiteral("second.kmr"));
        QVERIFY(WriteBytes(first, ReadBytes(SharedPuzzle("easy-1.kmr"))));
        QVERIFY(WriteBytes(second, ReadBytes(SharedPuzzle("easy-2.kmr"))));
        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QVERIFY(app.InitInstance({}));
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(first), QUrl::fromLocalFile(second) });
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.MainFrame(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.MainFrame(), &drop);
        QCOMPARE(app.Document()->GetPathName(), first);
        QCOMPARE(app.Document()->GetPuzzle(), PuzzleOfFile(first));
    }

    void aboutBox()
    {
        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QVERIFY(app.InitInstance({}));
        QString title;
        QString text;
        OnNextModal([&title, &text](QWidget *pModal) {
            if (auto *pAbout = qobject_cast<CAboutDlg *>(pModal)) {
                title = pAbout->windowTitle();
                text = pAbout->VersionText();
            }
        });
        QVERIFY(app.MainFrame()->CommandTable().Execute(ID_APP_ABOUT));
        QCOMPARE(title, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(Kelmora)"));
        QCOMPARE(text, QStringLiteral("Kelmora Ver. 1, 0, 0"));
    }

    void printerSetup()
    {
        PromptRecorder prompts;
        CKelmoraApp app(prompts);
        QVERIFY(app.InitInstance({}));
        bool sawSetup = false;
        OnNextModal([&sawSetup, &app](QWidget *pModal) {
            auto *pSetup = qobject_cast<QPageSetupDialog *>(pModal);
            sawSetup = pSetup && pSetup->printer() == &app.MainFrame()->PrinterSettings().Printer();
        });
        QVERIFY(app.MainFrame()->CommandTable().Execute(ID_FILE_PRINT_SETUP));
        QVERIFY(sawSetup);
    }

    void previewPagesSetting()
    {
        QCOMPARE(CPrinterSettings::PreviewPages(), 0);
        CPrinterSettings::SetPreviewPages(2);
        QCOMPARE(CPrinterSettings::PreviewPages(), 2);
        QCOMPARE(OpenAppSettings()->value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldCurrent;
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
