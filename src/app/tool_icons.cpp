#include "app/tool_icons.h"

#include <QString>

#include "ui/command_ids.h"

namespace {

// The embedded picture of a tool-bar command, or an empty string for ids without one.
QString IconPath(int nID)
{
    switch (nID) {
    case ID_FILE_NEW:
        return QStringLiteral(":/icons/file-new.svg");
    case ID_FILE_OPEN:
        return QStringLiteral(":/icons/file-open.svg");
    case ID_FILE_SAVE:
        return QStringLiteral(":/icons/file-save.svg");
    case ID_FILE_PRINT:
        return QStringLiteral(":/icons/file-print.svg");
    case ID_APP_ABOUT:
        return QStringLiteral(":/icons/help-about.svg");
    case ID_EDIT_UNDO:
        return QStringLiteral(":/icons/edit-undo.svg");
    case ID_EDIT_REDO:
        return QStringLiteral(":/icons/edit-redo.svg");
    case ID_COLOR_SET:
        return QStringLiteral(":/icons/color-set.svg");
    case ID_ANALYSIS_START:
        return QStringLiteral(":/icons/analysis-start.svg");
    case ID_ANALYSIS_STOP:
        return QStringLiteral(":/icons/analysis-stop.svg");
    case ID_REVERSE_ANALYSIS:
        return QStringLiteral(":/icons/reverse-analysis.svg");
    case ID_UNIQUENESS_CHECK:
        return QStringLiteral(":/icons/uniqueness-check.svg");
    case ID_ZOOM_IN:
        return QStringLiteral(":/icons/zoom-in.svg");
    case ID_ZOOM_OUT:
        return QStringLiteral(":/icons/zoom-out.svg");
    default:
        return {};
    }
}

} // namespace

QIcon ToolIcon(int nID)
{
    const QString path = IconPath(nID);
    if (path.isEmpty())
        return {};
    // The desktop's own arrows where its theme has them, ours otherwise.
    if (nID == ID_EDIT_UNDO)
        return QIcon::fromTheme(QStringLiteral("edit-undo"), QIcon(path));
    if (nID == ID_EDIT_REDO)
        return QIcon::fromTheme(QStringLiteral("edit-redo"), QIcon(path));
    return QIcon(path);
}

QIcon AppIcon()
{
    return QIcon(QStringLiteral(":/icons/app.svg"));
}
