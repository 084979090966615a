// The main frame: menus, accelerators, tool bar, status bar panes and prompts, command routing.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include "app/main_frame.h"
#include "document/kelmora_doc.h"
#include "model/grid_change.h"
#include "shell_fixtures.h"
#include "ui/command_ids.h"

namespace {

struct Item
{
    int nID;
    const char *text;
};
using ItemList = QList<QPair<int, QString>>;

ItemList Items(std::initializer_list<Item> items)
{
    ItemList list;
    for (const Item &item : items)
        list.append({ item.nID, QString::fromUtf8(item.text) });
    return list;
}

// The visible entries of a menu as (id, text); separators are (0, "").
ItemList MenuEntries(const QMenu *pMenu)
{
    ItemList list;
    for (const QAction *pAction : pMenu->actions()) {
        if (!pAction->isVisible())
            continue;
        if (pAction->isSeparator())
            list.append({ 0, QString() });
        else
            list.append({ pAction->data().toInt(), pAction->text() });
    }
    return list;
}

bool HasInk(const QIcon &icon, int side)
{
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    // Something drawn, and not just a filled square.
    return opaque > side && opaque < image.width() * image.height();
}

} // namespace

Q_DECLARE_METATYPE(ItemList)

class MainFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_frame.reset();
        m_doc.reset();
        m_prompts = std::make_unique<PromptRecorder>();
        m_doc = std::make_unique<CKelmoraDoc>(*m_prompts);
        m_doc->SetFirstStart(false);
        m_doc->SetNewSize({ 5, 4 });
        m_doc->OpenNewDocument();
        m_frame = std::make_unique<CMainFrame>(m_doc.get());
    }

    void cleanup()
    {
        m_frame.reset();
        m_doc.reset();
    }

    void menus_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<ItemList>("items");
        QTest::newRow("file")
            << 0 << QStringLiteral("ﾌｧｲﾙ(&F)")
            << Items({ { 57600, "新規作成(&N)\tCtrl+N" }, { 57601, "開く(&O)...\tCtrl+O" },
                   { 57603, "上書き保存(&S)\tCtrl+S" }, { 57604, "名前を付けて保存(&A)..." },
                   { 0, "" }, { 32783, "インポート(&M)…" }, { 32784, "エクスポート(&E)…" },
                   { 0, "" }, { 32787, "プロパティ(&I)…" }, { 0, "" },
                   { 57607, "印刷(&P)...\tCtrl+P" }, { 57609, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)" },
                   { 57606, "ﾌﾟﾘﾝﾀの設定(&R)..." }, { 0, "" }, { 57616, "最新のﾌｧｲﾙ" }, { 0, "" },
                   { 57665, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)" } });
        QTest::newRow("edit") << 1 << QStringLiteral("編集(&E)")
                              << Items({ { 57643, "元に戻す(&Z)\tCtrl+Z" },
                                     { 57644, "やり直し(&Y)\tCtrl+Y" }, { 0, "" },
                                     { 32779, "利用色の登録(&U)..." },
                                     { 32778, "色の設定(&O)...\tSpace" }, { 0, "" },
                                     { 32780, "数字の編集(&N)...\tEnter" }, { 0, "" },
                                     { 57633, "絵の消去(&L)..." } });
        QTest::newRow("analysis") << 2 << QStringLiteral("解析(&A)")
                                  << Items({ { 32771, "解析開始(&A)" }, { 32776, "解析中止(&S)" },
                                         { 0, "" }, { 32781, "逆解析(&R)" },
                                         { 32782, "一意性チェック(&U)\tCtrl+U" },
                                         { 32785, "一意化の提案(&F)..." } });
        QTest::newRow("view") << 3 << QStringLiteral("表示(&V)")
                              << Items({ { 32772, "拡大(&I)\tPageDown" },
                                     { 32773, "縮小(&O)\tPageUp" }, { 0, "" },
                                     { 59392, "ﾂｰﾙ ﾊﾞｰ(&T)" }, { 59393, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)" },
                                     { 0, "" }, { 32786, "推論の止まるマス(&W)" }, { 0, "" },
                                     { 32900, "Language / 言語(&L)" } });
        QTest::newRow("help") << 4 << QStringLiteral("ﾍﾙﾌﾟ(&H)")
                              << Items({ { 57664, "ﾊﾞｰｼﾞｮﾝ情報(Kelmora) (&A)..." } });
    }

    void menus()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(ItemList, items);
        const QList<QAction *> menus = m_frame->menuBar()->actions();
        QCOMPARE(menus.size(), 5);
        QCOMPARE(menus[index]->text(), title);
        QCOMPARE(MenuEntries(menus[index]->menu()), items);
    }

    void accelerators_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("new") << ID_FILE_NEW << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("open") << ID_FILE_OPEN << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("save") << ID_FILE_SAVE << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("print") << ID_FILE_PRINT << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("undo") << ID_EDIT_UNDO << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("redo") << ID_EDIT_REDO << QKeySequence(Qt::CTRL | Qt::Key_Y);
        // Labels of keys the view handles itself are no accelerators.
        QTest::newRow("colour set") << ID_COLOR_SET << QKeySequence();
        QTest::newRow("numbers") << ID_EDIT_NUMBERS << QKeySequence();
        QTest::newRow("zoom in") << ID_ZOOM_IN << QKeySequence();
        QTest::newRow("zoom out") << ID_ZOOM_OUT << QKeySequence();
        QTest::newRow("save as") << ID_FILE_SAVE_AS << QKeySequence();
    }

    void accelerators()
    {
        QFETCH(int, id);
        QFETCH(QKeySequence, keys);
        QCOMPARE(m_frame->CommandTable().Action(id)->shortcut(), keys);
    }

    void acceleratorRunsTheBoundHandler()
    {
        int calls = 0;
        m_frame->CommandTable().Bind(ID_FILE_NEW, [&calls] { ++calls; });
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(calls, 1);
        // A disabled command is not run by its accelerator either.
        m_frame->CommandTable().Bind(
            ID_FILE_NEW, [&calls] { ++calls; }, [](CCmdUI &ui) { ui.Enable(false); });
        QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(calls, 1);
    }

    void toolBar()
    {
        const QList<QAction *> actions = m_frame->ToolBar()->actions();
        const int expectedIds[] = { 57600, 57601, 57603, 0, 57607, 57664, 0, 57643, 57644, 0, 32778,
            0, 32771, 32776, 32781, 32782, 0, 32772, 32773 };
        const char *expectedTips[] = { "新規ﾌｧｲﾙ", "開く", "保存", "", "印刷", "ﾊﾞｰｼﾞｮﾝ情報", "",
            "元に戻す", "やり直し", "", "色の設定", "", "解析開始", "解析中止", "逆解析",
            "一意性チェック", "", "拡大", "縮小" };
        constexpr int count = static_cast<int>(std::size(expectedIds));
        QCOMPARE(actions.size(), count);
        QList<QImage> images;
        for (int i = 0; i < count; ++i) {
            const QAction *pAction = actions[i];
            if (expectedIds[i] == 0) {
                QVERIFY2(pAction->isSeparator(), qPrintable(QString::number(i)));
                continue;
            }
            QCOMPARE(pAction->data().toInt(), expectedIds[i]);
            QCOMPARE(pAction->toolTip(), QString::fromUtf8(expectedTips[i]));
            QVERIFY2(HasInk(pAction->icon(), 16), expectedTips[i]);
            QVERIFY2(HasInk(pAction->icon(), 48), expectedTips[i]);
            images.append(pAction->icon().pixmap(QSize(16, 16)).toImage());
        }
        // Every button has its own picture.
        for (qsizetype i = 0; i < images.size(); ++i) {
            for (qsizetype j = i + 1; j < images.size(); ++j)
                QVERIFY(images[i] != images[j]);
        }
    }

    void prompts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("32771") << 32771 << QStringLiteral("解析を開始するのじゃ");
        QTest::newRow("32772") << 32772 << QStringLiteral("拡大するのじゃ");
        QTest::newRow("32773") << 32773 << QStringLiteral("縮小するのじゃ");
        QTest::newRow("32776") << 32776 << QStringLiteral("解析を中止するのじゃ");
        QTest::newRow("32778") << 32778 << QStringLiteral("色の設定をするのじゃ");
        QTest::newRow("32779") << 32779 << QStringLiteral("利用する色を追加／削除／変更するのじゃ");
        QTest::newRow("32780") << 32780 << QStringLiteral("数字の編集をするのじゃ");
        QTest::newRow("32781") << 32781 << QStringLiteral("逆解析をするのじゃ");
        QTest::newRow("57600") << 57600 << QStringLiteral("新規にﾌｧｲﾙを作成");
        QTest::newRow("57601") << 57601 << QStringLiteral("既存のﾌｧｲﾙを開く");
        QTest::newRow("57603") << 57603 << QStringLiteral("作業中のﾌｧｲﾙを保存");
        QTest::newRow("57604") << 57604 << QStringLiteral("作業中のﾌｧｲﾙに名前を付けて保存");
        QTest::newRow("57606") << 57606 << QStringLiteral("ﾌﾟﾘﾝﾀ/印刷設定の変更");
        QTest::newRow("57607") << 57607 << QStringLiteral("作業中のﾌｧｲﾙを印刷");
        QTest::newRow("57609") << 57609 << QStringLiteral("ﾌﾙｽｸﾘｰﾝで表示");
        QTest::newRow("57616") << 57616 << QStringLiteral("指定のﾌｧｲﾙを開く");
        QTest::newRow("57619") << 57619 << QStringLiteral("指定のﾌｧｲﾙを開く");
        QTest::newRow("57664") << 57664
                               << QStringLiteral("ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示");
        QTest::newRow("57665") << 57665 << QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示");
        QTest::newRow("59392") << 59392 << QStringLiteral("ﾂｰﾙ ﾊﾞｰの表示/非表示");
        QTest::newRow("59393") << 59393 << QStringLiteral("ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示");
    }

    void prompts()
    {
        QFETCH(int, id);
        QFETCH(QString, prompt);
        QAction *pAction = m_frame->CommandTable().Action(id);
        QVERIFY(pAction);
        QCOMPARE(pAction->statusTip(), prompt);
        // Hovering shows the prompt in pane 0; leaving brings the idle text back.
        pAction->showStatusText(m_frame.get());
        QCOMPARE(m_frame->StatusPaneText(0), prompt);
        QStatusTipEvent leave { QString() };
        QCoreApplication::sendEvent(m_frame.get(), &leave);
        QCOMPARE(m_frame->StatusPaneText(0), QStringLiteral("ﾚﾃﾞｨ"));
    }

    void statusPanes()
    {
        const int ids[] = { 0, 59142, 59137, 59138, 59139 };
        const char *texts[] = { "ﾚﾃﾞｨ", "ｶﾅ", "CAP", "NUM", "SCRL" };
        for (int i = 0; i < CMainFrame::STATUS_PANE_COUNT; ++i) {
            QCOMPARE(m_frame->StatusPaneId(i), ids[i]);
            QCOMPARE(m_frame->StatusPaneText(i), QString::fromUtf8(texts[i]));
        }
        QCOMPARE(m_frame->StatusPaneId(CMainFrame::STATUS_PANE_COUNT), -1);
    }

    void analysisPane()
    {
        int phase = 2;
        m_frame->CommandTable().Bind(ID_INDICATOR_PROGRESS, {}, [&phase](CCmdUI &ui) {
            ui.SetText(QStringLiteral("解析フェーズ%1を実行中…").arg(phase));
        });
        QAction *pSave = m_frame->CommandTable().Action(ID_FILE_SAVE);

        m_frame->SetAnalysisPane(true);
        m_frame->SetAnalysisPane(true);
        QCOMPARE(m_frame->StatusPaneId(0), ID_INDICATOR_PROGRESS);
        QCOMPARE(m_frame->StatusPaneText(0), QStringLiteral("解析フェーズ2を実行中…"));
        // Prompts cannot reach the pane while it shows the progress.
        pSave->showStatusText(m_frame.get());
        QCOMPARE(m_frame->StatusPaneText(0), QStringLiteral("解析フェーズ2を実行中…"));
        phase = 5;
        m_frame->UpdateStatusBar();
        QCOMPARE(m_frame->StatusPaneText(0), QStringLiteral("解析フェーズ5を実行中…"));
        // The other panes keep their ids.
        QCOMPARE(m_frame->StatusPaneId(1), ID_INDICATOR_KANA);

        m_frame->SetAnalysisPane(false);
        QCOMPARE(m_frame->StatusPaneId(0), 0);
        QCOMPARE(m_frame->StatusPaneText(0), QStringLiteral("ﾚﾃﾞｨ"));
        pSave->showStatusText(m_frame.get());
        QCOMPARE(m_frame->StatusPaneText(0), QStringLiteral("作業中のﾌｧｲﾙを保存"));
        // The progress handler no longer writes the message pane.
        m_frame->UpdateStatusBar();
        QCOMPARE(m_frame->StatusPaneText(0), QStringLiteral("作業中のﾌｧｲﾙを保存"));
    }

    void barsShowAndHide_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("tool bar") << ID_VIEW_TOOLBAR;
        QTest::newRow("status bar") << ID_VIEW_STATUS_BAR;
    }

    void barsShowAndHide()
    {
        QFETCH(int, id);
        m_frame->show();
        QWidget *pBar = id == ID_VIEW_TOOLBAR ? static_cast<QWidget *>(m_frame->ToolBar())
                                              : m_frame->StatusBarWidget();
        QAction *pAction = m_frame->CommandTable().Action(id);
        m_frame->CommandTable().UpdateAll();
        QVERIFY(pAction->isChecked());
        QVERIFY(m_frame->CommandTable().Execute(id));
        QVERIFY(pBar->isHidden());
        QVERIFY(!pAction->isChecked());
        QVERIFY(m_frame->CommandTable().Execute(id));
        QVERIFY(pBar->isVisible());
        QVERIFY(pAction->isChecked());
    }

    void unboundCommandsAreDisabled_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("enabled");
        // Without a view only the frame's own commands have handlers.
        QTest::newRow("save") << ID_FILE_SAVE << true;
        QTest::newRow("save as") << ID_FILE_SAVE_AS << true;
        QTest::newRow("exit") << ID_APP_EXIT << true;
        QTest::newRow("tool bar") << ID_VIEW_TOOLBAR << true;
        QTest::newRow("analysis start") << ID_ANALYSIS_START << false;
        QTest::newRow("analysis stop") << ID_ANALYSIS_STOP << false;
        QTest::newRow("reverse analysis") << ID_REVERSE_ANALYSIS << false;
        QTest::newRow("used colours") << ID_USED_COLORS << false;
        QTest::newRow("recent file placeholder") << ID_FILE_MRU_FILE1 << false;
    }

    void unboundCommandsAreDisabled()
    {
        QFETCH(int, id);
        QFETCH(bool, enabled);
        m_frame->CommandTable().UpdateAll();
        QCOMPARE(m_frame->CommandTable().Action(id)->isEnabled(), enabled);
    }

    void commandTableBindings()
    {
        CCommandTable table;
        QAction action(QStringLiteral("x"));
        table.AddAction(1, &action);
        QVERIFY(!action.isEnabled());
        QVERIFY(!table.Execute(1));

        QStringList log;
        bool allow = true;
        table.Bind(
            1, [&log] { log.append(QStringLiteral("first")); },
            [&allow](CCmdUI &ui) {
                ui.Enable(allow);
                ui.SetCheck(allow);
            });
        QVERIFY(action.isEnabled());
        QVERIFY(action.isChecked());
        action.trigger();
        allow = false;
        table.UpdateAll();
        QVERIFY(!action.isEnabled());
        QVERIFY(!action.isChecked());
        QVERIFY(!table.Execute(1));
        // The latest binding replaces the earlier one.
        table.Bind(1, [&log] { log.append(QStringLiteral("second")); });
        QVERIFY(action.isEnabled());
        QVERIFY(table.Execute(1));
        QCOMPARE(log, (QStringList { QStringLiteral("first"), QStringLiteral("second") }));
        table.Unbind(1);
        QVERIFY(!action.isEnabled());
        QVERIFY(!table.Execute(1));
    }

    void windowTitleFollowsTheDocument()
    {
        QCOMPARE(ShownTitle(m_frame.get()), QStringLiteral("無題 - Kelmora"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.kmr"));
        QVERIFY(m_doc->DoSave(path));
        QCOMPARE(ShownTitle(m_frame.get()), QStringLiteral("picture.kmr - Kelmora"));
        QVERIFY(m_doc->OpenNewDocument());
        QCOMPARE(ShownTitle(m_frame.get()), QStringLiteral("無題 - Kelmora"));
    }

    // While modified the title carries the mark; undoing back to the saved state removes it.
    void windowTitleMarksUnsavedChanges()
    {
        m_doc->ApplyEdit(ClearCells(m_doc->GetPuzzle()), QStringLiteral("x"));
        QCOMPARE(m_doc->UndoStack().count(), 0); // nothing was decided: no step, no mark
        std::vector<std::int16_t> cells = m_doc->GetPuzzle().cells;
        cells[3] = CELL_BLANK;
        QVERIFY(m_doc->ApplyCells(cells, QStringLiteral("x")));
        QCOMPARE(ShownTitle(m_frame.get()), QStringLiteral("無題* - Kelmora"));
        m_doc->UndoStack().undo();
        QCOMPARE(ShownTitle(m_frame.get()), QStringLiteral("無題 - Kelmora"));
        m_doc->UndoStack().redo();
        QTemporaryDir dir;
        QVERIFY(m_doc->DoSave(dir.filePath(QStringLiteral("picture.kmr"))));
        QCOMPARE(ShownTitle(m_frame.get()), QStringLiteral("picture.kmr - Kelmora"));
        m_doc->UndoStack().undo();
        QCOMPARE(ShownTitle(m_frame.get()), QStringLiteral("picture.kmr* - Kelmora"));
    }

    void closingOffersToSave_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("boxes");
        QTest::newRow("unmodified") << false << IDCANCEL << true << 0;
        QTest::newRow("cancel") << true << IDCANCEL << false << 1;
        QTest::newRow("no") << true << IDNO << true << 1;
    }

    void closingOffersToSave()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(int, boxes);
        m_prompts->answers = { answer };
        m_doc->SetModifiedFlag(modified);
        m_frame->show();
        QCOMPARE(m_frame->close(), closes);
        QCOMPARE(m_frame->isVisible(), !closes);
        QCOMPARE(m_prompts->texts.size(), boxes);
    }

    void droppedFilesAreAnnounced()
    {
        QSignalSpy dropped(m_frame.get(), &CMainFrame::FilesDropped);
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/a.kmr")),
            QUrl(QStringLiteral("https://example.org/b.kmr")),
            QUrl::fromLocalFile(QStringLiteral("/tmp/c.kmr")) });
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_frame.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_frame.get(), &drop);
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.at(0).at(0).toStringList(),
            (QStringList { QStringLiteral("/tmp/a.kmr"), QStringLiteral("/tmp/c.kmr") }));
    }

    void paletteEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("color");
        QTest::newRow("124") << 124 << QColor(255, 255, 255);
        QTest::newRow("62") << 62 << QColor(128, 128, 128);
        QTest::newRow("4") << 4 << QColor(255, 0, 0);
        QTest::newRow("100") << 100 << QColor(0, 0, 255);
    }

    void paletteEntries()
    {
        QFETCH(int, index);
        QFETCH(QColor, color);
        QCOMPARE(ToQColor(m_frame->Palette().Entry(index)), color);
    }

private:
    std::unique_ptr<PromptRecorder> m_prompts;
    std::unique_ptr<CKelmoraDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
};

QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
