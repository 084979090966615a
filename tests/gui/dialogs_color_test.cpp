// The colour list box, the colour selection dialog, the used colours dialog and the colour editor.
#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include "dialogs/color_edit_dlg.h"
#include "dialogs/color_select_dlg.h"
#include "dialogs/used_colors_dlg.h"
#include "exchange/color_names.h"
#include "prompt_recorder.h"
#include "ui/color_palette.h"

Q_DECLARE_METATYPE(ColorRef)

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

template<class T> T *Child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;

const QString kExists = U("この色はもう登録されているにゃ！");
const QString kInUse = U("この色は使われているにゃ！\n削除してもいいにょか？");
const QString kConfirm = U("ほんとに削除にてもいいんだにゃ？");

QColor PixelAt(QWidget *pWidget, QPoint p)
{
    return pWidget->grab().toImage().pixelColor(p);
}

// What the test does with the colour editor that the next add or change opens.
struct EditorAnswer
{
    int red = -1; // slider positions to set, -1 to leave the sliders alone
    int green = -1;
    int blue = -1;
    bool ok = true;
};

// What the test saw of that editor.
struct EditorSeen
{
    bool opened = false;
    QString caption;
    ColorRef color = 0xFFFFFFFF;
};

void AnswerNextEditor(EditorAnswer answer, EditorSeen *pSeen)
{
    QTimer::singleShot(0, [answer, pSeen] {
        auto *pEditor = qobject_cast<CColorEditDlg *>(QApplication::activeModalWidget());
        if (!pEditor)
            return;
        pSeen->opened = true;
        pSeen->caption = pEditor->windowTitle();
        pSeen->color = pEditor->m_color;
        if (answer.red >= 0) {
            pEditor->m_sliderRed.setValue(answer.red);
            pEditor->m_sliderGreen.setValue(answer.green);
            pEditor->m_sliderBlue.setValue(answer.blue);
        }
        if (answer.ok)
            pEditor->accept();
        else
            pEditor->reject();
    });
}

std::vector<ColorEntry> Registered(std::initializer_list<ColorRef> colors)
{
    std::vector<ColorEntry> entries;
    for (ColorRef c : colors)
        entries.push_back({ c, true });
    return entries;
}

std::vector<ColorRef> ListData(const CColorListBox &list)
{
    std::vector<ColorRef> data;
    for (int i = 0; i < list.count(); ++i)
        data.push_back(list.ItemData(i));
    return data;
}

std::vector<ColorRef> EntryColors(const CUsedColorsDlg &dlg)
{
    std::vector<ColorRef> colors;
    for (const ColorEntry &e : dlg.m_entries)
        colors.push_back(e.color);
    return colors;
}

bool Enabled(CUsedColorsDlg &dlg, const char *name)
{
    return Child<QPushButton>(dlg, name)->isEnabled();
}

} // namespace

class ColorDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // --- the list box ---------------------------------------------------------------------

    void itemText_data()
    {
        QTest::addColumn<ColorRef>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("undecided") << COLORREF_UNDECIDED << U("未確定");
        QTest::newRow("blank") << COLORREF_BLANK << U("空白");
        QTest::newRow("red is the low byte") << kRed << "255, 0, 0";
        QTest::newRow("mixed") << ColorRef(0x4080C0) << "192, 128, 64";
        QTest::newRow("registered grey") << ColorRef(0x808080) << "128, 128, 128";
        QTest::newRow("registered white") << ColorRef(0xFFFFFF) << "255, 255, 255";
    }
    void itemText()
    {
        QFETCH(ColorRef, color);
        QTEST(CColorListBox::ItemText(color), "text");
    }

    void swatchColour_data()
    {
        QTest::addColumn<ColorRef>("color");
        QTest::addColumn<QColor>("swatch");
        QTest::newRow("undecided") << COLORREF_UNDECIDED << QColor(Qt::white);
        QTest::newRow("blank") << COLORREF_BLANK << QColor(Qt::white);
        QTest::newRow("grey is a colour") << ColorRef(0x808080) << QColor(128, 128, 128);
        QTest::newRow("off the levels, exact") << ColorRef(0x000050) << QColor(80, 0, 0);
        QTest::newRow("a photo's brown") << ColorRef(0x8C99B6) << QColor(0xB6, 0x99, 0x8C);
    }
    void swatchColour()
    {
        QFETCH(ColorRef, color);
        CColorListBox list;
        QTEST(list.SwatchColor(color), "swatch");
    }

    void itemsAreDrawnAsSwatches()
    {
        CColorListBox list;
        list.resize(200, 120);
        for (ColorRef c : { COLORREF_UNDECIDED, COLORREF_BLANK, kRed })
            list.AddItem(c);
        list.SetCurSel(-1);
        list.show();
        const QImage image = list.viewport()->grab().toImage();
        struct Expect
        {
            int row;
            QColor centre;
            QColor ring; // just inside the black frame
        };
        const Expect expects[] = { { 0, QColor(192, 192, 192), Qt::white },
            { 1, Qt::white, Qt::white }, { 2, QColor(255, 0, 0), QColor(255, 0, 0) } };
        for (const Expect &e : expects) {
            const QRect r = list.visualRect(list.model()->index(e.row, 0));
            const int h = r.height();
            QVERIFY(h >= 8);
            QCOMPARE(image.pixelColor(r.left() + h / 2, r.top() + h / 2), e.centre);
            QCOMPARE(image.pixelColor(r.left() + 2, r.top() + h / 2), e.ring);
            QCOMPARE(image.pixelColor(r.left() + 1, r.top() + h / 2), QColor(Qt::black));
            QCOMPARE(
                image.pixelColor(r.left(), r.top() + h / 2), list.palette().color(QPalette::Base));
        }
    }

    void itemSizeFollowsTheFont()
    {
        CColorListBox list;
        list.AddItem(kRed);
        const QFontMetrics fm(list.font());
        const QSize hint = list.sizeHintForIndex(list.model()->index(0, 0));
        QCOMPARE(hint, QSize(fm.height() + 13 * fm.averageCharWidth(), fm.height()));
    }

    void selectionIndex()
    {
        CColorListBox list;
        for (ColorRef c : { kBlack, kRed, kGreen })
            list.AddItem(c);
        QCOMPARE(list.CurSel(), -1);
        list.SetCurSel(2);
        QCOMPARE(list.CurSel(), 2);
        list.SetCurSel(7);
        QCOMPARE(list.CurSel(), -1);
        list.SetCurSel(1);
        list.DeleteItem(1);
        QCOMPARE(list.CurSel(), -1);
        QCOMPARE(ListData(list), (std::vector<ColorRef> { kBlack, kGreen }));
    }

    // --- colour selection -----------------------------------------------------------------

    void selectShowsTheListAndReturnsTheChoice_data()
    {
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("nSel");
        QTest::newRow("first entry kept") << -2 << true << int(QDialog::Accepted) << 0;
        QTest::newRow("blank") << 1 << true << int(QDialog::Accepted) << 1;
        QTest::newRow("a colour") << 3 << true << int(QDialog::Accepted) << 3;
        QTest::newRow("nothing selected") << -1 << true << int(QDialog::Accepted) << -1;
        QTest::newRow("cancel") << 3 << false << int(QDialog::Rejected) << 0;
    }
    void selectShowsTheListAndReturnsTheChoice()
    {
        QFETCH(int, pick);
        QFETCH(bool, ok);
        CColorSelectDlg dlg;
        dlg.m_colors = { COLORREF_UNDECIDED, COLORREF_BLANK, kBlack, kRed };
        dlg.show();
        QCOMPARE(dlg.windowTitle(), U("色の設定だいあろぐ"));
        QCOMPARE(dlg.findChild<QLabel *>()->text(), U("色(&C):"));
        QCOMPARE(ListData(dlg.m_listColors), dlg.m_colors);
        QCOMPARE(dlg.m_listColors.CurSel(), 0);
        if (pick != -2)
            dlg.m_listColors.SetCurSel(pick);
        Child<QPushButton>(dlg, ok ? "IDOK" : "IDCANCEL")->click();
        QTEST(dlg.result(), "result");
        QTEST(dlg.m_nSel, "nSel");
    }

    void selectWithAnEmptyList()
    {
        CColorSelectDlg dlg;
        dlg.show();
        QCOMPARE(dlg.m_listColors.count(), 0);
        Child<QPushButton>(dlg, "IDOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_nSel, -1);
    }

    void doubleClickDoesNotClose()
    {
        CColorSelectDlg dlg;
        dlg.m_colors = { kBlack, kRed };
        dlg.show();
        const QRect r = dlg.m_listColors.visualRect(dlg.m_listColors.model()->index(1, 0));
        QTest::mouseDClick(dlg.m_listColors.viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.m_listColors.CurSel(), 1);
    }

    // --- colour editor --------------------------------------------------------------------

    void levelMapping_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("pos");
        for (auto [v, p] : { std::pair { 0, 0 }, { 31, 0 }, { 32, 1 }, { 95, 1 }, { 96, 2 },
                 { 159, 2 }, { 160, 3 }, { 223, 3 }, { 224, 4 }, { 255, 4 } })
            QTest::addRow("%d", v) << v << p;
    }
    void levelMapping()
    {
        QFETCH(int, value);
        QTEST(CColorEditDlg::PosOfChannel(value), "pos");
    }

    void positionsGiveTheFiveLevels()
    {
        const int levels[] = { 0, 64, 128, 192, 255 };
        for (int p = 0; p <= 4; ++p) {
            QCOMPARE(CColorEditDlg::ChannelOfPos(p), levels[p]);
            QCOMPARE(CColorEditDlg::PosOfChannel(levels[p]), p);
        }
    }

    void editorCaptionAndSliders_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("caption");
        QTest::newRow("add") << false << U("色追加だいあろぐ");
        QTest::newRow("change") << true << U("色設定だいあろぐ");
    }
    void editorCaptionAndSliders()
    {
        QFETCH(bool, change);
        CColorEditDlg dlg;
        dlg.m_bChange = change;
        dlg.m_color = 0x0080FF;
        dlg.show();
        QTEST(dlg.windowTitle(), "caption");
        QStringList labels;
        for (const QLabel *pLabel : dlg.findChildren<QLabel *>())
            labels << pLabel->text();
        for (const char *text : { "色", "0", "255", "赤(&R):", "緑(&G):", "青(&B):" })
            QVERIFY2(labels.contains(U(text)), text);
        for (QSlider *pSlider : { &dlg.m_sliderRed, &dlg.m_sliderGreen, &dlg.m_sliderBlue }) {
            QCOMPARE(pSlider->minimum(), 0);
            QCOMPARE(pSlider->maximum(), 4);
            QCOMPARE(pSlider->tickInterval(), 1);
            QCOMPARE(pSlider->tickPosition(), QSlider::TicksAbove);
        }
        QCOMPARE(dlg.m_sliderRed.value(), 4);
        QCOMPARE(dlg.m_sliderGreen.value(), 2);
        QCOMPARE(dlg.m_sliderBlue.value(), 0);
        QCOMPARE(dlg.m_color, ColorRef(0x0080FF));
    }

    void slidersMakeTheColour()
    {
        CColorEditDlg dlg;
        dlg.m_color = 0;
        dlg.show();
        auto *pSwatch = Child<QFrame>(dlg, "IDC_SWATCH");
        dlg.m_sliderRed.setValue(4);
        dlg.m_sliderGreen.setValue(2);
        QCOMPARE(dlg.m_color, ColorRef(0x0080FF));
        QCOMPARE(PixelAt(pSwatch, pSwatch->rect().center()), QColor(255, 128, 0));
        dlg.m_sliderBlue.setValue(3);
        QCOMPARE(dlg.m_color, ColorRef(0xC080FF));
        QCOMPARE(PixelAt(pSwatch, pSwatch->rect().center()), QColor(255, 128, 192));
    }

    void offLevelColourSurvivesUntilASliderMoves()
    {
        CColorEditDlg dlg;
        dlg.m_color = 0x000050;
        dlg.show();
        QCOMPARE(dlg.m_sliderRed.value(), 1);
        QCOMPARE(
            Child<QFrame>(dlg, "IDC_SWATCH")->palette().color(QPalette::Window), QColor(80, 0, 0));
        dlg.accept();
        QCOMPARE(dlg.m_color, ColorRef(0x000050));

        dlg.show();
        QCOMPARE(dlg.m_editHex.text(), QStringLiteral("#500000"));
        // A slider snaps its own channel only.
        dlg.m_sliderBlue.setValue(1);
        QCOMPARE(dlg.m_color, ColorRef(0x400050));
        dlg.m_sliderBlue.setValue(0);
        QCOMPARE(dlg.m_color, ColorRef(0x000050));
        dlg.m_sliderRed.setValue(2);
        QCOMPARE(dlg.m_color, ColorRef(0x000080));
        QCOMPARE(dlg.m_editHex.text(), QStringLiteral("#800000"));
    }

    // The field takes a colour exactly once its six digits are typed, or its three when the
    // field is left (OK leaves it too); the sliders follow to the nearest levels without
    // snapping it.
    void hexFieldSetsTheExactColour_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<ColorRef>("color");
        QTest::addColumn<QString>("shown"); // the field afterwards
        QTest::addColumn<ColorRef>("accepted"); // the colour OK hands back
        QTest::newRow("six digits")
            << "#A27C63" << false << ColorRef(0x637CA2) << "#A27C63" << ColorRef(0x637CA2);
        QTest::newRow("no hash, lower case")
            << "b6998c" << false << ColorRef(0x8C99B6) << "b6998c" << ColorRef(0x8C99B6);
        QTest::newRow("no hash, left")
            << "b6998c" << true << ColorRef(0x8C99B6) << "#B6998C" << ColorRef(0x8C99B6);
        QTest::newRow("three digits wait")
            << "#f80" << false << ColorRef(0x000050) << "#f80" << ColorRef(0x0088FF);
        QTest::newRow("three digits, left")
            << "#f80" << true << ColorRef(0x0088FF) << "#FF8800" << ColorRef(0x0088FF);
        QTest::newRow("partial, left")
            << "#12" << true << ColorRef(0x000050) << "#500000" << ColorRef(0x000050);
        QTest::newRow("not hex is refused")
            << "#GG0000" << false << ColorRef(0x000050) << "#0000" << ColorRef(0x000050);
    }
    void hexFieldSetsTheExactColour()
    {
        QFETCH(QString, typed);
        QFETCH(bool, leave);
        QFETCH(ColorRef, color);
        CColorEditDlg dlg;
        dlg.m_color = 0x000050;
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.m_editHex.setFocus();
        QTRY_VERIFY(dlg.m_editHex.hasFocus());
        dlg.m_editHex.clear();
        QTest::keyClicks(&dlg.m_editHex, typed);
        if (leave) {
            dlg.m_sliderRed.setFocus();
            QTRY_VERIFY(!dlg.m_editHex.hasFocus());
        }
        QTEST(dlg.m_editHex.text(), "shown");
        QCOMPARE(dlg.m_color, color);
        QCOMPARE(dlg.m_sliderRed.value(), CColorEditDlg::PosOfChannel(RedOf(color)));
        QCOMPARE(dlg.m_sliderGreen.value(), CColorEditDlg::PosOfChannel(GreenOf(color)));
        QCOMPARE(dlg.m_sliderBlue.value(), CColorEditDlg::PosOfChannel(BlueOf(color)));
        auto *pSwatch = Child<QFrame>(dlg, "IDC_SWATCH");
        QCOMPARE(PixelAt(pSwatch, pSwatch->rect().center()),
            QColor(RedOf(color), GreenOf(color), BlueOf(color)));
        dlg.accept();
        QTEST(dlg.m_color, "accepted");
    }

    void colourDialogSetsTheExactColour_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<ColorRef>("color");
        QTest::newRow("chosen") << true << ColorRef(0x49648A);
        QTest::newRow("cancelled") << false << ColorRef(0x000050);
    }
    void colourDialogSetsTheExactColour()
    {
        QFETCH(bool, ok);
        QFETCH(ColorRef, color);
        CColorEditDlg dlg;
        dlg.m_color = 0x000050;
        dlg.show();
        QColor offered;
        QTimer::singleShot(0, [&offered, ok] {
            auto *pPicker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!pPicker)
                return;
            offered = pPicker->currentColor();
            pPicker->setCurrentColor(QColor(0x8A, 0x64, 0x49));
            if (ok)
                pPicker->accept();
            else
                pPicker->reject();
        });
        dlg.m_btnPick.click();
        QCOMPARE(offered, QColor(80, 0, 0));
        QCOMPARE(dlg.m_color, color);
        QCOMPARE(dlg.m_editHex.text(), QString::fromStdString(HexColor(color)));
    }

    // --- used colours ---------------------------------------------------------------------

    void usedColorsStartsWithTheEntries()
    {
        PromptRecorder prompts;
        CUsedColorsDlg dlg(prompts);
        dlg.m_entries = Registered({ kBlack, kRed });
        dlg.show();
        QCOMPARE(dlg.windowTitle(), U("利用色の登録だいあろぐ"));
        QCOMPARE(Child<QPushButton>(dlg, "IDC_ADD_COLOR")->text(), U("追加(&A)..."));
        QCOMPARE(Child<QPushButton>(dlg, "IDC_DELETE_COLOR")->text(), U("削除(&R)..."));
        QCOMPARE(Child<QPushButton>(dlg, "IDC_CHANGE_COLOR")->text(), U("変更(&C)..."));
        QCOMPARE(Child<QPushButton>(dlg, "IDOK")->text(), QStringLiteral("OK"));
        QCOMPARE(Child<QPushButton>(dlg, "IDCANCEL")->text(), U("ｷｬﾝｾﾙ"));
        QCOMPARE(ListData(dlg.m_listColors), (std::vector<ColorRef> { kBlack, kRed }));
        QVERIFY(!Enabled(dlg, "IDC_DELETE_COLOR"));
        QVERIFY(!Enabled(dlg, "IDC_CHANGE_COLOR"));
        QVERIFY(Enabled(dlg, "IDOK"));
        dlg.m_listColors.SetCurSel(1);
        QVERIFY(Enabled(dlg, "IDC_DELETE_COLOR"));
        QVERIFY(Enabled(dlg, "IDC_CHANGE_COLOR"));
    }

    // The name field shows the selected colour's name; typing renames it as one record.
    void nameFieldRenamesTheSelectedColour()
    {
        PromptRecorder prompts;
        CUsedColorsDlg dlg(prompts);
        dlg.m_entries = Registered({ kBlack, kRed });
        dlg.m_entries[0].name = "ink";
        dlg.show();
        auto *name = Child<QLineEdit>(dlg, "IDC_COLOR_NAME");
        QVERIFY(!name->isEnabled());
        dlg.m_listColors.SetCurSel(0);
        QVERIFY(name->isEnabled());
        QCOMPARE(name->text(), QStringLiteral("ink"));
        dlg.m_listColors.SetCurSel(1);
        QCOMPARE(name->text(), QString());
        QTest::keyClicks(name, QStringLiteral("Crim"));
        QTest::keyClicks(name, QStringLiteral("son"));
        QCOMPARE(dlg.m_entries[1].name, std::string("Crimson"));
        QCOMPARE(dlg.m_ops, (std::vector<ColorOp> { { COLOR_OP_NAME, 1, 0, "Crimson" } }));
        // Back to the first colour and cleared: a record of its own.
        dlg.m_listColors.SetCurSel(0);
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        QCOMPARE(dlg.m_ops,
            (std::vector<ColorOp> {
                { COLOR_OP_NAME, 1, 0, "Crimson" }, { COLOR_OP_NAME, 0, 0, "" } }));
        // Deleting a colour takes its name along.
        dlg.m_listColors.SetCurSel(0);
        prompts.answers = { IDOK, IDOK };
        Child<QPushButton>(dlg, "IDC_DELETE_COLOR")->click();
        dlg.m_listColors.SetCurSel(0);
        QCOMPARE(name->text(), QStringLiteral("Crimson"));
    }

    void okStartsEnabledWithAnEmptyList()
    {
        PromptRecorder prompts;
        CUsedColorsDlg dlg(prompts);
        dlg.show();
        QVERIFY(Enabled(dlg, "IDOK"));
        Child<QPushButton>(dlg, "IDOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.m_ops.empty());
    }

    void addOpensTheEditorOnBlack()
    {
        PromptRecorder log;
        CUsedColorsDlg dlg(log);
        dlg.m_entries = Registered({ kRed });
        dlg.show();
        EditorSeen seen;
        AnswerNextEditor({ 0, 4, 0, true }, &seen);
        Child<QPushButton>(dlg, "IDC_ADD_COLOR")->click();
        QVERIFY(seen.opened);
        QCOMPARE(seen.caption, U("色追加だいあろぐ"));
        QCOMPARE(seen.color, kBlack);
        QVERIFY(log.texts.isEmpty());
        QCOMPARE(EntryColors(dlg), (std::vector<ColorRef> { kRed, kGreen }));
        QVERIFY(!dlg.m_entries[1].inUse);
        QCOMPARE(ListData(dlg.m_listColors), EntryColors(dlg));
        QCOMPARE(dlg.m_ops, (std::vector<ColorOp> { { COLOR_OP_ADD, -1, kGreen } }));
    }

    void duplicatesAreRefused_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("sel");
        QTest::addColumn<int>("red"); // slider positions of the new colour
        QTest::addColumn<int>("blue");
        QTest::newRow("add black again") << false << -1 << 0 << 0;
        QTest::newRow("add red again") << false << -1 << 4 << 0;
        QTest::newRow("change black into red") << true << 0 << 4 << 0;
        QTest::newRow("change red into blue") << true << 1 << 0 << 4;
    }
    void duplicatesAreRefused()
    {
        QFETCH(bool, change);
        QFETCH(int, sel);
        QFETCH(int, red);
        QFETCH(int, blue);
        PromptRecorder log;
        CUsedColorsDlg dlg(log);
        dlg.m_entries = Registered({ kBlack, kRed, kBlue });
        dlg.show();
        dlg.m_listColors.SetCurSel(sel);
        EditorSeen seen;
        AnswerNextEditor({ red, 0, blue, true }, &seen);
        Child<QPushButton>(dlg, change ? "IDC_CHANGE_COLOR" : "IDC_ADD_COLOR")->click();
        QVERIFY(seen.opened);
        QCOMPARE(log.texts, QStringList { kExists });
        QCOMPARE(log.kinds, QList<MessageBoxKind> { MessageBoxKind::Ok });
        QCOMPARE(EntryColors(dlg), (std::vector<ColorRef> { kBlack, kRed, kBlue }));
        QCOMPARE(ListData(dlg.m_listColors), EntryColors(dlg));
        QVERIFY(dlg.m_ops.empty());
    }

    void cancelInTheEditorChangesNothing()
    {
        PromptRecorder prompts;
        CUsedColorsDlg dlg(prompts);
        dlg.m_entries = Registered({ kBlack });
        dlg.show();
        for (const char *button : { "IDC_ADD_COLOR", "IDC_CHANGE_COLOR" }) {
            dlg.m_listColors.SetCurSel(0);
            EditorSeen seen;
            AnswerNextEditor({ 4, 4, 4, false }, &seen);
            Child<QPushButton>(dlg, button)->click();
            QVERIFY2(seen.opened, button);
        }
        QCOMPARE(EntryColors(dlg), std::vector<ColorRef> { kBlack });
        QVERIFY(dlg.m_ops.empty());
    }

    void changeRecordsEvenTheSameColour()
    {
        PromptRecorder log;
        CUsedColorsDlg dlg(log);
        dlg.m_entries = Registered({ kBlack, kRed });
        dlg.show();

        dlg.m_listColors.SetCurSel(1);
        EditorSeen seen;
        AnswerNextEditor({}, &seen); // OK without touching a slider
        Child<QPushButton>(dlg, "IDC_CHANGE_COLOR")->click();
        QCOMPARE(seen.caption, U("色設定だいあろぐ"));
        QCOMPARE(seen.color, kRed);

        AnswerNextEditor({ 0, 0, 4, true }, &seen);
        Child<QPushButton>(dlg, "IDC_CHANGE_COLOR")->click();

        QVERIFY(log.texts.isEmpty());
        QCOMPARE(dlg.m_listColors.CurSel(), 1);
        QCOMPARE(EntryColors(dlg), (std::vector<ColorRef> { kBlack, kBlue }));
        QCOMPARE(ListData(dlg.m_listColors), EntryColors(dlg));
        QCOMPARE(dlg.m_ops,
            (std::vector<ColorOp> { { COLOR_OP_CHANGE, 1, kRed }, { COLOR_OP_CHANGE, 1, kBlue } }));
    }

    void deleteAsksAndRecords_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes to both")
            << QList<int> { IDOK, IDOK } << QStringList { kInUse, kConfirm } << true;
        QTest::newRow("no to in use") << QList<int> { IDCANCEL } << QStringList { kInUse } << false;
        QTest::newRow("no to really")
            << QList<int> { IDOK, IDCANCEL } << QStringList { kInUse, kConfirm } << false;
    }
    void deleteAsksAndRecords()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, deleted);
        PromptRecorder log(answers);
        CUsedColorsDlg dlg(log);
        dlg.m_entries = Registered({ kBlack, kRed, kBlue });
        dlg.show();
        dlg.m_listColors.SetCurSel(1);
        Child<QPushButton>(dlg, "IDC_DELETE_COLOR")->click();
        QTEST(log.texts, "asked");
        for (MessageBoxKind kind : log.kinds)
            QCOMPARE(kind, MessageBoxKind::OkCancel);
        const std::vector<ColorRef> remaining = deleted
            ? std::vector<ColorRef> { kBlack, kBlue }
            : std::vector<ColorRef> { kBlack, kRed, kBlue };
        QCOMPARE(EntryColors(dlg), remaining);
        QCOMPARE(ListData(dlg.m_listColors), remaining);
        std::vector<ColorOp> ops;
        if (deleted)
            ops.push_back({ COLOR_OP_DELETE, 1, 0 });
        QCOMPARE(dlg.m_ops, ops);
        QCOMPARE(dlg.m_listColors.CurSel(), deleted ? -1 : 1);
        QCOMPARE(Enabled(dlg, "IDC_DELETE_COLOR"), !deleted);
        QCOMPARE(Enabled(dlg, "IDC_CHANGE_COLOR"), !deleted);
    }

    void addedThenDeletedAsksOnlyOnce()
    {
        PromptRecorder log;
        CUsedColorsDlg dlg(log);
        dlg.m_entries = Registered({ kBlack, kRed });
        dlg.show();
        EditorSeen seen;
        AnswerNextEditor({ 0, 0, 4, true }, &seen);
        Child<QPushButton>(dlg, "IDC_ADD_COLOR")->click();
        dlg.m_listColors.SetCurSel(2);
        Child<QPushButton>(dlg, "IDC_DELETE_COLOR")->click();
        QCOMPARE(log.texts, QStringList { kConfirm });
        QCOMPARE(dlg.m_ops,
            (std::vector<ColorOp> { { COLOR_OP_ADD, -1, kBlue }, { COLOR_OP_DELETE, 2, 0 } }));
        QCOMPARE(EntryColors(dlg), (std::vector<ColorRef> { kBlack, kRed }));
    }

    void emptyingTheListDisablesOk()
    {
        PromptRecorder log;
        CUsedColorsDlg dlg(log);
        dlg.m_entries = Registered({ kRed });
        dlg.show();
        dlg.m_listColors.SetCurSel(0);
        Child<QPushButton>(dlg, "IDC_DELETE_COLOR")->click();
        QVERIFY(dlg.m_entries.empty());
        QCOMPARE(dlg.m_listColors.count(), 0);
        QVERIFY(!Enabled(dlg, "IDOK"));
        QVERIFY(!Enabled(dlg, "IDC_DELETE_COLOR"));

        EditorSeen seen;
        AnswerNextEditor({ 2, 2, 2, true }, &seen);
        Child<QPushButton>(dlg, "IDC_ADD_COLOR")->click();
        QVERIFY(Enabled(dlg, "IDOK"));
        QCOMPARE(dlg.m_ops,
            (std::vector<ColorOp> { { COLOR_OP_DELETE, 0, 0 }, { COLOR_OP_ADD, -1, 0x808080 } }));
        Child<QPushButton>(dlg, "IDOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    // The clues of a deleted colour fall to colour 0, so the colour that is first afterwards
    // counts as used even if it was added in this dialog.
    void deletingAUsedColourMarksTheNewFirst_data()
    {
        QTest::addColumn<int>("sel");
        QTest::newRow("first deleted") << 0;
        QTest::newRow("second deleted") << 1;
    }
    void deletingAUsedColourMarksTheNewFirst()
    {
        QFETCH(int, sel);
        PromptRecorder log;
        CUsedColorsDlg dlg(log);
        dlg.m_entries = { { kBlack, false }, { kRed, true }, { kBlue, false } };
        if (sel == 0)
            std::swap(dlg.m_entries[0], dlg.m_entries[1]); // red used and first, black added
        dlg.show();
        dlg.m_listColors.SetCurSel(sel);
        Child<QPushButton>(dlg, "IDC_DELETE_COLOR")->click();
        QCOMPARE(log.texts, QStringList({ kInUse, kConfirm }));
        QCOMPARE(EntryColors(dlg), (std::vector<ColorRef> { kBlack, kBlue }));
        QVERIFY(dlg.m_entries[0].inUse);
        QVERIFY(!dlg.m_entries[1].inUse);

        dlg.m_listColors.SetCurSel(0);
        Child<QPushButton>(dlg, "IDC_DELETE_COLOR")->click();
        QCOMPARE(log.texts, QStringList({ kInUse, kConfirm, kInUse, kConfirm }));
    }

    void cancelKeepsTheRecordsForTheCallerToIgnore()
    {
        PromptRecorder log;
        CUsedColorsDlg dlg(log);
        dlg.m_entries = Registered({ kBlack, kRed });
        dlg.show();
        dlg.m_listColors.SetCurSel(0);
        Child<QPushButton>(dlg, "IDC_DELETE_COLOR")->click();
        Child<QPushButton>(dlg, "IDCANCEL")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.m_ops, (std::vector<ColorOp> { { COLOR_OP_DELETE, 0, 0 } }));
    }
};

QTEST_MAIN(ColorDialogsTest)
#include "dialogs_color_test.moc"
