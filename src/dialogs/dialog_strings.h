// Texts of the dialogs: captions, labels, buttons, questions and input prompts (UTF-8).
#pragma once

// Shared by every dialog.
inline constexpr char STR_OK[] = "OK";
inline constexpr char STR_CANCEL[] = "ｷｬﾝｾﾙ";
inline constexpr char STR_COLOR_LABEL[] = "色(&C):";

// Number entry.
inline constexpr char STR_NUMBER_INPUT_CAPTION[] = "数値入力だいあろぐ";
inline constexpr char STR_NUMBERS_LABEL[] = "数値(&V):";
inline constexpr char STR_NUMBERS_HELP[]
    = "数値はカンマ区切りっつーことで。\n例：1, 2, 3\n（0以下の数値はだめ）";
inline constexpr char STR_FINISH[] = "終了(&E)";
inline constexpr char STR_PREV[] = "前(&P)";
inline constexpr char STR_NEXT[] = "次(&N)";
inline constexpr char IDS_COLUMN_LABEL[] = "左から%d番目の列の数値(&V):";
inline constexpr char IDS_ROW_LABEL[] = "上から%d番目の行の数値(&V):";
inline constexpr char IDS_PREV_COLUMN[] = "左の列(&P)";
inline constexpr char IDS_PREV_ROW[] = "上の行(&P)";
inline constexpr char IDS_NEXT_COLUMN[] = "右の列(&N)";
inline constexpr char IDS_NEXT_ROW[] = "下の行(&N)";

// New size.
inline constexpr char STR_NEW_SIZE_CAPTION[] = "新規サイズ入力だいあろぐ";
inline constexpr char STR_SIZE_GROUP[] = "ケルモラのサイズ";
inline constexpr char STR_WIDTH_LABEL[] = "横幅(&X):";
inline constexpr char STR_HEIGHT_LABEL[] = "縦幅(&Y):";
// Input prompts of the integer fields.
inline constexpr char STR_PARSE_INT[] = "整数を入力してください。";
inline constexpr char STR_PARSE_INT_RANGE[] = "%1 から %2 までの整数を入力してください。";

// Colour list and colour selection.
inline constexpr char STR_UNDECIDED[] = "未確定";
inline constexpr char STR_BLANK[] = "空白";
inline constexpr char STR_COLOR_SELECT_CAPTION[] = "色の設定だいあろぐ";

// Used colours and the colour editor.
inline constexpr char STR_USED_COLORS_CAPTION[] = "利用色の登録だいあろぐ";
inline constexpr char STR_ADD_COLOR[] = "追加(&A)...";
inline constexpr char STR_DELETE_COLOR[] = "削除(&R)...";
inline constexpr char STR_CHANGE_COLOR[] = "変更(&C)...";
inline constexpr char IDS_COLOR_EXISTS[] = "この色はもう登録されているにゃ！";
inline constexpr char IDS_COLOR_IN_USE[] = "この色は使われているにゃ！\n削除してもいいにょか？";
inline constexpr char IDS_CONFIRM_DELETE[] = "ほんとに削除にてもいいんだにゃ？";
inline constexpr char IDS_ADD_COLOR_CAPTION[] = "色追加だいあろぐ";
inline constexpr char STR_COLOR_EDIT_CAPTION[] = "色設定だいあろぐ";
inline constexpr char STR_SWATCH_LABEL[] = "色";
inline constexpr char STR_RGB_GROUP[] = "RGB値";
inline constexpr char STR_SCALE_MIN[] = "0";
inline constexpr char STR_SCALE_MAX[] = "255";
inline constexpr char STR_RED_LABEL[] = "赤(&R):";
inline constexpr char STR_GREEN_LABEL[] = "緑(&G):";
inline constexpr char STR_BLUE_LABEL[] = "青(&B):";
