// Tool-bar and window icons: SVG pictures embedded in the program, drawn by Qt's SVG icon engine
// so they stay sharp at every size.
#pragma once

#include <QIcon>

// The icon of a tool-bar command id; a null icon for ids without one.
QIcon ToolIcon(int nID);
// The program's own icon (a small coloured grid).
QIcon AppIcon();
