// The new size dialog: texts, the reversed arrows and the checks of both fields on OK.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "dialogs/new_size_dlg.h"
#include "dialogs/up_down_ctrl.h"
#include "prompt_recorder.h"

namespace {

// Converts from UTF-8 because the expected texts are Japanese; a Latin-1 conversion would turn
// each of their bytes into a character of its own.
QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// Looks through all descendants for an object of type T with that object name and gives null if
// there is none. The callers use the result unchecked, so the names here must match those set in
// the dialog.
template<class T> T *Child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

const QString kWholeNumber = U("整数を入力してください。");
const QString kRange = U("1 から 100 までの整数を入力してください。");

} // namespace

// Each test builds its own dialog on a PromptRecorder, fills the fields or the two members, drives
// the real buttons and keys, and then compares the field texts, the recorded messages, the dialog
// result and the members. The members matter on both sides: they feed the fields on show and take
// the new values only when OK accepts both.
class NewSizeDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void texts()
    {
        PromptRecorder prompts;
        CNewSizeDlg dlg(prompts);
        QCOMPARE(dlg.windowTitle(), U("新規サイズ入力だいあろぐ"));
        QCOMPARE(dlg.findChild<QGroupBox *>()->title(), U("ケルモラのサイズ"));
        QStringList labels;
        for (const QLabel *pLabel : dlg.findChildren<QLabel *>())
            labels << pLabel->text();
        // Both lists are sorted, so the order in which the dialog creates its labels does not
        // matter.
        labels.sort();
        QStringList expected = { U("横幅(&X):"), U("縦幅(&Y):") };
        expected.sort();
        QCOMPARE(labels, expected);
        QCOMPARE(Child<QPushButton>(dlg, "IDOK")->text(), QStringLiteral("OK"));
        QCOMPARE(Child<QPushButton>(dlg, "IDCANCEL")->text(), U("ｷｬﾝｾﾙ"));
        // The default button is the one Enter triggers while a field has the focus.
        QVERIFY(Child<QPushButton>(dlg, "IDOK")->isDefault());
    }

    void fieldsShowTheMembers()
    {
        PromptRecorder prompts;
        CNewSizeDlg dlg(prompts);
        // Set after construction and before show(), so a dialog that filled its fields in the
        // constructor would fail here.
        dlg.m_nWidth = 25;
        dlg.m_nHeight = 40;
        dlg.show();
        QCOMPARE(Child<QLineEdit>(dlg, "IDC_WIDTH")->text(), QStringLiteral("25"));
        QCOMPARE(Child<QLineEdit>(dlg, "IDC_HEIGHT")->text(), QStringLiteral("40"));
    }

    void arrowsRunBackwards_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up lowers") << "WIDTH"
                                   << "25" << true << 1 << "24";
        QTest::newRow("down raises") << "HEIGHT"
                                     << "25" << false << 2 << "27";
        // Three clicks from 2 give 1, 1, 1: at the limit further clicks change nothing and do not
        // wrap round to 100.
        QTest::newRow("up stops at 1") << "WIDTH"
                                       << "2" << true << 3 << "1";
        QTest::newRow("down stops at 100") << "HEIGHT"
                                           << "99" << false << 3 << "100";
        // The value is first brought into the range and then stepped: 250 becomes 100, then 99.
        // Stepping first would give 249 and end at 100.
        QTest::newRow("out of range comes back in") << "WIDTH"
                                                    << "250" << true << 1 << "99";
    }
    void arrowsRunBackwards()
    {
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(int, clicks);
        PromptRecorder prompts;
        CNewSizeDlg dlg(prompts);
        dlg.m_nWidth = dlg.m_nHeight = 25;
        dlg.show();
        // The row's "WIDTH" becomes IDC_WIDTH here and IDC_WIDTH_SPIN below. The temporary byte
        // array behind constData() lives until the end of the statement, long enough for the
        // lookup.
        auto *pField = Child<QLineEdit>(dlg, ("IDC_" + field).toLatin1().constData());
        auto *pSpin = Child<CUpDownCtrl>(dlg, ("IDC_" + field + "_SPIN").toLatin1().constData());
        pField->setText(start);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(up ? pSpin->UpButton() : pSpin->DownButton(), Qt::LeftButton);
        // QTEST compares with the value of the named column in the current row.
        QTEST(pField->text(), "shown");
    }

    void arrowKeysInTheFieldStepLikeTheArrows()
    {
        PromptRecorder prompts;
        CNewSizeDlg dlg(prompts);
        dlg.m_nWidth = dlg.m_nHeight = 25;
        dlg.show();
        auto *pWidth = Child<QLineEdit>(dlg, "IDC_WIDTH");
        QTest::keyClick(pWidth, Qt::Key_Up);
        QCOMPARE(pWidth->text(), QStringLiteral("24"));
        QTest::keyClick(pWidth, Qt::Key_Down);
        // The second press takes the value past its start, 24 to 25 to 26, which shows that Down
        // really raises it.
        QTest::keyClick(pWidth, Qt::Key_Down);
        QCOMPARE(pWidth->text(), QStringLiteral("26"));
    }

    void spinSitsAtTheFieldsRightEdge()
    {
        PromptRecorder prompts;
        CNewSizeDlg dlg(prompts);
        dlg.show();
        const QRect field = Child<QLineEdit>(dlg, "IDC_WIDTH")->geometry();
        const QRect spin = Child<CUpDownCtrl>(dlg, "IDC_WIDTH_SPIN")->geometry();
        // QRect::right() is left + width - 1, so the next free column is one further: a field at
        // 10 with width 40 has right() 49, and the arrows begin at 50.
        QCOMPARE(spin.left(), field.right() + 1);
        QCOMPARE(spin.top(), field.top());
        QCOMPARE(spin.height(), field.height());
    }

    void okChecksHeightThenWidth_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Both fields are out of range, yet one message is expected and the focus goes to the
        // height, which fixes the order of the checks.
        QTest::newRow("both wrong: height first") << "0"
                                                  << "200" << kRange << "IDC_HEIGHT";
        QTest::newRow("width 0") << "0"
                                 << "50" << kRange << "IDC_WIDTH";
        QTest::newRow("width 101") << "101"
                                   << "1" << kRange << "IDC_WIDTH";
        QTest::newRow("height -1") << "5"
                                   << "-1" << kRange << "IDC_HEIGHT";
        QTest::newRow("width not a number") << "abc"
                                            << "5" << kWholeNumber << "IDC_WIDTH";
        QTest::newRow("height empty") << "5"
                                      << "" << kWholeNumber << "IDC_HEIGHT";
        // The whole text has to be a number; the leading 12 is not taken on its own.
        QTest::newRow("height with a tail") << "5"
                                            << "12x" << kWholeNumber << "IDC_HEIGHT";
        // Too large for a 32-bit int but still made of digits only, so the range message is
        // expected and not the one for text that is no number.
        QTest::newRow("too long for an int") << "99999999999999"
                                             << "5" << kRange << "IDC_WIDTH";
    }
    void okChecksHeightThenWidth()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, focus);
        PromptRecorder log;
        CNewSizeDlg dlg(log);
        dlg.m_nWidth = dlg.m_nHeight = 25;
        dlg.show();
        // QApplication::focusWidget() names a widget only while the application has an active
        // window, so the focus check below needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        Child<QLineEdit>(dlg, "IDC_WIDTH")->setText(width);
        Child<QLineEdit>(dlg, "IDC_HEIGHT")->setText(height);
        Child<QPushButton>(dlg, "IDOK")->click();
        QFETCH(QString, message);
        // The list must hold exactly one text: after the first wrong field the other one is not
        // reported.
        QCOMPARE(log.texts, QStringList { message });
        QCOMPARE(log.kinds, QList<MessageBoxKind> { MessageBoxKind::Ok });
        QVERIFY(dlg.isVisible());
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(dlg, focus.toLatin1().constData()));
        // Neither member may change on a refused OK, not even the one whose field was valid, as
        // with width 5 beside height -1.
        QCOMPARE(dlg.m_nWidth, 25);
        QCOMPARE(dlg.m_nHeight, 25);
    }

    // Three clicks on OK in one dialog: 0 and 200 fail on the height, 0 and 20 then fail on the
    // width, and 30 and 20 are accepted.
    void correctingTheHeightLeadsToTheWidthMessage()
    {
        PromptRecorder log;
        CNewSizeDlg dlg(log);
        dlg.show();
        Child<QLineEdit>(dlg, "IDC_WIDTH")->setText(QStringLiteral("0"));
        Child<QLineEdit>(dlg, "IDC_HEIGHT")->setText(QStringLiteral("200"));
        Child<QPushButton>(dlg, "IDOK")->click();
        Child<QLineEdit>(dlg, "IDC_HEIGHT")->setText(QStringLiteral("20"));
        Child<QPushButton>(dlg, "IDOK")->click();
        Child<QLineEdit>(dlg, "IDC_WIDTH")->setText(QStringLiteral("30"));
        Child<QPushButton>(dlg, "IDOK")->click();
        QCOMPARE(log.texts, QStringList({ kRange, kRange }));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_nWidth, 30);
        QCOMPARE(dlg.m_nHeight, 20);
    }

    void accepted_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("nWidth");
        QTest::addColumn<int>("nHeight");
        QTest::newRow("edges") << "100"
                               << "1" << 100 << 1;
        QTest::newRow("other edges") << "1"
                                     << "100" << 1 << 100;
        // Spaces around the number and a leading plus sign are accepted: " 7 " gives 7 and "+8"
        // gives 8.
        QTest::newRow("spaces and sign") << " 7 "
                                         << "+8" << 7 << 8;
    }
    void accepted()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        PromptRecorder log;
        CNewSizeDlg dlg(log);
        dlg.show();
        Child<QLineEdit>(dlg, "IDC_WIDTH")->setText(width);
        Child<QLineEdit>(dlg, "IDC_HEIGHT")->setText(height);
        Child<QPushButton>(dlg, "IDOK")->click();
        QVERIFY(log.texts.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QTEST(dlg.m_nWidth, "nWidth");
        QTEST(dlg.m_nHeight, "nHeight");
    }

    void cancelKeepsTheMembers()
    {
        PromptRecorder log;
        CNewSizeDlg dlg(log);
        dlg.m_nWidth = 12;
        dlg.m_nHeight = 34;
        dlg.show();
        Child<QLineEdit>(dlg, "IDC_WIDTH")->setText(QStringLiteral("50"));
        // OK would refuse this text with a message, so the empty list below shows that Cancel
        // skips the checks as well as the transfer to the members.
        Child<QLineEdit>(dlg, "IDC_HEIGHT")->setText(QStringLiteral("abc"));
        Child<QPushButton>(dlg, "IDCANCEL")->click();
        QVERIFY(log.texts.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.m_nWidth, 12);
        QCOMPARE(dlg.m_nHeight, 34);
    }
};

QTEST_MAIN(NewSizeDlgTest)
#include "dialogs_size_test.moc"
