// The recovery copy: written while the document is modified, gone after a clean save or close,
// offered back after a session that was killed, removed when declined, and never shared by two
// sessions. A killed session is a child process of this test, ended with SIGKILL.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>

#include "app/kelmora_app.h"
#include "app/main_frame.h"
#include "document/autosave.h"
#include "document/kelmora_doc.h"
#include "shell_fixtures.h"

namespace {

constexpr int kWaitMs = 60000;
// Set in the child's environment: the puzzle it opens and edits before it waits to be killed.
constexpr char kChildPuzzle[] = "KELMORA_AUTOSAVE_CHILD";

// The edit both the child and the test make.
std::vector<std::int16_t> EditedCells(const Puzzle &puzzle)
{
    std::vector<std::int16_t> cells = puzzle.cells;
    cells[0] = CELL_BLANK;
    cells[1] = 0;
    return cells;
}

// The copies in the recovery folder, by extension.
QStringList RecoveryFiles(const QString &pattern = QStringLiteral("*"))
{
    return QDir(CAutosave::DefaultFolder()).entryList({ pattern }, QDir::Files);
}

void UseTiming(int intervalMs, int quietMs)
{
    const std::unique_ptr<QSettings> settings = OpenAppSettings();
    settings->setValue(QStringLiteral("Autosave/IntervalMs"), intervalMs);
    settings->setValue(QStringLiteral("Autosave/QuietMs"), quietMs);
}

// The child: opens the puzzle, edits it, says when the copy is written, and runs until killed.
int RunChild(const QString &path)
{
    PromptRecorder prompts;
    CKelmoraApp app(prompts);
    if (!app.InitInstance({ path }))
        return 1;
    QObject::connect(app.Autosave(), &CAutosave::Written, [] {
        std::puts("written");
        std::fflush(stdout);
    });
    CKelmoraDoc &doc = *app.Document();
    if (!doc.ApplyCells(EditedCells(doc.GetPuzzle()), QStringLiteral("手")))
        return 1;
    return QApplication::exec();
}

} // namespace

class AutosaveTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        StartWithCleanSettings(m_dir);
        QDir(CAutosave::DefaultFolder()).removeRecursively();
        UseTiming(120000, 50);
        m_path = m_dir->filePath(QStringLiteral("start.kmr"));
        QVERIFY(WriteBytes(m_path, ReadBytes(SharedPuzzle("easy-1.kmr"))));
    }

    // Edit, wait for the copy, kill the program, start again: the edited puzzle comes back,
    // modified, under its path. While the killed program still ran, another start left its
    // copy alone.
    void killedSessionIsRestored()
    {
        OpenAppSettings()->sync();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildPuzzle), m_path);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted(kWaitMs));
        QByteArray said;
        while (!said.contains("written") && child.waitForReadyRead(kWaitMs))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("written"), child.readAllStandardError().constData());
        QCOMPARE(RecoveryFiles(QStringLiteral("*.kmr")).size(), 1);

        {
            // The owner runs: this start neither offers nor touches its copy.
            PromptRecorder prompts;
            CKelmoraApp other(prompts);
            QVERIFY(other.InitInstance({}));
            QVERIFY(prompts.texts.isEmpty());
            QCOMPARE(RecoveryFiles(QStringLiteral("*.kmr")).size(), 1);
        }

        child.kill();
        QVERIFY(child.waitForFinished(kWaitMs));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        Puzzle expected = PuzzleOfFile(m_path);
        expected.cells = EditedCells(expected);
        PromptRecorder prompts({ IDYES });
        {
            CKelmoraApp app(prompts);
            QVERIFY(app.InitInstance({}));
            QCOMPARE(prompts.texts.size(), 1);
            QVERIFY(prompts.texts.front().contains(m_path));
            QCOMPARE(prompts.kinds.front(), MessageBoxKind::YesNo);
            CKelmoraDoc &doc = *app.Document();
            QCOMPARE(doc.GetPuzzle(), expected);
            QVERIFY(doc.IsModified());
            QVERIFY(!doc.IsFirstStart());
            QCOMPARE(doc.GetPathName(), m_path);
            // The restored work is held in this session's copy; the killed one's is gone.
            QCOMPARE(RecoveryFiles(QStringLiteral("*.kmr")),
                QStringList { QFileInfo(app.Autosave()->FilePath()).fileName() });
            QCOMPARE(ShownTitle(app.MainFrame()), QStringLiteral("start.kmr* - Kelmora"));
        }
        QVERIFY(RecoveryFiles().isEmpty());
    }

    void decliningRemovesTheCopy()
    {
        const QString folder = CAutosave::DefaultFolder();
        QVERIFY(QDir().mkpath(folder));
        // A session that ended without its lock: nobody owns it.
        QVERIFY(WriteBytes(folder + QStringLiteral("/1-dead.kmr"), ReadBytes(m_path)));
        QVERIFY(WriteBytes(folder + QStringLiteral("/1-dead.path"), QByteArray()));
        PromptRecorder prompts({ IDNO });
        {
            CKelmoraApp app(prompts);
            QVERIFY(app.InitInstance({}));
            QCOMPARE(prompts.texts.size(), 1);
            QVERIFY(prompts.texts.front().contains(QStringLiteral("無題")));
            QVERIFY(app.Document()->IsFirstStart());
            QVERIFY(!app.Document()->IsModified());
            QVERIFY(RecoveryFiles(QStringLiteral("*.kmr")).isEmpty());
            QVERIFY(RecoveryFiles(QStringLiteral("*.path")).isEmpty());
        }
        QVERIFY(RecoveryFiles().isEmpty());
    }

    // The question gives the copy's time in the window's language, whatever the locale of
    // the process (the tests run under C).
    void recoveryDateFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language"); // LanguageChoice
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("foreign"); // the other language's form
        QTest::newRow("Japanese") << int(LanguageChoice::Japanese) << "2026/03/04"
                                  << "3/4/26";
        QTest::newRow("English") << int(LanguageChoice::English) << "3/4/26"
                                 << "2026/03/04";
    }
    void recoveryDateFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, date);
        QFETCH(QString, foreign);
        StoreLanguageChoice(static_cast<LanguageChoice>(language));
        const QString folder = CAutosave::DefaultFolder();
        QVERIFY(QDir().mkpath(folder));
        const QString copy = folder + QStringLiteral("/1-dead.kmr");
        QVERIFY(WriteBytes(copy, ReadBytes(m_path)));
        QVERIFY(WriteBytes(folder + QStringLiteral("/1-dead.path"), QByteArray()));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(
            QDateTime(QDate(2026, 3, 4), QTime(5, 6)), QFileDevice::FileModificationTime));
        file.close();
        PromptRecorder prompts({ IDNO });
        {
            CKelmoraApp app(prompts);
            QVERIFY(app.InitInstance({}));
        }
        InstallUiLanguage(UiLanguage::Japanese);
        QCOMPARE(prompts.texts.size(), 1);
        const QString &text = prompts.texts.front();
        QVERIFY2(text.contains(date) && text.contains(QStringLiteral("5:06")), qPrintable(text));
        QVERIFY2(!text.contains(foreign), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Mar")));
    }

    // Both timers write the copy on their own; a save or a close without saving removes it.
    void cleanEndsLeaveNoCopy_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("quietMs");
        QTest::addColumn<bool>("save");
        QTest::newRow("quiet write, saved") << 120000 << 50 << true;
        QTest::newRow("quiet write, closed unsaved") << 120000 << 50 << false;
        QTest::newRow("interval write, closed unsaved") << 50 << 600000 << false;
    }
    void cleanEndsLeaveNoCopy()
    {
        QFETCH(int, intervalMs);
        QFETCH(int, quietMs);
        QFETCH(bool, save);
        UseTiming(intervalMs, quietMs);
        PromptRecorder prompts({ IDNO });
        {
            CKelmoraApp app(prompts);
            QVERIFY(app.InitInstance({ m_path }));
            CKelmoraDoc &doc = *app.Document();
            const QString copy = app.Autosave()->FilePath();
            QVERIFY(!QFileInfo::exists(copy));
            QVERIFY(doc.ApplyCells(EditedCells(doc.GetPuzzle()), QStringLiteral("手")));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(copy), kWaitMs);
            Puzzle edited = doc.GetPuzzle();
            QCOMPARE(PuzzleOfFile(copy), edited);
            if (save) {
                QVERIFY(doc.DoFileSave());
                QVERIFY(!QFileInfo::exists(copy));
            } else {
                QVERIFY(app.MainFrame()->close());
                QCOMPARE(prompts.texts.size(), 1); // the save question, answered No
            }
        }
        QVERIFY(RecoveryFiles().isEmpty());
    }

    // Two sessions in one process, two copies.
    void sessionsNeverShareACopy()
    {
        PromptRecorder prompts;
        CKelmoraDoc first(prompts);
        CKelmoraDoc second(prompts);
        CAutosave one(first, CAutosave::DefaultFolder(),
            { std::chrono::milliseconds(120000), std::chrono::milliseconds(0) });
        CAutosave two(second, CAutosave::DefaultFolder(),
            { std::chrono::milliseconds(120000), std::chrono::milliseconds(0) });
        QVERIFY(one.FilePath() != two.FilePath());
        for (CKelmoraDoc *doc : { &first, &second }) {
            QVERIFY(doc->OpenDocumentFile(m_path));
            QVERIFY(doc->ApplyCells(EditedCells(doc->GetPuzzle()), QStringLiteral("手")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(one.FilePath()) && QFileInfo::exists(two.FilePath()), kWaitMs);
        // Neither takes the other's copy for an orphan.
        QVERIFY(one.TakeOrphans().isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString childPuzzle = qEnvironmentVariable(kChildPuzzle);
    if (!childPuzzle.isEmpty())
        return RunChild(childPuzzle);
    AutosaveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "autosave_test.moc"
