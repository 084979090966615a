#include "ui/string_table.h"

#include <QHash>

#include "ui/command_ids.h"

namespace {

const QHash<int, QString> &Table()
{
    static const QHash<int, QString> table = {
        { ID_ANALYSIS_START, QStringLiteral("解析を開始するのじゃ\n解析開始") },
        { ID_ZOOM_IN, QStringLiteral("拡大するのじゃ\n拡大") },
        { ID_ZOOM_OUT, QStringLiteral("縮小するのじゃ\n縮小") },
        { ID_ANALYSIS_STOP, QStringLiteral("解析を中止するのじゃ\n解析中止") },
        { ID_COLOR_SET, QStringLiteral("色の設定をするのじゃ\n色の設定") },
        { ID_USED_COLORS, QStringLiteral("利用する色を追加／削除／変更するのじゃ\n利用色") },
        { ID_EDIT_NUMBERS, QStringLiteral("数字の編集をするのじゃ\n数字の編集") },
        { ID_REVERSE_ANALYSIS, QStringLiteral("逆解析をするのじゃ\n逆解析") },
        { ID_UNIQUENESS_CHECK, QStringLiteral("解がひとつだけか調べるのじゃ\n一意性チェック") },
        { ID_EDIT_UNDO, QStringLiteral("直前の操作を取り消すのじゃ\n元に戻す") },
        { ID_EDIT_REDO, QStringLiteral("取り消した操作をやり直すのじゃ\nやり直し") },
        { ID_EDIT_CLEAR_ALL, QStringLiteral("全てのﾋﾟｸｾﾙを未確定に戻すのじゃ\n絵の消去") },
        { ID_FILE_NEW, QStringLiteral("新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ") },
        { ID_FILE_OPEN, QStringLiteral("既存のﾌｧｲﾙを開く\n開く") },
        { ID_FILE_SAVE, QStringLiteral("作業中のﾌｧｲﾙを保存\n保存") },
        { ID_FILE_SAVE_AS, QStringLiteral("作業中のﾌｧｲﾙに名前を付けて保存\n名前をつけて保存") },
        { ID_FILE_PRINT_SETUP, QStringLiteral("ﾌﾟﾘﾝﾀ/印刷設定の変更\nﾌﾟﾘﾝﾀの設定") },
        { ID_FILE_PRINT, QStringLiteral("作業中のﾌｧｲﾙを印刷\n印刷") },
        { ID_FILE_PRINT_PREVIEW, QStringLiteral("ﾌﾙｽｸﾘｰﾝで表示\n印刷ﾌﾟﾚﾋﾞｭｰ") },
        { ID_APP_ABOUT, QStringLiteral("ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報") },
        { ID_APP_EXIT, QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了") },
        { ID_VIEW_TOOLBAR, QStringLiteral("ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示") },
        { ID_VIEW_STATUS_BAR, QStringLiteral("ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示") },
        { ID_INDICATOR_KANA, QStringLiteral("ｶﾅ") },
        { ID_INDICATOR_CAPS, QStringLiteral("CAP") },
        { ID_INDICATOR_NUM, QStringLiteral("NUM") },
        { ID_INDICATOR_SCRL, QStringLiteral("SCRL") },
        { ID_INDICATOR_PROGRESS, QStringLiteral(" ") },
        { IDS_PROGRESS, QStringLiteral("解析フェーズ%1を実行中…") },
        { IDS_APP_TITLE, QStringLiteral("Kelmora") },
        { IDS_IDLE_MESSAGE, QStringLiteral("ﾚﾃﾞｨ") },
    };
    return table;
}

} // namespace

QString LoadString(int nID)
{
    if (nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_LAST)
        return QStringLiteral("指定のﾌｧｲﾙを開く");
    return Table().value(nID);
}

QString CommandPrompt(int nID)
{
    const QString text = LoadString(nID);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    return newline < 0 ? text : text.left(newline);
}

QString CommandToolTip(int nID)
{
    const QString text = LoadString(nID);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    return newline < 0 ? QString() : text.mid(newline + 1);
}
