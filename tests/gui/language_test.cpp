// The interface language: which language the desktop's preferences give, the Japanese texts
// under the C locale, the English interface, switching at once and remembering the choice.
// Runs under the C locale (set in main), where the interface is Japanese unless chosen
// otherwise.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "app/about_dlg.h"
#include "app/kelmora_app.h"
#include "app/main_frame.h"
#include "app/menu_layout.h"
#include "dialogs/color_edit_dlg.h"
#include "dialogs/color_select_dlg.h"
#include "dialogs/new_size_dlg.h"
#include "dialogs/number_input_dlg.h"
#include "dialogs/used_colors_dlg.h"
#include "document/kelmora_doc.h"
#include "exchange/webpbn_xml.h"
#include "model/puzzle_change.h"
#include "shell_fixtures.h"
#include "ui/app_settings.h"
#include "ui/command_ids.h"
#include "ui/exchange_message_text.h"
#include "ui/ui_language.h"

Q_DECLARE_METATYPE(UiLanguage)

namespace {

QStringList MenuTitles(const CMainFrame *pFrame)
{
    QStringList titles;
    for (const QAction *pAction : pFrame->menuBar()->actions())
        titles.append(pAction->text());
    return titles;
}

// The language submenu of the View menu: its title, then its items (separators empty).
QStringList LanguageMenu(const CMainFrame *pFrame)
{
    const QMenu *pView = pFrame->menuBar()->actions().at(3)->menu();
    const QMenu *pLanguages = pView->actions().constLast()->menu();
    QStringList texts { pLanguages->title() };
    for (const QAction *pAction : pLanguages->actions())
        texts.append(pAction->text());
    return texts;
}

QString StoredChoice()
{
    return OpenAppSettings()->value(QStringLiteral("Settings/Language")).toString();
}

// The texts of the save question's buttons, Yes, No, Cancel, as the user sees them.
QStringList SaveQuestionButtons(CKelmoraDoc *pDoc)
{
    QStringList texts;
    pDoc->SetModifiedFlag(true);
    OnNextModal([&texts](QWidget *pModal) {
        auto *pBox = qobject_cast<QMessageBox *>(pModal);
        QVERIFY(pBox);
        for (const auto button : { QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel })
            texts.append(pBox->button(button)->text());
    });
    const bool bGoOn = pDoc->SaveModified(); // the box is rejected: cancelled
    pDoc->SetModifiedFlag(false);
    return bGoOn ? QStringList() : texts;
}

// Starts the application on an empty grid: with no sample, the start-up analysis ends at once.
bool StartWithoutSample(CKelmoraApp &app)
{
    app.SetStartupSample(QStringLiteral(":/no-sample.kmr"));
    return app.InitInstance({});
}

QString AboutTitle(CKelmoraApp &app)
{
    QString title;
    OnNextModal([&title](QWidget *pModal) { title = pModal->windowTitle(); });
    app.OnAppAbout();
    return title;
}

// The width a control's text needs in its own font.
int TextWidth(const QWidget *pWidget, const QString &text)
{
    int width = 0;
    for (const QString &line : QString(text).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
        width = qMax(width, pWidget->fontMetrics().horizontalAdvance(line));
    return width;
}

// Every label, button and group title of the dialog whose text is wider than its control, one
// a line; empty when all fit.
QString ClippedTexts(QDialog &dialog)
{
    QStringList clipped;
    for (const QLabel *pLabel : dialog.findChildren<QLabel *>()) {
        if (!pLabel->text().isEmpty()
            && TextWidth(pLabel, pLabel->text()) > pLabel->contentsRect().width())
            clipped.append(pLabel->text());
    }
    for (const QAbstractButton *pButton : dialog.findChildren<QAbstractButton *>()) {
        // A push button keeps a few pixels of frame on each side.
        if (TextWidth(pButton, pButton->text()) + 8 > pButton->width())
            clipped.append(pButton->text());
    }
    for (const QGroupBox *pGroup : dialog.findChildren<QGroupBox *>()) {
        if (TextWidth(pGroup, pGroup->title()) + 16 > pGroup->width())
            clipped.append(pGroup->title());
    }
    return clipped.join(QLatin1Char('\n'));
}

// The mnemonic letter of a menu text ("Save &As" gives 'a'), or an empty string.
QString Mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text.mid(i + 1, 1).toLower();
            ++i;
        }
    }
    return {};
}

// Every pair of items of one menu, submenus included, that share a mnemonic, and every item
// without one, one a line. The recent-files placeholder, shown greyed while the list is empty,
// is no command and needs none.
QStringList SharedMnemonics(const QMenu *pMenu)
{
    QStringList shared;
    QMap<QString, QString> seen;
    const QString placeholder = MenuText("最新のﾌｧｲﾙ");
    for (const QAction *pAction : pMenu->actions()) {
        if (pAction->isSeparator() || !pAction->isVisible())
            continue;
        const QString key = Mnemonic(pAction->text());
        if (key.isEmpty() && pAction->text() != placeholder)
            shared.append(pMenu->title() + ": no mnemonic: " + pAction->text());
        if (!key.isEmpty()) {
            if (seen.contains(key))
                shared.append(pMenu->title() + ": " + seen[key] + " / " + pAction->text());
            seen[key] = pAction->text();
        }
        if (pAction->menu())
            shared += SharedMnemonics(pAction->menu());
    }
    return shared;
}

QStringList SharedMnemonics(const CMainFrame *pFrame)
{
    QStringList shared;
    QMap<QString, QString> titles;
    for (const QAction *pAction : pFrame->menuBar()->actions()) {
        const QString key = Mnemonic(pAction->text());
        if (key.isEmpty())
            shared.append("menu bar: no mnemonic: " + pAction->text());
        else if (titles.contains(key))
            shared.append("menu bar: " + titles[key] + " / " + pAction->text());
        titles[key] = pAction->text();
        if (pAction->menu())
            shared += SharedMnemonics(pAction->menu());
    }
    return shared;
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { OpenAppSettings()->clear(); }

    void cleanup() { InstallUiLanguage(UiLanguage::Japanese); }

    void preferences_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<UiLanguage>("language");
        const auto ja = UiLanguage::Japanese;
        const auto en = UiLanguage::English;
        QTest::newRow("Japanese locale") << QStringList { "ja-JP", "ja-Jpan-JP", "ja" } << ja;
        QTest::newRow("US English locale") << QStringList { "en-US", "en-Latn-US", "en" } << en;
        QTest::newRow("British English") << QStringList { "en-GB" } << en;
        QTest::newRow("English before Japanese")
            << QStringList { "en", "en-Latn-US", "en-US", "ja", "ja-Jpan-JP", "ja-JP" } << en;
        QTest::newRow("Japanese before English") << QStringList { "ja", "en-US" } << ja;
        QTest::newRow("German, then Japanese") << QStringList { "de-DE", "ja-JP" } << ja;
        QTest::newRow("German, then English") << QStringList { "de-DE", "en-GB" } << en;
        QTest::newRow("neither") << QStringList { "de-DE", "de" } << en;
        QTest::newRow("underscore form") << QStringList { "en_US" } << en;
        QTest::newRow("a language that only starts like English")
            << QStringList { "eo", "ja" } << ja;
        QTest::newRow("C") << QStringList { "C" } << ja;
        QTest::newRow("POSIX") << QStringList { "POSIX" } << ja;
        QTest::newRow("nothing") << QStringList {} << ja;
    }

    void preferences()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(UiLanguage, language);
        QCOMPARE(LanguageForPreferences(uiLanguages), language);
    }

    void storedChoice()
    {
        QCOMPARE(StoredLanguageChoice(), LanguageChoice::System);
        for (const auto choice :
            { LanguageChoice::English, LanguageChoice::Japanese, LanguageChoice::System }) {
            StoreLanguageChoice(choice);
            QCOMPARE(StoredLanguageChoice(), choice);
        }
        OpenAppSettings()->setValue(QStringLiteral("Settings/Language"), QStringLiteral("fr"));
        QCOMPARE(StoredLanguageChoice(), LanguageChoice::System);
    }

    void cLocaleKeepsTheJapaneseTexts()
    {
        QCOMPARE(ResolveLanguage(LanguageChoice::System), UiLanguage::Japanese);
        CKelmoraApp app;
        QVERIFY(StartWithoutSample(app));
        CMainFrame *pFrame = app.MainFrame();
        QCOMPARE(InstalledUiLanguage(), UiLanguage::Japanese);
        QCOMPARE(ShownTitle(pFrame), QStringLiteral("無題 - Kelmora"));
        QCOMPARE(MenuTitles(pFrame),
            (QStringList { "ﾌｧｲﾙ(&F)", "編集(&E)", "解析(&A)", "表示(&V)", "ﾍﾙﾌﾟ(&H)" }));
        const QAction *pOpen = pFrame->CommandTable().Action(ID_FILE_OPEN);
        QCOMPARE(pOpen->text(), QStringLiteral("開く(&O)...\tCtrl+O"));
        QCOMPARE(pOpen->statusTip(), QStringLiteral("既存のﾌｧｲﾙを開く"));
        QCOMPARE(pOpen->toolTip(), QStringLiteral("開く"));
        QTRY_COMPARE(pFrame->StatusPaneText(0), QStringLiteral("ﾚﾃﾞｨ"));
        QCOMPARE(AboutTitle(app), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(Kelmora)"));
        CNewSizeDlg sizeDialog(app.Document()->Prompts());
        QCOMPARE(sizeDialog.windowTitle(), QStringLiteral("新規サイズ入力だいあろぐ"));
        // Qt's own buttons speak Japanese too.
        QCOMPARE(SaveQuestionButtons(app.Document()),
            (QStringList { "はい(&Y)", "いいえ(&N)", "キャンセル" }));
        QCOMPARE(app.Language(), LanguageChoice::System);
        QCOMPARE(LanguageMenu(pFrame),
            (QStringList { "Language / 言語(&L)", "システムの設定に従う(&S)", "", "日本語(&J)",
                "English(&E)" }));
        QVERIFY(pFrame->CommandTable().Action(ID_VIEW_LANGUAGE_SYSTEM)->isChecked());
    }

    void switchingRetranslatesAtOnce()
    {
        CKelmoraApp app;
        QVERIFY(StartWithoutSample(app));
        CMainFrame *pFrame = app.MainFrame();
        CCommandTable &commands = pFrame->CommandTable();

        QVERIFY(commands.Execute(ID_VIEW_LANGUAGE_ENGLISH));
        QCOMPARE(InstalledUiLanguage(), UiLanguage::English);
        QCOMPARE(StoredChoice(), QStringLiteral("en"));
        QTRY_COMPARE(ShownTitle(pFrame), QStringLiteral("Untitled - Kelmora"));
        QCOMPARE(
            MenuTitles(pFrame), (QStringList { "&File", "&Edit", "&Analysis", "&View", "&Help" }));
        const QAction *pOpen = commands.Action(ID_FILE_OPEN);
        QCOMPARE(pOpen->text(), QStringLiteral("&Open...\tCtrl+O"));
        QCOMPARE(pOpen->statusTip(), QStringLiteral("Open an existing file"));
        QCOMPARE(pOpen->toolTip(), QStringLiteral("Open"));
        QCOMPARE(commands.Action(ID_FILE_MRU_FILE1)->text(), QStringLiteral("Recent File"));
        QCOMPARE(pFrame->ToolBar()->windowTitle(), QStringLiteral("Toolbar"));
        QTRY_COMPARE(pFrame->StatusPaneText(0), QStringLiteral("Ready"));
        QCOMPARE(pFrame->StatusPaneText(1), QStringLiteral("KANA"));
        // The language menu reads the same in both languages, but for the system's item.
        QCOMPARE(LanguageMenu(pFrame),
            (QStringList {
                "Language / 言語(&L)", "Follow the &System", "", "日本語(&J)", "English(&E)" }));
        QVERIFY(commands.Action(ID_VIEW_LANGUAGE_ENGLISH)->isChecked());
        QVERIFY(!commands.Action(ID_VIEW_LANGUAGE_SYSTEM)->isChecked());
        QCOMPARE(AboutTitle(app), QStringLiteral("About Kelmora"));
        CNewSizeDlg sizeDialog(app.Document()->Prompts());
        QCOMPARE(sizeDialog.windowTitle(), QStringLiteral("New Puzzle Size"));
        QCOMPARE(SaveQuestionButtons(app.Document()), (QStringList { "&Yes", "&No", "Cancel" }));

        QVERIFY(commands.Execute(ID_VIEW_LANGUAGE_JAPANESE));
        QCOMPARE(StoredChoice(), QStringLiteral("ja"));
        QTRY_COMPARE(ShownTitle(pFrame), QStringLiteral("無題 - Kelmora"));
        QCOMPARE(MenuTitles(pFrame),
            (QStringList { "ﾌｧｲﾙ(&F)", "編集(&E)", "解析(&A)", "表示(&V)", "ﾍﾙﾌﾟ(&H)" }));
        QCOMPARE(pOpen->statusTip(), QStringLiteral("既存のﾌｧｲﾙを開く"));
        QCOMPARE(pFrame->StatusPaneText(0), QStringLiteral("ﾚﾃﾞｨ"));
        QVERIFY(commands.Action(ID_VIEW_LANGUAGE_JAPANESE)->isChecked());
        QCOMPARE(SaveQuestionButtons(app.Document()),
            (QStringList { "はい(&Y)", "いいえ(&N)", "キャンセル" }));
    }

    // The menus are walked as they stand, whatever items they hold, with the undo and redo
    // items showing a step's name.
    void noMenuSharesAMnemonic()
    {
        CKelmoraApp app;
        QVERIFY(StartWithoutSample(app));
        CMainFrame *pFrame = app.MainFrame();
        CCommandTable &commands = pFrame->CommandTable();
        for (const int language : { ID_VIEW_LANGUAGE_JAPANESE, ID_VIEW_LANGUAGE_ENGLISH }) {
            QVERIFY(commands.Execute(language));
            QCoreApplication::processEvents();
            commands.UpdateAll();
            const QStringList shared = SharedMnemonics(pFrame);
            QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
            for (const int id : { ID_FILE_PROPERTIES, ID_FILE_IMPORT, ID_FILE_EXPORT })
                QVERIFY(!Mnemonic(commands.Action(id)->text()).isEmpty());
        }
    }

    void undoItemsFollowTheLanguage()
    {
        CKelmoraApp app;
        QVERIFY(StartWithoutSample(app));
        CMainFrame *pFrame = app.MainFrame();
        CCommandTable &commands = pFrame->CommandTable();
        QVERIFY(commands.Execute(ID_VIEW_LANGUAGE_JAPANESE));
        CKelmoraDoc *pDoc = app.Document();
        Puzzle edited = pDoc->GetPuzzle();
        edited.metadata.title = "題";
        pDoc->ApplyEdit(ChangeBetween(pDoc->GetPuzzle(), edited), EditStep::Properties);
        QCoreApplication::processEvents();
        commands.UpdateAll();
        QCOMPARE(commands.Action(ID_EDIT_UNDO)->text(),
            QStringLiteral("元に戻す(&Z)「プロパティ」\tCtrl+Z"));

        QVERIFY(commands.Execute(ID_VIEW_LANGUAGE_ENGLISH));
        QCoreApplication::processEvents();
        commands.UpdateAll();
        QCOMPARE(
            commands.Action(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo “Properties”\tCtrl+Z"));
        pDoc->UndoStack().undo();
        QCoreApplication::processEvents();
        commands.UpdateAll();
        QCOMPARE(
            commands.Action(ID_EDIT_REDO)->text(), QStringLiteral("&Redo “Properties”\tCtrl+Y"));
        QVERIFY(pDoc->GetPuzzle().metadata.title.empty());
    }

    void theChoiceIsRemembered()
    {
        {
            CKelmoraApp app;
            QVERIFY(StartWithoutSample(app));
            QVERIFY(app.MainFrame()->CommandTable().Execute(ID_VIEW_LANGUAGE_ENGLISH));
        }
        InstallUiLanguage(UiLanguage::Japanese);

        // The next run starts in English, before any event is handled.
        CKelmoraApp app;
        QVERIFY(StartWithoutSample(app));
        QCOMPARE(app.Language(), LanguageChoice::English);
        QCOMPARE(ShownTitle(app.MainFrame()), QStringLiteral("Untitled - Kelmora"));
        QCOMPARE(MenuTitles(app.MainFrame()).constFirst(), QStringLiteral("&File"));

        // Following the system again: Japanese under the C locale.
        QVERIFY(app.MainFrame()->CommandTable().Execute(ID_VIEW_LANGUAGE_SYSTEM));
        QCOMPARE(StoredChoice(), QStringLiteral("system"));
        QTRY_COMPARE(ShownTitle(app.MainFrame()), QStringLiteral("無題 - Kelmora"));
    }

    void qtDialogsFollow_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("previewTitle");
        QTest::addColumn<QString>("pageSetup");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Japanese") << UiLanguage::Japanese << QStringLiteral("印刷のプレビュー")
                                  << QStringLiteral("ページ設定") << QStringLiteral("キャンセル");
        QTest::newRow("English") << UiLanguage::English << QStringLiteral("Print Preview")
                                 << QStringLiteral("Page setup") << QStringLiteral("Cancel");
    }

    void qtDialogsFollow()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, previewTitle);
        QFETCH(QString, pageSetup);
        QFETCH(QString, cancel);
        QVERIFY(InstallUiLanguage(language));
        QPrinter printer;
        QPrintPreviewDialog preview(&printer);
        QCOMPARE(preview.windowTitle(), previewTitle);
        QStringList tools;
        for (const QAction *pAction : preview.findChildren<QAction *>())
            tools.append(pAction->text());
        QVERIFY2(tools.contains(pageSetup), qPrintable(tools.join(QStringLiteral(", "))));
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        const auto *pButtons = files.findChild<QDialogButtonBox *>();
        QVERIFY(pButtons);
        QCOMPARE(pButtons->button(QDialogButtonBox::Cancel)->text(), cancel);
    }

    // The XML parser's reasons are the program's own messages, in the window's language.
    void xmlReasonsFollow_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("Japanese, empty file")
            << UiLanguage::Japanese << QString()
            << QStringLiteral("webpbn XML、1 行 1 桁目: XML の要素がひとつもありません");
        QTest::newRow("English, empty file")
            << UiLanguage::English << QString()
            << QStringLiteral("webpbn XML, line 1, column 1: the file holds no XML element");
        QTest::newRow("Japanese, crossed tags")
            << UiLanguage::Japanese << QStringLiteral("<puzzleset>\n<puzzle></puzzleset>")
            << QStringLiteral("webpbn XML、2 行 11 桁目: 開始タグと終了タグが対応していません");
        QTest::newRow("English, crossed tags")
            << UiLanguage::English << QStringLiteral("<puzzleset>\n<puzzle></puzzleset>")
            << QStringLiteral("webpbn XML, line 2, column 11: start and end tags do not match");
    }

    void xmlReasonsFollow()
    {
        QFETCH(UiLanguage, language);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QVERIFY(InstallUiLanguage(language));
        try {
            ReadXmlPuzzle(text.toStdString(), 0);
            QFAIL("the file was read");
        } catch (const ExchangeError &e) {
            QCOMPARE(ExchangeErrorText(e), message);
        }
    }

    void dialogTextsFit_data()
    {
        QTest::addColumn<UiLanguage>("language");
        QTest::newRow("Japanese") << UiLanguage::Japanese;
        QTest::newRow("English") << UiLanguage::English;
    }

    void dialogTextsFit()
    {
        QFETCH(UiLanguage, language);
        QVERIFY(InstallUiLanguage(language));
        CNumberInputDlg numbers;
        numbers.m_nLine = 198; // three digits
        for (const bool bColumn : { true, false }) {
            numbers.m_bColumn = bColumn;
            numbers.show(); // the line's texts are set when it shows
            QCOMPARE(ClippedTexts(numbers), QString());
            numbers.hide();
        }
        PromptRecorder prompts;
        CNewSizeDlg size(prompts);
        QCOMPARE(ClippedTexts(size), QString());
        CColorSelectDlg select;
        QCOMPARE(ClippedTexts(select), QString());
        CUsedColorsDlg used(prompts);
        QCOMPARE(ClippedTexts(used), QString());
        CColorEditDlg edit;
        QCOMPARE(ClippedTexts(edit), QString());
        CAboutDlg about;
        QCOMPARE(ClippedTexts(about), QString());
    }
};

int main(int argc, char *argv[])
{
    // The C locale, whatever the machine's own: the interface follows it into Japanese.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
