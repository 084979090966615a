// The clue number entry dialog: texts, results, the typed first digit and walking line to line.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "dialogs/dialog_ids.h"
#include "dialogs/number_input_dlg.h"

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

QLineEdit *Field(CNumberInputDlg &dlg)
{
    return dlg.findChild<QLineEdit *>(QStringLiteral("IDC_NUMBERS"));
}
QLabel *Label(CNumberInputDlg &dlg)
{
    return dlg.findChild<QLabel *>(QStringLiteral("IDC_NUMBERS_LABEL"));
}
QPushButton *Button(CNumberInputDlg &dlg, const char *name)
{
    return dlg.findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class NumberInputDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void fixedTexts()
    {
        CNumberInputDlg dlg;
        QCOMPARE(dlg.windowTitle(), U("数値入力だいあろぐ"));
        QCOMPARE(Button(dlg, "IDOK")->text(), U("終了(&E)"));
        QCOMPARE(Button(dlg, "IDCANCEL")->text(), U("ｷｬﾝｾﾙ"));
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("help"))->text(),
            U("数値はカンマ区切りっつーことで。\n例：1, 2, 3\n（0以下の数値はだめ）"));
        QVERIFY(Button(dlg, "IDC_NEXT_LINE")->isDefault());
        QVERIFY(!Button(dlg, "IDOK")->isDefault());
    }

    void lineTexts_data()
    {
        QTest::addColumn<bool>("column");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("prevEnabled");
        QTest::addColumn<bool>("nextEnabled");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("prev");
        QTest::addColumn<QString>("next");
        QTest::newRow("first column")
            << true << 0 << false << true << U("左から1番目の列の数値(&V):") << U("左の列(&P)")
            << U("右の列(&N)");
        QTest::newRow("row 9") << false << 9 << true << false << U("上から10番目の行の数値(&V):")
                               << U("上の行(&P)") << U("下の行(&N)");
        QTest::newRow("column 24") << true << 24 << true << true << U("左から25番目の列の数値(&V):")
                                   << U("左の列(&P)") << U("右の列(&N)");
    }
    void lineTexts()
    {
        QFETCH(bool, column);
        QFETCH(int, line);
        QFETCH(bool, prevEnabled);
        QFETCH(bool, nextEnabled);
        CNumberInputDlg dlg;
        dlg.m_bColumn = column;
        dlg.m_nLine = line;
        dlg.m_bPrevEnabled = prevEnabled;
        dlg.m_bNextEnabled = nextEnabled;
        dlg.m_strNumbers = QStringLiteral("3, 1, 2");
        dlg.show();
        QTEST(Label(dlg)->text(), "label");
        QTEST(Button(dlg, "IDC_PREV_LINE")->text(), "prev");
        QTEST(Button(dlg, "IDC_NEXT_LINE")->text(), "next");
        QCOMPARE(Button(dlg, "IDC_PREV_LINE")->isEnabled(), prevEnabled);
        QCOMPARE(Button(dlg, "IDC_NEXT_LINE")->isEnabled(), nextEnabled);
        QCOMPARE(Field(dlg)->text(), QStringLiteral("3, 1, 2"));
        QCOMPARE(Field(dlg)->selectedText(), QStringLiteral("3, 1, 2"));
        QCOMPARE(Label(dlg)->buddy(), Field(dlg));
    }

    void buttonsEndTheDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("numbers");
        QTest::newRow("finish") << "IDOK" << int(QDialog::Accepted) << "4, 4";
        QTest::newRow("previous") << "IDC_PREV_LINE" << IDC_PREV_LINE << "4, 4";
        QTest::newRow("next") << "IDC_NEXT_LINE" << IDC_NEXT_LINE << "4, 4";
        QTest::newRow("cancel") << "IDCANCEL" << int(QDialog::Rejected) << "1";
    }
    void buttonsEndTheDialog()
    {
        QFETCH(QString, button);
        CNumberInputDlg dlg;
        dlg.m_strNumbers = QStringLiteral("1");
        dlg.show();
        Field(dlg)->setText(QStringLiteral("4, 4"));
        QTest::mouseClick(Button(dlg, button.toLatin1().constData()), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QTEST(dlg.result(), "result");
        QTEST(dlg.m_strNumbers, "numbers");
    }

    void execReturnsTheLineButton()
    {
        CNumberInputDlg dlg;
        QTimer::singleShot(0, &dlg, [&dlg] { Button(dlg, "IDC_PREV_LINE")->click(); });
        QCOMPARE(dlg.exec(), IDC_PREV_LINE);
    }

    void enterPressesTheNextButton()
    {
        CNumberInputDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(QApplication::focusWidget(), Field(dlg));
        QTest::keyClicks(Field(dlg), QStringLiteral("2 2"));
        QTest::keyClick(Field(dlg), Qt::Key_Return);
        QCOMPARE(dlg.result(), IDC_NEXT_LINE);
        QCOMPARE(dlg.m_strNumbers, QStringLiteral("2 2")); // typing replaced the selected text
    }

    void enterDoesNothingOnTheLastLine()
    {
        CNumberInputDlg dlg;
        dlg.m_bNextEnabled = false;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QTest::keyClick(Field(dlg), Qt::Key_Return);
        QVERIFY(dlg.isVisible());
    }

    // Tab visits the field, "終了" and the previous-line button only.
    void tabStops()
    {
        CNumberInputDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        const QList<QWidget *> expected = { Button(dlg, "IDOK"), Button(dlg, "IDC_PREV_LINE"),
            Field(dlg), Button(dlg, "IDOK") };
        QList<QWidget *> visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
    }

    void typedDigitOpensTheField_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("text");
        QTest::newRow("7") << 7 << "7";
        QTest::newRow("0") << 0 << "0";
    }
    void typedDigitOpensTheField()
    {
        QFETCH(int, digit);
        QFETCH(QString, text);
        CNumberInputDlg dlg;
        dlg.m_strNumbers = QStringLiteral("5, 6");
        dlg.m_nFirstDigit = digit;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(Field(dlg)->text(), text);
        QVERIFY(!Field(dlg)->hasSelectedText());
        QCOMPARE(Field(dlg)->cursorPosition(), 1);
        QCOMPARE(QApplication::focusWidget(), Field(dlg));
        QTest::keyClicks(Field(dlg), QStringLiteral("1, 2"));
        Button(dlg, "IDOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_strNumbers, text + QStringLiteral("1, 2"));
    }

    void cancelAfterATypedDigitKeepsTheDigit()
    {
        CNumberInputDlg dlg;
        dlg.m_strNumbers = QStringLiteral("5, 6");
        dlg.m_nFirstDigit = 3;
        dlg.show();
        Field(dlg)->setText(QStringLiteral("99"));
        Button(dlg, "IDCANCEL")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.m_strNumbers, QStringLiteral("3"));
    }

    // An owner walking over four columns the way the view does: it stores the text of the
    // line shown, moves on and fills the dialog in for the new line.
    void walkCallsBackAndStaysOpen()
    {
        QStringList lines = { "1", "2, 2", "", "4" };
        int current = 1;
        QList<QPair<int, QString>> stored;
        CNumberInputDlg dlg;
        auto fill = [&] {
            dlg.m_bColumn = true;
            dlg.m_nLine = current;
            dlg.m_bPrevEnabled = current > 0;
            dlg.m_bNextEnabled = current < lines.size() - 1;
            dlg.m_strNumbers = lines[current];
            dlg.m_nFirstDigit = -1;
        };
        dlg.m_onWalk = [&](int nButton) {
            stored.append({ current, dlg.m_strNumbers });
            lines[current] = dlg.m_strNumbers;
            current += nButton == IDC_NEXT_LINE ? 1 : -1;
            fill();
            return true;
        };
        fill();
        dlg.m_nFirstDigit = 8;
        dlg.show();
        QCOMPARE(Field(dlg)->text(), QStringLiteral("8"));

        Button(dlg, "IDC_NEXT_LINE")->click();
        QVERIFY(dlg.isVisible());
        QCOMPARE(Label(dlg)->text(), U("左から3番目の列の数値(&V):"));
        QCOMPARE(Field(dlg)->text(), QString());
        Field(dlg)->setText(QStringLiteral("7"));
        Button(dlg, "IDC_NEXT_LINE")->click();
        QCOMPARE(Label(dlg)->text(), U("左から4番目の列の数値(&V):"));
        QCOMPARE(Field(dlg)->text(), QStringLiteral("4"));
        QCOMPARE(Field(dlg)->selectedText(), QStringLiteral("4"));
        QVERIFY(!Button(dlg, "IDC_NEXT_LINE")->isEnabled());
        QVERIFY(Button(dlg, "IDC_PREV_LINE")->isEnabled());

        Button(dlg, "IDC_PREV_LINE")->click();
        QCOMPARE(Field(dlg)->text(), QStringLiteral("7"));
        QVERIFY(Button(dlg, "IDC_NEXT_LINE")->isEnabled());

        const QList<QPair<int, QString>> expected = { { 1, QStringLiteral("8") },
            { 2, QStringLiteral("7") }, { 3, QStringLiteral("4") } };
        QCOMPARE(stored, expected);
        QCOMPARE(lines, QStringList({ "1", "8", "7", "4" }));
        Button(dlg, "IDOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void walkRefusedByTheOwnerEndsTheDialog()
    {
        CNumberInputDlg dlg;
        int calls = 0;
        dlg.m_onWalk = [&calls](int) {
            ++calls;
            return false;
        };
        dlg.show();
        Button(dlg, "IDC_PREV_LINE")->click();
        QCOMPARE(calls, 1);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), IDC_PREV_LINE);
    }

    void runsAgainWithNewMembers()
    {
        CNumberInputDlg dlg;
        dlg.m_bNextEnabled = false;
        dlg.show();
        Button(dlg, "IDC_PREV_LINE")->click();
        dlg.m_bColumn = false;
        dlg.m_nLine = 2;
        dlg.m_bNextEnabled = true;
        dlg.m_strNumbers = QStringLiteral("9");
        dlg.show();
        QCOMPARE(Label(dlg)->text(), U("上から3番目の行の数値(&V):"));
        QVERIFY(Button(dlg, "IDC_NEXT_LINE")->isEnabled());
        QCOMPARE(Field(dlg)->text(), QStringLiteral("9"));
    }
};

QTEST_MAIN(NumberInputDlgTest)
#include "dialogs_number_test.moc"
