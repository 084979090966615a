#include "app/menu_layout.h"

#include <QCoreApplication>

#include "ui/command_ids.h"

namespace {

constexpr MenuItemDef kFileMenu[] = {
    { ID_FILE_NEW, QT_TRANSLATE_NOOP("Menu", "新規作成(&N)\tCtrl+N") },
    { ID_FILE_OPEN, QT_TRANSLATE_NOOP("Menu", "開く(&O)...\tCtrl+O") },
    { ID_FILE_SAVE, QT_TRANSLATE_NOOP("Menu", "上書き保存(&S)\tCtrl+S") },
    { ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Menu", "名前を付けて保存(&A)...") },
    { 0, nullptr },
    { ID_FILE_IMPORT, QT_TRANSLATE_NOOP("Menu", "インポート(&M)…") },
    { ID_FILE_EXPORT, QT_TRANSLATE_NOOP("Menu", "エクスポート(&E)…") },
    { 0, nullptr },
    { ID_FILE_PROPERTIES, QT_TRANSLATE_NOOP("Menu", "プロパティ(&I)…") },
    { 0, nullptr },
    { ID_FILE_PRINT, QT_TRANSLATE_NOOP("Menu", "印刷(&P)...\tCtrl+P") },
    { ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Menu", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)") },
    { ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Menu", "ﾌﾟﾘﾝﾀの設定(&R)...") },
    { 0, nullptr },
    { ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Menu", "最新のﾌｧｲﾙ") },
    { 0, nullptr },
    { ID_APP_EXIT, QT_TRANSLATE_NOOP("Menu", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)") },
};

constexpr MenuItemDef kEditMenu[] = {
    { ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Menu", "元に戻す(&Z)\tCtrl+Z") },
    { ID_EDIT_REDO, QT_TRANSLATE_NOOP("Menu", "やり直し(&Y)\tCtrl+Y") },
    { 0, nullptr },
    { ID_USED_COLORS, QT_TRANSLATE_NOOP("Menu", "利用色の登録(&U)...") },
    { ID_COLOR_SET, QT_TRANSLATE_NOOP("Menu", "色の設定(&O)...\tSpace") },
    { 0, nullptr },
    { ID_EDIT_NUMBERS, QT_TRANSLATE_NOOP("Menu", "数字の編集(&N)...\tEnter") },
    { 0, nullptr },
    { ID_EDIT_CLEAR_ALL, QT_TRANSLATE_NOOP("Menu", "絵の消去(&L)...") },
};

constexpr MenuItemDef kAnalysisMenu[] = {
    { ID_ANALYSIS_START, QT_TRANSLATE_NOOP("Menu", "解析開始(&A)") },
    { ID_ANALYSIS_STOP, QT_TRANSLATE_NOOP("Menu", "解析中止(&S)") },
    { 0, nullptr },
    { ID_REVERSE_ANALYSIS, QT_TRANSLATE_NOOP("Menu", "逆解析(&R)") },
    { ID_UNIQUENESS_CHECK, QT_TRANSLATE_NOOP("Menu", "一意性チェック(&U)\tCtrl+U") },
    { ID_SUGGEST_CHANGES, QT_TRANSLATE_NOOP("Menu", "一意化の提案(&F)...") },
};

constexpr MenuItemDef kViewMenu[] = {
    { ID_ZOOM_IN, QT_TRANSLATE_NOOP("Menu", "拡大(&I)\tPageDown") },
    { ID_ZOOM_OUT, QT_TRANSLATE_NOOP("Menu", "縮小(&O)\tPageUp") },
    { 0, nullptr },
    { ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Menu", "ﾂｰﾙ ﾊﾞｰ(&T)") },
    { ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Menu", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)") },
    { 0, nullptr },
    { ID_VIEW_STALL_MAP, QT_TRANSLATE_NOOP("Menu", "推論の止まるマス(&W)") },
    { 0, nullptr },
    // Reads the same in both languages, so it can be found in either.
    { ID_VIEW_LANGUAGE, "Language / 言語(&L)" },
};

// Language names stay in their own language.
constexpr MenuItemDef kLanguageMenu[] = {
    { ID_VIEW_LANGUAGE_SYSTEM, QT_TRANSLATE_NOOP("Menu", "システムの設定に従う(&S)") },
    { 0, nullptr },
    { ID_VIEW_LANGUAGE_JAPANESE, "日本語(&J)" },
    { ID_VIEW_LANGUAGE_ENGLISH, "English(&E)" },
};

constexpr MenuItemDef kHelpMenu[] = {
    { ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menu", "ﾊﾞｰｼﾞｮﾝ情報(Kelmora) (&A)...") },
};

constexpr MenuDef kMenus[] = {
    { QT_TRANSLATE_NOOP("Menu", "ﾌｧｲﾙ(&F)"), kFileMenu },
    { QT_TRANSLATE_NOOP("Menu", "編集(&E)"), kEditMenu },
    { QT_TRANSLATE_NOOP("Menu", "解析(&A)"), kAnalysisMenu },
    { QT_TRANSLATE_NOOP("Menu", "表示(&V)"), kViewMenu },
    { QT_TRANSLATE_NOOP("Menu", "ﾍﾙﾌﾟ(&H)"), kHelpMenu },
};

constexpr int kToolBar[] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    0,
    ID_FILE_PRINT,
    ID_APP_ABOUT,
    0,
    ID_EDIT_UNDO,
    ID_EDIT_REDO,
    0,
    ID_COLOR_SET,
    0,
    ID_ANALYSIS_START,
    ID_ANALYSIS_STOP,
    ID_REVERSE_ANALYSIS,
    ID_UNIQUENESS_CHECK,
    0,
    ID_ZOOM_IN,
    ID_ZOOM_OUT,
};

} // namespace

std::span<const MenuDef> MainMenus()
{
    return kMenus;
}

std::span<const MenuItemDef> LanguageMenu()
{
    return kLanguageMenu;
}

QString MenuText(const char *text)
{
    return QCoreApplication::translate("Menu", text);
}

std::span<const int> ToolBarLayout()
{
    return kToolBar;
}
