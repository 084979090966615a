// Texts of the dialogs: captions, labels, buttons, questions and input prompts (UTF-8 source
// texts of the "Dialogs" translations; the unmarked ones read the same in every language).
#pragma once

#include <QCoreApplication>
#include <QString>

// A text of this file in the interface language.
inline QString DialogText(const char *text)
{
    return QCoreApplication::translate("Dialogs", text);
}

// Shared by every dialog.
inline constexpr char STR_OK[] = "OK";
inline constexpr char STR_CANCEL[] = QT_TRANSLATE_NOOP("Dialogs", "ｷｬﾝｾﾙ");
inline constexpr char STR_COLOR_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "色(&C):");

// Number entry.
inline constexpr char STR_NUMBER_INPUT_CAPTION[]
    = QT_TRANSLATE_NOOP("Dialogs", "数値入力だいあろぐ");
inline constexpr char STR_NUMBERS_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "数値(&V):");
inline constexpr char STR_NUMBERS_HELP[] = QT_TRANSLATE_NOOP(
    "Dialogs", "数値はカンマ区切りっつーことで。\n例：1, 2, 3\n（0以下の数値はだめ）");
inline constexpr char STR_FINISH[] = QT_TRANSLATE_NOOP("Dialogs", "終了(&E)");
inline constexpr char STR_PREV[] = QT_TRANSLATE_NOOP("Dialogs", "前(&P)");
inline constexpr char STR_NEXT[] = QT_TRANSLATE_NOOP("Dialogs", "次(&N)");
inline constexpr char IDS_COLUMN_LABEL[]
    = QT_TRANSLATE_NOOP("Dialogs", "左から%d番目の列の数値(&V):");
inline constexpr char IDS_ROW_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "上から%d番目の行の数値(&V):");
inline constexpr char IDS_PREV_COLUMN[] = QT_TRANSLATE_NOOP("Dialogs", "左の列(&P)");
inline constexpr char IDS_PREV_ROW[] = QT_TRANSLATE_NOOP("Dialogs", "上の行(&P)");
inline constexpr char IDS_NEXT_COLUMN[] = QT_TRANSLATE_NOOP("Dialogs", "右の列(&N)");
inline constexpr char IDS_NEXT_ROW[] = QT_TRANSLATE_NOOP("Dialogs", "下の行(&N)");

// New size.
inline constexpr char STR_NEW_SIZE_CAPTION[]
    = QT_TRANSLATE_NOOP("Dialogs", "新規サイズ入力だいあろぐ");
inline constexpr char STR_SIZE_GROUP[] = QT_TRANSLATE_NOOP("Dialogs", "ケルモラのサイズ");
inline constexpr char STR_WIDTH_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "横幅(&X):");
inline constexpr char STR_HEIGHT_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "縦幅(&Y):");
// Input prompts of the integer fields.
inline constexpr char STR_PARSE_INT[] = QT_TRANSLATE_NOOP("Dialogs", "整数を入力してください。");
inline constexpr char STR_PARSE_INT_RANGE[]
    = QT_TRANSLATE_NOOP("Dialogs", "%1 から %2 までの整数を入力してください。");

// Colour list and colour selection.
inline constexpr char STR_UNDECIDED[] = QT_TRANSLATE_NOOP("Dialogs", "未確定");
inline constexpr char STR_BLANK[] = QT_TRANSLATE_NOOP("Dialogs", "空白");
inline constexpr char STR_COLOR_SELECT_CAPTION[]
    = QT_TRANSLATE_NOOP("Dialogs", "色の設定だいあろぐ");

// Used colours and the colour editor.
inline constexpr char STR_USED_COLORS_CAPTION[]
    = QT_TRANSLATE_NOOP("Dialogs", "利用色の登録だいあろぐ");
inline constexpr char STR_ADD_COLOR[] = QT_TRANSLATE_NOOP("Dialogs", "追加(&A)...");
inline constexpr char STR_DELETE_COLOR[] = QT_TRANSLATE_NOOP("Dialogs", "削除(&R)...");
inline constexpr char STR_CHANGE_COLOR[] = QT_TRANSLATE_NOOP("Dialogs", "変更(&C)...");
inline constexpr char STR_COLOR_NAME_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "名前(&N):");
inline constexpr char IDS_COLOR_EXISTS[]
    = QT_TRANSLATE_NOOP("Dialogs", "この色はもう登録されているにゃ！");
inline constexpr char IDS_COLOR_IN_USE[]
    = QT_TRANSLATE_NOOP("Dialogs", "この色は使われているにゃ！\n削除してもいいにょか？");
inline constexpr char IDS_CONFIRM_DELETE[]
    = QT_TRANSLATE_NOOP("Dialogs", "ほんとに削除にてもいいんだにゃ？");
inline constexpr char IDS_ADD_COLOR_CAPTION[] = QT_TRANSLATE_NOOP("Dialogs", "色追加だいあろぐ");
inline constexpr char STR_COLOR_EDIT_CAPTION[] = QT_TRANSLATE_NOOP("Dialogs", "色設定だいあろぐ");
inline constexpr char STR_SWATCH_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "色");
inline constexpr char STR_RGB_GROUP[] = QT_TRANSLATE_NOOP("Dialogs", "RGB値");
inline constexpr char STR_SCALE_MIN[] = "0";
inline constexpr char STR_SCALE_MAX[] = "255";
inline constexpr char STR_RED_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "赤(&R):");
inline constexpr char STR_GREEN_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "緑(&G):");
inline constexpr char STR_BLUE_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "青(&B):");
inline constexpr char STR_HEX_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "16進(&H):");
inline constexpr char STR_PICK_COLOR[] = QT_TRANSLATE_NOOP("Dialogs", "色を選ぶ(&P)...");

// Picture import.
inline constexpr char STR_PICTURE_IMPORT_CAPTION[] = QT_TRANSLATE_NOOP("Dialogs", "画像の取り込み");
inline constexpr char STR_PICTURE_SOURCE[] = QT_TRANSLATE_NOOP("Dialogs", "元の画像");
inline constexpr char STR_PICTURE_RESULT[] = QT_TRANSLATE_NOOP("Dialogs", "できあがり");
inline constexpr char STR_PICTURE_WIDTH[] = QT_TRANSLATE_NOOP("Dialogs", "横のマス数(&W):");
inline constexpr char STR_PICTURE_COLORS[] = QT_TRANSLATE_NOOP("Dialogs", "色数(&N):");
inline constexpr char STR_PICTURE_SNAP[]
    = QT_TRANSLATE_NOOP("Dialogs", "パレットの色に合わせる(&P)");
inline constexpr char STR_PICTURE_BACKGROUND[] = QT_TRANSLATE_NOOP("Dialogs", "背景(&B):");
inline constexpr char STR_BACKGROUND_AUTO[] = QT_TRANSLATE_NOOP("Dialogs", "自動");
inline constexpr char STR_BACKGROUND_TRANSPARENT[] = QT_TRANSLATE_NOOP("Dialogs", "透明な部分");
inline constexpr char STR_BACKGROUND_CORNER[] = QT_TRANSLATE_NOOP("Dialogs", "四隅の色");
inline constexpr char STR_BACKGROUND_COLOR[] = QT_TRANSLATE_NOOP("Dialogs", "指定した色");
inline constexpr char STR_BACKGROUND_THRESHOLD[]
    = QT_TRANSLATE_NOOP("Dialogs", "明るさで白黒にする");
inline constexpr char STR_BACKGROUND_COLOR_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "背景の色(&K):");
inline constexpr char STR_THRESHOLD_LABEL[] = QT_TRANSLATE_NOOP("Dialogs", "しきい値(&T):");
inline constexpr char STR_PICTURE_SUMMARY[] = QT_TRANSLATE_NOOP("Dialogs", "%1 × %2 マス、%3 色");
inline constexpr char STR_PICTURE_CLEAN_UP[] = QT_TRANSLATE_NOOP("Dialogs", "細部の整理(&D):");
inline constexpr char STR_CLEAN_UP_SUFFIX[] = QT_TRANSLATE_NOOP("Dialogs", " マス未満");
inline constexpr char STR_CLEAN_UP_OFF[] = QT_TRANSLATE_NOOP("Dialogs", "しない");
inline constexpr char STR_PICTURE_PICK_HINT[]
    = QT_TRANSLATE_NOOP("Dialogs", "元の画像をクリックすると、その色を背景にします");
inline constexpr char STR_PICTURE_NO_BLANK[] = QT_TRANSLATE_NOOP(
    "Dialogs", "空白のマスがありません。どの列と行も埋まります。背景を選んでください。");
inline constexpr char STR_PICTURE_CHECK[] = QT_TRANSLATE_NOOP("Dialogs", "チェック：%1");
inline constexpr char STR_PREVIEW_CHECKING[] = QT_TRANSLATE_NOOP("Dialogs", "調べています…");
inline constexpr char STR_PREVIEW_LINES[] = QT_TRANSLATE_NOOP("Dialogs", "一意・列と行の解析だけ");
inline constexpr char STR_PREVIEW_PROBING[] = QT_TRANSLATE_NOOP("Dialogs", "一意・試し置きが必要");
inline constexpr char STR_PREVIEW_GUESSING[]
    = QT_TRANSLATE_NOOP("Dialogs", "一意・仮定と後戻りが必要");
inline constexpr char STR_PREVIEW_MULTIPLE[]
    = QT_TRANSLATE_NOOP("Dialogs", "一意でない・未確定 %1 マス");
inline constexpr char STR_PREVIEW_NONE[] = QT_TRANSLATE_NOOP("Dialogs", "解なし");
inline constexpr char STR_PREVIEW_UNSETTLED[] = QT_TRANSLATE_NOOP("Dialogs", "判定できず");
inline constexpr char STR_PICTURE_FAILED[]
    = QT_TRANSLATE_NOOP("Dialogs", "この設定では取り込めません：%1");
