#include "app/menu_layout.h"

#include "ui/command_ids.h"

namespace {

constexpr MenuItemDef kFileMenu[] = {
    { ID_FILE_NEW, "新規作成(&N)\tCtrl+N" },
    { ID_FILE_OPEN, "開く(&O)...\tCtrl+O" },
    { ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S" },
    { ID_FILE_SAVE_AS, "名前を付けて保存(&A)..." },
    { 0, nullptr },
    { ID_FILE_PRINT, "印刷(&P)...\tCtrl+P" },
    { ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)" },
    { ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..." },
    { 0, nullptr },
    { ID_FILE_MRU_FILE1, "最新のﾌｧｲﾙ" },
    { 0, nullptr },
    { ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)" },
};

constexpr MenuItemDef kEditMenu[] = {
    { ID_EDIT_UNDO, "元に戻す(&Z)\tCtrl+Z" },
    { ID_EDIT_REDO, "やり直し(&Y)\tCtrl+Y" },
    { 0, nullptr },
    { ID_USED_COLORS, "利用色の登録(&U)..." },
    { ID_COLOR_SET, "色の設定(&O)...\tSpace" },
    { 0, nullptr },
    { ID_EDIT_NUMBERS, "数字の編集(&N)...\tEnter" },
    { 0, nullptr },
    { ID_EDIT_CLEAR_ALL, "絵の消去(&L)..." },
};

constexpr MenuItemDef kAnalysisMenu[] = {
    { ID_ANALYSIS_START, "解析開始(&A)" },
    { ID_ANALYSIS_STOP, "解析中止(&S)" },
    { 0, nullptr },
    { ID_REVERSE_ANALYSIS, "逆解析(&R)" },
    { ID_UNIQUENESS_CHECK, "一意性チェック(&U)\tCtrl+U" },
};

constexpr MenuItemDef kViewMenu[] = {
    { ID_ZOOM_IN, "拡大(&I)\tPageDown" },
    { ID_ZOOM_OUT, "縮小(&O)\tPageUp" },
    { 0, nullptr },
    { ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)" },
    { ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)" },
};

constexpr MenuItemDef kHelpMenu[] = {
    { ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(Kelmora) (&A)..." },
};

constexpr MenuDef kMenus[] = {
    { "ﾌｧｲﾙ(&F)", kFileMenu },
    { "編集(&E)", kEditMenu },
    { "解析(&A)", kAnalysisMenu },
    { "表示(&V)", kViewMenu },
    { "ﾍﾙﾌﾟ(&H)", kHelpMenu },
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

std::span<const int> ToolBarLayout()
{
    return kToolBar;
}
