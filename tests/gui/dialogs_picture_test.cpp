// The picture import dialog: the settings it starts from, the preview and result following each
// change, and OK and Cancel.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <cstring>

#include "dialogs/picture_import_dlg.h"

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

template<class T> T *Child(QWidget &parent, const char *name)
{
    T *pChild = parent.findChild<T *>(QString::fromLatin1(name));
    if (!pChild)
        qFatal("no child %s", name);
    return pChild;
}

// A photograph-like picture: smooth colour gradients, no two neighbours alike.
QImage Photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double fx = static_cast<double>(x) / width, fy = static_cast<double>(y) / height;
            image.setPixel(x, y,
                qRgb(static_cast<int>(255 * fx), static_cast<int>(255 * fy),
                    static_cast<int>(127 + 120 * std::sin(9 * fx + 4 * fy))));
        }
    }
    return image;
}

// Pixel art of 5 x 4 cells, each 4 pixels square, on transparency; or of other rows.
QImage PixelArt(const std::vector<const char *> &rows = { ".rr.b", "rggrb", ".rr.b", "bbbbb" })
{
    const int width = static_cast<int>(std::strlen(rows[0])) * 4;
    const int height = static_cast<int>(rows.size()) * 4;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<std::size_t>(y / 4)][x / 4];
            image.setPixel(x, y,
                c == '.'       ? qRgba(0, 0, 0, 0)
                    : c == 'r' ? qRgb(200, 0, 0)
                    : c == 'g' ? qRgb(0, 160, 0)
                               : qRgb(0, 0, 200));
        }
    }
    return image;
}

} // namespace

class PictureImportDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void texts()
    {
        CPictureImportDlg dlg(PixelArt(), {});
        QCOMPARE(dlg.windowTitle(), U("画像の取り込み"));
        QStringList labels;
        for (const QLabel *pLabel : dlg.findChildren<QLabel *>()) {
            if (!pLabel->text().isEmpty() && pLabel->objectName().isEmpty())
                labels << pLabel->text();
        }
        QCOMPARE(labels,
            (QStringList { U("元の画像"), U("できあがり"),
                U("元の画像をクリックすると、その色を背景にします"), U("横のマス数(&W):"),
                U("色数(&N):"), U("細部の整理(&D):"), U("背景(&B):"), U("背景の色(&K):"),
                U("しきい値(&T):") }));
        QCOMPARE(Child<QLabel>(dlg, "IDC_PICTURE_NO_BLANK")->text(),
            U("空白のマスがありません。どの列と行も埋まります。背景を選んでください。"));
        QCOMPARE(
            Child<QCheckBox>(dlg, "IDC_PICTURE_SNAP")->text(), U("パレットの色に合わせる(&P)"));
        QComboBox *pBackground = Child<QComboBox>(dlg, "IDC_PICTURE_BACKGROUND");
        QStringList items;
        for (int i = 0; i < pBackground->count(); ++i)
            items << pBackground->itemText(i);
        QCOMPARE(items,
            (QStringList { U("自動"), U("透明な部分"), U("四隅の色"), U("指定した色"),
                U("明るさで白黒にする") }));
        QCOMPARE(Child<QPushButton>(dlg, "IDCANCEL")->text(), U("ｷｬﾝｾﾙ"));
    }

    void pixelArtStartsAtItsOwnSizeAndColours()
    {
        CPictureImportDlg dlg(PixelArt(), {});
        QCOMPARE(Child<QSpinBox>(dlg, "IDC_PICTURE_WIDTH")->value(), 5);
        QCOMPARE(Child<QSpinBox>(dlg, "IDC_PICTURE_COLORS")->value(), 3);
        QCOMPARE(dlg.Result().width, 5);
        QCOMPARE(dlg.Result().height, 4);
        QCOMPARE(dlg.Result().colors,
            (std::vector<ColorRef> {
                MakeColorRef(200, 0, 0), MakeColorRef(0, 0, 200), MakeColorRef(0, 160, 0) }));
        QCOMPARE(dlg.Result().Cell(0, 0), CELL_BLANK);
        QCOMPARE(dlg.PreviewImage().size(), QSize(5, 4));
        QCOMPARE(Child<QLabel>(dlg, "IDC_PICTURE_SUMMARY")->text(), U("5 × 4 マス、3 色"));
    }

    void eachSettingChangesThePreviewAndTheResult()
    {
        CPictureImportDlg dlg(Photo(200, 150), {});
        QSpinBox *pWidth = Child<QSpinBox>(dlg, "IDC_PICTURE_WIDTH");
        QSpinBox *pColors = Child<QSpinBox>(dlg, "IDC_PICTURE_COLORS");
        QLabel *pSummary = Child<QLabel>(dlg, "IDC_PICTURE_SUMMARY");
        // A photograph starts at 50 cells across and 6 colours, every cell coloured but the
        // background of its corners.
        QCOMPARE(pWidth->value(), 50);
        QCOMPARE(pColors->value(), 6);
        QCOMPARE(dlg.Result().width, 50);
        QCOMPARE(dlg.Result().height, 38);
        QCOMPARE(dlg.Result().colors.size(), std::size_t(6));

        const QImage before = dlg.PreviewImage();
        pWidth->setValue(20);
        QCOMPARE(dlg.Result().width, 20);
        QCOMPARE(dlg.Result().height, 15);
        QCOMPARE(dlg.PreviewImage().size(), QSize(20, 15));
        QCOMPARE(pSummary->text(), U("20 × 15 マス、6 色"));
        QCOMPARE(dlg.Options().width, 20);

        const QImage sixColours = dlg.PreviewImage();
        pColors->setValue(2);
        QVERIFY(dlg.Result().colors.size() <= 2);
        QVERIFY(dlg.PreviewImage() != sixColours);
        QCOMPARE(pSummary->text(), U("20 × 15 マス、%1 色").arg(dlg.Result().colors.size()));

        Child<QComboBox>(dlg, "IDC_PICTURE_BACKGROUND")->setCurrentIndex(4);
        QVERIFY(Child<QSpinBox>(dlg, "IDC_PICTURE_THRESHOLD")->isEnabled());
        QVERIFY(!pColors->isEnabled());
        QCOMPARE(dlg.Result().colors, std::vector<ColorRef> { MakeColorRef(0, 0, 0) });
        QCOMPARE(dlg.Options().background.kind, BackgroundKind::Threshold);

        Child<QCheckBox>(dlg, "IDC_PICTURE_SNAP")->setChecked(true);
        QVERIFY(dlg.Options().snap);
        QVERIFY(before != dlg.PreviewImage());
    }

    void cleanUpStartsOnForPhotographsOnly()
    {
        CPictureImportDlg photo(Photo(200, 150), {});
        QSpinBox *pCleanUp = Child<QSpinBox>(photo, "IDC_PICTURE_CLEAN_UP");
        QCOMPARE(pCleanUp->value(), IMAGE_CLEAN_UP_PHOTO);
        QCOMPARE(pCleanUp->text(), U("%1 マス未満").arg(IMAGE_CLEAN_UP_PHOTO));
        pCleanUp->setValue(0);
        QCOMPARE(pCleanUp->text(), U("しない"));
        QCOMPARE(photo.Options().cleanUp, 0);
        CPictureImportDlg art(PixelArt(), {});
        QCOMPARE(Child<QSpinBox>(art, "IDC_PICTURE_CLEAN_UP")->value(), 0);
    }

    void aClickOnThePicturePicksTheBackground()
    {
        CPictureImportDlg dlg(PixelArt(), {});
        QLabel *pSource = Child<QLabel>(dlg, "IDC_PICTURE_SOURCE");
        // The bottom row is blue; the picture is shown centred, 16 times its size.
        const QSize shown = pSource->pixmap().size();
        QCOMPARE(shown, QSize(320, 256));
        const QRect box = pSource->contentsRect();
        const QPoint bottom(box.center().x(), box.y() + (box.height() - shown.height()) / 2 + 250);
        QTest::mouseClick(pSource, Qt::LeftButton, {}, bottom);
        QCOMPARE(dlg.Options().background.kind, BackgroundKind::Color);
        QCOMPARE(dlg.Options().background.color, MakeColorRef(0, 0, 200));
        QCOMPARE(Child<QLineEdit>(dlg, "IDC_PICTURE_BACKGROUND_COLOR")->text(), U("#0000C8"));
        QCOMPARE(dlg.Result().Cell(0, 3), CELL_BLANK);
        QCOMPARE(dlg.Result().colors,
            (std::vector<ColorRef> { MakeColorRef(200, 0, 0), MakeColorRef(0, 160, 0) }));
    }

    void theDialogSaysWhenNoCellIsBlank()
    {
        // Opaque, red at the corners: red is the background until only clear pixels may be.
        CPictureImportDlg dlg(PixelArt({ "rrr", "rgr", "rrr" }), {});
        QLabel *pNotice = Child<QLabel>(dlg, "IDC_PICTURE_NO_BLANK");
        QCOMPARE(dlg.Result().colors.size(), std::size_t(1));
        QVERIFY(!pNotice->isVisibleTo(&dlg));
        Child<QComboBox>(dlg, "IDC_PICTURE_BACKGROUND")->setCurrentIndex(1);
        QVERIFY(std::find(dlg.Result().cells.begin(), dlg.Result().cells.end(), CELL_BLANK)
            == dlg.Result().cells.end());
        QVERIFY(pNotice->isVisibleTo(&dlg));
    }

    void theCheckOfThePreviewFollowsEachChange()
    {
        struct Case
        {
            const char *name;
            std::vector<const char *> rows;
            const char *verdict;
        };
        const Case cases[] = {
            { "lines alone", { "r.", "rr" }, "チェック：一意・列と行の解析だけ" },
            { "two solutions", { "r.", ".r" }, "チェック：一意でない・未確定 4 マス" },
        };
        for (const Case &c : cases) {
            CPictureImportDlg dlg(PixelArt(c.rows), {});
            QLabel *pCheck = Child<QLabel>(dlg, "IDC_PICTURE_CHECK");
            QTRY_COMPARE_WITH_TIMEOUT(pCheck->text(), U(c.verdict), 5000);
        }
        // A change starts a new check whose answer replaces the one before.
        CPictureImportDlg dlg(PixelArt({ "r.", "rr" }), {});
        QLabel *pCheck = Child<QLabel>(dlg, "IDC_PICTURE_CHECK");
        QTRY_COMPARE_WITH_TIMEOUT(pCheck->text(), U("チェック：一意・列と行の解析だけ"), 5000);
        Child<QComboBox>(dlg, "IDC_PICTURE_BACKGROUND")->setCurrentIndex(4); // all light: empty
        QVERIFY(pCheck->text() != U("チェック：一意・列と行の解析だけ"));
    }

    void okGivesTheSettingsCancelKeepsThem()
    {
        for (const bool ok : { true, false }) {
            ImageReadOptions options;
            options.width = 30;
            QTimer::singleShot(0, [ok] {
                QWidget *pDialog = QApplication::activeModalWidget();
                QVERIFY(pDialog);
                Child<QSpinBox>(*pDialog, "IDC_PICTURE_WIDTH")->setValue(12);
                Child<QPushButton>(*pDialog, ok ? "IDOK" : "IDCANCEL")->click();
            });
            QCOMPARE(RunPictureImportDlg(nullptr, Photo(60, 40), options), ok);
            QCOMPARE(options.width, ok ? 12 : 30);
            QCOMPARE(options.colors, ok ? 6 : 0);
        }
    }
};

QTEST_MAIN(PictureImportDlgTest)
#include "dialogs_picture_test.moc"
