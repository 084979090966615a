// Command, status pane and string ids shared by the menus, the tool bar and the handlers.
#pragma once

// Program commands (menus Edit, Analysis, View).
constexpr int ID_ANALYSIS_START = 32771;
constexpr int ID_ZOOM_IN = 32772;
constexpr int ID_ZOOM_OUT = 32773;
constexpr int ID_ANALYSIS_STOP = 32776;
constexpr int ID_COLOR_SET = 32778;
constexpr int ID_USED_COLORS = 32779;
constexpr int ID_EDIT_NUMBERS = 32780;
constexpr int ID_REVERSE_ANALYSIS = 32781;
constexpr int ID_UNIQUENESS_CHECK = 32782;
constexpr int ID_FILE_IMPORT = 32783;
constexpr int ID_FILE_EXPORT = 32784;
constexpr int ID_SUGGEST_CHANGES = 32785;
constexpr int ID_FILE_PROPERTIES = 32787;

// Edit menu: undo, redo and clearing the picture.
constexpr int ID_EDIT_CLEAR_ALL = 57633;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;

// File menu.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_FILE_MRU_FILE1 = 57616; // the recent files take 57616 .. 57631
constexpr int ID_FILE_MRU_LAST = 57631;

// Application.
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;

// View menu: show or hide the bars.
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
// View menu: the overlay of the cells where logic stalls.
constexpr int ID_VIEW_STALL_MAP = 32786;
// View menu: the interface language (the submenu, then its choices).
constexpr int ID_VIEW_LANGUAGE = 32900;
constexpr int ID_VIEW_LANGUAGE_SYSTEM = 32901;
constexpr int ID_VIEW_LANGUAGE_JAPANESE = 32902;
constexpr int ID_VIEW_LANGUAGE_ENGLISH = 32903;

// Status bar panes. Pane 0 carries id 0 while it shows prompts and the idle text.
constexpr int ID_SEPARATOR = 0;
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;
constexpr int ID_INDICATOR_KANA = 59142;
constexpr int ID_INDICATOR_PROGRESS = 59143;

// Strings that are not command prompts.
constexpr int IDS_PROGRESS = 4000;
constexpr int IDS_APP_TITLE = 57344;
constexpr int IDS_IDLE_MESSAGE = 57345;
