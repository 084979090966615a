// Numbers of the dialogs and their controls; the line buttons' ids double as results of exec().
#pragma once

constexpr int IDD_NUMBER_INPUT = 130;
constexpr int IDD_NEW_SIZE = 131;
constexpr int IDD_COLOR_EDIT = 132;
constexpr int IDD_COLOR_SELECT = 133;
constexpr int IDD_USED_COLORS = 134;

constexpr int IDC_NUMBERS = 1000;
constexpr int IDC_NUMBERS_LABEL = 1003;
constexpr int IDC_PREV_LINE = 6;
constexpr int IDC_NEXT_LINE = 7;

constexpr int IDC_WIDTH = 1004;
constexpr int IDC_WIDTH_SPIN = 1005;
constexpr int IDC_HEIGHT = 1006;
constexpr int IDC_HEIGHT_SPIN = 1007;

constexpr int IDC_COLOR_LIST = 1007;
constexpr int IDC_ADD_COLOR = 1008;
constexpr int IDC_DELETE_COLOR = 1009;
constexpr int IDC_CHANGE_COLOR = 1010;

constexpr int IDC_RED = 1006;
constexpr int IDC_GREEN = 1007;
constexpr int IDC_BLUE = 1008;
constexpr int IDC_SWATCH = 1012;
