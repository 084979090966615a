// Registering colours: the used colours dialog from the view and its records replayed.
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include "dialogs/color_edit_dlg.h"
#include "dialogs/used_colors_dlg.h"
#include "view_edit_fixture.h"

namespace {

constexpr ColorRef kBlack = MakeColorRef(0, 0, 0);
constexpr ColorRef kRed = MakeColorRef(255, 0, 0);
constexpr ColorRef kBlue = MakeColorRef(0, 0, 255);
constexpr ColorRef kGreen = MakeColorRef(0, 255, 0);
constexpr ColorRef kOrange = MakeColorRef(255, 128, 0);

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

QPushButton *Button(QDialog &dlg, const char *name)
{
    return dlg.findChild<QPushButton *>(QString::fromLatin1(name));
}

void SelectEntry(CUsedColorsDlg &dlg, int index)
{
    QListWidget &list = dlg.m_listColors;
    QTest::mouseClick(
        list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(index)).center());
}

// Presses add or change and answers the colour editor it opens with the slider positions.
struct EditorSeen
{
    bool opened = false;
    QString caption;
};
EditorSeen RunEditor(CUsedColorsDlg &dlg, const char *button, int red, int green, int blue)
{
    EditorSeen seen;
    ModalAnswer<CColorEditDlg> answer([&](CColorEditDlg &editor) {
        seen.caption = editor.windowTitle();
        editor.m_sliderRed.setValue(red);
        editor.m_sliderGreen.setValue(green);
        editor.m_sliderBlue.setValue(blue);
        Button(editor, "IDOK")->click();
    });
    Button(dlg, button)->click();
    seen.opened = answer.Opened();
    return seen;
}

// Three colours with cells and clues of each, as in the deletion example.
Puzzle BuildThreeColourPuzzle()
{
    Puzzle p;
    p = BuildUnevenPuzzle();
    p.colors = { kBlack, kRed, kBlue };
    const int codes[] = { 0, 1, 2, CELL_BLANK, CELL_UNDECIDED, 1 };
    for (int x = 0; x < 6; ++x)
        p.SetCell(x, 0, codes[x]);
    p.lines[0] = { { 1, 1 }, { 2, 2 } };
    p.lines[6 + 3] = { { 2, 0 }, { 2, 1 } };
    return p;
}

// Starts the view on the three-colour puzzle with `current` as the current colour.
void StartOnThreeColours(ViewFixture &f, int current)
{
    f.doc.SetPuzzle(BuildThreeColourPuzzle());
    f.Start();
    f.view.SetCurrentColor(current);
}

} // namespace

class ViewColorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Deleting colour 1 of three: its cells become undecided and its clues colour 0; colour 2
    // becomes colour 1 in cells, clues and the current colour.
    void deletingAColourRenumbers_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("current colour was the deleted one") << 1 << 0;
        QTest::newRow("current colour above it") << 2 << 1;
        QTest::newRow("current colour below it") << 0 << 0;
        QTest::newRow("current code blank") << int(CELL_BLANK) << int(CELL_BLANK);
    }
    void deletingAColourRenumbers()
    {
        QFETCH(int, current);
        QFETCH(int, currentAfter);
        ViewFixture f;
        StartOnThreeColours(f, current);
        PromptRecorder &log = f.prompts;
        log.answers = { IDOK, IDOK };
        std::vector<ColorEntry> offered;
        ModalAnswer<CUsedColorsDlg> answer([&](CUsedColorsDlg &dlg) {
            offered = dlg.m_entries;
            SelectEntry(dlg, 1);
            Button(dlg, "IDC_DELETE_COLOR")->click();
            Button(dlg, "IDOK")->click();
        });
        f.view.OnUsedColors();
        QVERIFY(answer.Opened());
        // Every registered colour was offered, marked as in use.
        const ColorRef registered[] = { kBlack, kRed, kBlue };
        QCOMPARE(offered.size(), std::size_t(3));
        for (std::size_t i = 0; i < offered.size(); ++i) {
            QCOMPARE(offered[i].color, registered[i]);
            QVERIFY(offered[i].inUse);
        }
        QCOMPARE(log.texts,
            (QStringList { U("この色は使われているにゃ！\n削除してもいいにょか？"),
                U("ほんとに削除にてもいいんだにゃ？") }));

        const Puzzle &p = f.doc.GetPuzzle();
        QCOMPARE(p.colors, (std::vector<ColorRef> { kBlack, kBlue }));
        const int cellsAfter[]
            = { 0, CELL_UNDECIDED, 1, CELL_BLANK, CELL_UNDECIDED, CELL_UNDECIDED };
        for (int x = 0; x < 6; ++x)
            QCOMPARE(p.Cell(x, 0), cellsAfter[x]);
        QCOMPARE(p.lines[0], (ClueLine { { 1, 0 }, { 2, 1 } }));
        QCOMPARE(p.lines[6 + 3], (ClueLine { { 2, 0 }, { 2, 0 } }));
        QCOMPARE(f.view.CurrentColor(), currentAfter);
        QVERIFY(f.doc.IsModified());
    }

    void duplicatesAreRefused()
    {
        ViewFixture f;
        f.doc.SetPuzzle(BuildThreeColourPuzzle());
        f.Start();
        PromptRecorder &log = f.prompts;
        EditorSeen added, changed;
        std::size_t ops = 99;
        ModalAnswer<CUsedColorsDlg> answer([&](CUsedColorsDlg &dlg) {
            added = RunEditor(dlg, "IDC_ADD_COLOR", 0, 0, 0); // black is there already
            SelectEntry(dlg, 1);
            changed = RunEditor(dlg, "IDC_CHANGE_COLOR", 0, 0, 4); // red to the existing blue
            ops = dlg.m_ops.size();
            Button(dlg, "IDOK")->click();
        });
        const Puzzle before = f.doc.GetPuzzle();
        f.view.OnUsedColors();
        QVERIFY(answer.Opened());
        QVERIFY(added.opened && changed.opened);
        QCOMPARE(added.caption, U("色追加だいあろぐ"));
        QCOMPARE(changed.caption, U("色設定だいあろぐ"));
        const QString exists = U("この色はもう登録されているにゃ！");
        QCOMPARE(log.texts, (QStringList { exists, exists }));
        QCOMPARE(log.kinds, (QList<MessageBoxKind> { MessageBoxKind::Ok, MessageBoxKind::Ok }));
        QCOMPARE(ops, std::size_t(0));
        QVERIFY(f.doc.GetPuzzle() == before);
    }

    // Adds and changes are replayed in order; an entry added and deleted again leaves nothing.
    void addAndChangeAreReplayed()
    {
        ViewFixture f;
        StartOnThreeColours(f, 2);
        PromptRecorder &log = f.prompts;
        ModalAnswer<CUsedColorsDlg> answer([&](CUsedColorsDlg &dlg) {
            RunEditor(dlg, "IDC_ADD_COLOR", 0, 4, 0); // green, entry 3
            RunEditor(dlg, "IDC_ADD_COLOR", 4, 4, 4); // white, entry 4
            SelectEntry(dlg, 1);
            RunEditor(dlg, "IDC_CHANGE_COLOR", 4, 2, 0); // red becomes orange
            SelectEntry(dlg, 4);
            Button(dlg, "IDC_DELETE_COLOR")->click(); // white again: only the last question
            Button(dlg, "IDOK")->click();
        });
        const Puzzle before = f.doc.GetPuzzle();
        f.view.OnUsedColors();
        QVERIFY(answer.Opened());
        QCOMPARE(log.texts, (QStringList { U("ほんとに削除にてもいいんだにゃ？") }));
        QCOMPARE(
            f.doc.GetPuzzle().colors, (std::vector<ColorRef> { kBlack, kOrange, kBlue, kGreen }));
        QVERIFY(f.doc.GetPuzzle().cells == before.cells);
        QVERIFY(f.doc.GetPuzzle().lines == before.lines);
        QCOMPARE(f.view.CurrentColor(), 2);
        QVERIFY(f.doc.IsModified());
    }

    void cancelChangesNothing()
    {
        ViewFixture f;
        StartOnThreeColours(f, 2);
        ModalAnswer<CUsedColorsDlg> answer([&](CUsedColorsDlg &dlg) {
            SelectEntry(dlg, 0);
            Button(dlg, "IDC_DELETE_COLOR")->click();
            RunEditor(dlg, "IDC_ADD_COLOR", 1, 1, 1);
            Button(dlg, "IDCANCEL")->click();
        });
        const Puzzle before = f.doc.GetPuzzle();
        f.view.OnUsedColors();
        QVERIFY(answer.Opened());
        QVERIFY(f.doc.GetPuzzle() == before);
        QCOMPARE(f.view.CurrentColor(), 2);
        QVERIFY(!f.doc.IsModified());
    }

    // Deleting the only colour disables OK until a colour is added again.
    void emptiedListCannotBeConfirmed()
    {
        ViewFixture f;
        f.doc.SetPuzzle(BuildUnevenPuzzle());
        ChangePuzzle(f.doc, [](Puzzle &p) { p.SetCell(2, 2, 0); });
        f.Start();
        bool okAfterDelete = true, okAfterAdd = false;
        ModalAnswer<CUsedColorsDlg> answer([&](CUsedColorsDlg &dlg) {
            SelectEntry(dlg, 0);
            Button(dlg, "IDC_DELETE_COLOR")->click();
            okAfterDelete = Button(dlg, "IDOK")->isEnabled();
            RunEditor(dlg, "IDC_ADD_COLOR", 0, 0, 4);
            okAfterAdd = Button(dlg, "IDOK")->isEnabled();
            Button(dlg, "IDOK")->click();
        });
        f.view.OnUsedColors();
        QVERIFY(answer.Opened());
        QVERIFY(!okAfterDelete);
        QVERIFY(okAfterAdd);
        // Black went (its cell is undecided now), blue came.
        QCOMPARE(f.doc.GetPuzzle().colors, (std::vector<ColorRef> { kBlue }));
        QCOMPARE(f.doc.GetPuzzle().Cell(2, 2), CELL_UNDECIDED);
        QCOMPARE(f.doc.GetPuzzle().lines[0], (ClueLine { { 1, 0 }, { 2, 0 } }));
    }
};

QTEST_MAIN(ViewColorsTest)
#include "view_colors_test.moc"
