// Cell coordinates of the view: points, half-open rectangles, selections and the three areas.
#pragma once

#include <algorithm>

// The three areas a selection can live in.
enum ViewArea : int {
    AREA_COLUMN_CLUES = 0,
    AREA_ROW_CLUES = 1,
    AREA_GRID = 2,
};
constexpr int AREA_COUNT = 3;

struct CellPoint
{
    int x = 0;
    int y = 0;

    friend bool operator==(const CellPoint &, const CellPoint &) = default;
};

// A rectangle of view cells; right and bottom are exclusive.
struct CellRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    CellRect Intersected(const CellRect &o) const
    {
        return { std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom) };
    }
    bool Intersects(const CellRect &o) const { return !Intersected(o).IsEmpty(); }
    // The smallest rectangle holding both; an empty one adds nothing.
    CellRect United(const CellRect &o) const
    {
        if (o.IsEmpty())
            return *this;
        if (IsEmpty())
            return o;
        return { std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom) };
    }

    friend bool operator==(const CellRect &, const CellRect &) = default;
};

// The selection of one area: the fixed anchor and the moving end, both included.
struct AreaSelection
{
    CellPoint anchor;
    CellPoint end;

    friend bool operator==(const AreaSelection &, const AreaSelection &) = default;
};

// Where a press landed: the area and the point in that area's coordinates.
struct AreaHit
{
    int area = AREA_GRID;
    CellPoint point;

    friend bool operator==(const AreaHit &, const AreaHit &) = default;
};
