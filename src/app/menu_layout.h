// The menu bar and tool bar layout: items, texts with their shortcut labels, separators.
#pragma once

#include <QString>
#include <span>

struct MenuItemDef
{
    int nID; // 0: separator
    const char *text; // UTF-8 source text; "\t" separates the shortcut label
};

struct MenuDef
{
    const char *title;
    std::span<const MenuItemDef> items;
};

// The menus from left to right.
std::span<const MenuDef> MainMenus();
// The items of the View menu's language submenu (item ID_VIEW_LANGUAGE).
std::span<const MenuItemDef> LanguageMenu();
// A menu title or item text in the interface language.
QString MenuText(const char *text);
// The tool bar from left to right (0: separator).
std::span<const int> ToolBarLayout();
