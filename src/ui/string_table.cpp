#include "ui/string_table.h"

#include <QCoreApplication>
#include <QHash>

#include "ui/command_ids.h"

namespace {

// Source texts (UTF-8), looked up in the "StringTable" translations; the marked ones differ
// between the languages.
const QHash<int, const char *> &Table()
{
    static const QHash<int, const char *> table = {
        { ID_ANALYSIS_START, QT_TRANSLATE_NOOP("StringTable", "解析を開始するのじゃ\n解析開始") },
        { ID_ZOOM_IN, QT_TRANSLATE_NOOP("StringTable", "拡大するのじゃ\n拡大") },
        { ID_ZOOM_OUT, QT_TRANSLATE_NOOP("StringTable", "縮小するのじゃ\n縮小") },
        { ID_ANALYSIS_STOP, QT_TRANSLATE_NOOP("StringTable", "解析を中止するのじゃ\n解析中止") },
        { ID_COLOR_SET, QT_TRANSLATE_NOOP("StringTable", "色の設定をするのじゃ\n色の設定") },
        { ID_USED_COLORS,
            QT_TRANSLATE_NOOP("StringTable", "利用する色を追加／削除／変更するのじゃ\n利用色") },
        { ID_EDIT_NUMBERS, QT_TRANSLATE_NOOP("StringTable", "数字の編集をするのじゃ\n数字の編集") },
        { ID_REVERSE_ANALYSIS, QT_TRANSLATE_NOOP("StringTable", "逆解析をするのじゃ\n逆解析") },
        { ID_UNIQUENESS_CHECK,
            QT_TRANSLATE_NOOP("StringTable", "解がひとつだけか調べるのじゃ\n一意性チェック") },
        { ID_SUGGEST_CHANGES,
            QT_TRANSLATE_NOOP(
                "StringTable", "絵を少し変えて解を一つにする案を探すのじゃ\n一意化の提案") },
        { ID_VIEW_STALL_MAP,
            QT_TRANSLATE_NOOP("StringTable",
                "列と行の解析や試し置きで決まらないマスの表示/非表示\n推論の止まるマス") },
        { ID_EDIT_UNDO, QT_TRANSLATE_NOOP("StringTable", "直前の操作を取り消すのじゃ\n元に戻す") },
        { ID_EDIT_REDO,
            QT_TRANSLATE_NOOP("StringTable", "取り消した操作をやり直すのじゃ\nやり直し") },
        { ID_EDIT_CLEAR_ALL,
            QT_TRANSLATE_NOOP("StringTable", "全てのﾋﾟｸｾﾙを未確定に戻すのじゃ\n絵の消去") },
        { ID_FILE_NEW, QT_TRANSLATE_NOOP("StringTable", "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ") },
        { ID_FILE_OPEN, QT_TRANSLATE_NOOP("StringTable", "既存のﾌｧｲﾙを開く\n開く") },
        { ID_FILE_SAVE, QT_TRANSLATE_NOOP("StringTable", "作業中のﾌｧｲﾙを保存\n保存") },
        { ID_FILE_SAVE_AS,
            QT_TRANSLATE_NOOP("StringTable", "作業中のﾌｧｲﾙに名前を付けて保存\n名前をつけて保存") },
        { ID_FILE_IMPORT,
            QT_TRANSLATE_NOOP(
                "StringTable", "ほかの形式のファイルからパズルを取り込む\nインポート") },
        { ID_FILE_EXPORT,
            QT_TRANSLATE_NOOP(
                "StringTable", "作業中のパズルをほかの形式で書き出す\nエクスポート") },
        { ID_FILE_PROPERTIES,
            QT_TRANSLATE_NOOP(
                "StringTable", "パズルのタイトル、作者、著作権とメモを編集\nプロパティ") },
        { ID_FILE_PRINT_SETUP,
            QT_TRANSLATE_NOOP("StringTable", "ﾌﾟﾘﾝﾀ/印刷設定の変更\nﾌﾟﾘﾝﾀの設定") },
        { ID_FILE_PRINT, QT_TRANSLATE_NOOP("StringTable", "作業中のﾌｧｲﾙを印刷\n印刷") },
        { ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("StringTable", "ﾌﾙｽｸﾘｰﾝで表示\n印刷ﾌﾟﾚﾋﾞｭｰ") },
        { ID_APP_ABOUT,
            QT_TRANSLATE_NOOP(
                "StringTable", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報") },
        { ID_APP_EXIT,
            QT_TRANSLATE_NOOP("StringTable", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了") },
        { ID_VIEW_TOOLBAR,
            QT_TRANSLATE_NOOP("StringTable", "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示") },
        { ID_VIEW_STATUS_BAR,
            QT_TRANSLATE_NOOP("StringTable", "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示") },
        { ID_INDICATOR_KANA, QT_TRANSLATE_NOOP("StringTable", "ｶﾅ") },
        { ID_INDICATOR_CAPS, "CAP" },
        { ID_INDICATOR_NUM, "NUM" },
        { ID_INDICATOR_SCRL, "SCRL" },
        { ID_INDICATOR_PROGRESS, " " },
        { IDS_PROGRESS, QT_TRANSLATE_NOOP("StringTable", "解析フェーズ%1を実行中…") },
        { IDS_APP_TITLE, "Kelmora" },
        { IDS_IDLE_MESSAGE, QT_TRANSLATE_NOOP("StringTable", "ﾚﾃﾞｨ") },
        { ID_VIEW_LANGUAGE_SYSTEM,
            QT_TRANSLATE_NOOP("StringTable", "システムの言語設定に従うのじゃ") },
        { ID_VIEW_LANGUAGE_JAPANESE, QT_TRANSLATE_NOOP("StringTable", "日本語で表示するのじゃ") },
        { ID_VIEW_LANGUAGE_ENGLISH, QT_TRANSLATE_NOOP("StringTable", "英語で表示するのじゃ") },
    };
    return table;
}

} // namespace

QString LoadString(int nID)
{
    const char *text = nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_LAST
        ? QT_TRANSLATE_NOOP("StringTable", "指定のﾌｧｲﾙを開く")
        : Table().value(nID, nullptr);
    return text ? QCoreApplication::translate("StringTable", text) : QString();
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
