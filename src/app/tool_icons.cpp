#include "app/tool_icons.h"

#include <QString>

#include "ui/command_ids.h"

namespace {

// A tool-bar command's embedded picture, and the desktop theme's icon that goes before it
// where the theme has one.
struct ToolIconDef
{
    int nID;
    const char *file;
    const char *themeName; // null: always our own
};

constexpr ToolIconDef kToolIcons[] = {
    { ID_FILE_NEW, "file-new", nullptr },
    { ID_FILE_OPEN, "file-open", nullptr },
    { ID_FILE_SAVE, "file-save", nullptr },
    { ID_FILE_PRINT, "file-print", nullptr },
    { ID_APP_ABOUT, "help-about", nullptr },
    { ID_EDIT_UNDO, "edit-undo", "edit-undo" },
    { ID_EDIT_REDO, "edit-redo", "edit-redo" },
    { ID_COLOR_SET, "color-set", nullptr },
    { ID_ANALYSIS_START, "analysis-start", nullptr },
    { ID_ANALYSIS_STOP, "analysis-stop", nullptr },
    { ID_REVERSE_ANALYSIS, "reverse-analysis", nullptr },
    { ID_UNIQUENESS_CHECK, "uniqueness-check", nullptr },
    { ID_ZOOM_IN, "zoom-in", nullptr },
    { ID_ZOOM_OUT, "zoom-out", nullptr },
};

} // namespace

QIcon ToolIcon(int nID)
{
    for (const ToolIconDef &def : kToolIcons) {
        if (def.nID != nID)
            continue;
        const QIcon own(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(def.file)));
        return def.themeName ? QIcon::fromTheme(QLatin1String(def.themeName), own) : own;
    }
    return {};
}

QIcon AppIcon()
{
    return QIcon(QStringLiteral(":/icons/app.svg"));
}
