// Small puzzles written as text and a notification target that records what a solver sends.
#pragma once

#include <cctype>
#include <cstdint>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "model/puzzle.h"
#include "solver/line_toolkit.h"
#include "solver/solver_protocol.h"

// Clues as "3A 2B": a length followed by a colour letter (A = colour 0). "" is no clues.
inline ClueLine CluesFrom(const std::string &text)
{
    ClueLine clues;
    // Items are split at any whitespace, so an empty text gives a line without clues.
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        // The last character is the colour and the rest is the length: "12b" becomes length 12,
        // colour 1. A letter without digits makes std::stoi throw, which fails the test that wrote
        // it.
        const int colour = std::toupper(static_cast<unsigned char>(item.back())) - 'A';
        clues.push_back(Clue { std::stoi(item.substr(0, item.size() - 1)), colour });
    }
    return clues;
}

// Cells as text: '?' undecided, '.' blank, 'A'.. colours.
inline int CodeFrom(char c)
{
    if (c == '?')
        return CELL_UNDECIDED;
    // '-' is a second spelling of blank. CharOf writes '.', so expected grids have to use the dot.
    if (c == '.' || c == '-')
        return CELL_BLANK;
    return std::toupper(static_cast<unsigned char>(c)) - 'A';
}

// Inverse of CodeFrom for '?', '.' and capital letters.
inline char CharOf(int code)
{
    if (code == CELL_UNDECIDED)
        return '?';
    if (code == CELL_BLANK)
        return '.';
    return static_cast<char>('A' + code);
}

inline LineCells CellsFrom(const std::string &text)
{
    LineCells cells;
    for (const char c : text)
        cells.push_back(CodeFrom(c));
    return cells;
}

inline std::string TextOf(const LineCells &cells)
{
    std::string text;
    for (const int code : cells)
        text += CharOf(code);
    return text;
}

// A puzzle of colours.size() colours with the given clues; every cell undecided unless rows
// of cell text are given.
inline Puzzle MakePuzzle(const std::vector<std::string> &columns,
    const std::vector<std::string> &rows, int colourCount = 2,
    const std::vector<std::string> &cells = {})
{
    Puzzle p;
    MakeEmptyPuzzle(p, static_cast<int>(columns.size()), static_cast<int>(rows.size()));
    p.colors.assign(static_cast<std::size_t>(colourCount), MakeColorRef(0, 0, 0));
    // p.lines holds the columns first and the rows behind them: with 3 columns, row 1 is lines[4].
    for (std::size_t x = 0; x < columns.size(); ++x)
        p.lines[x] = CluesFrom(columns[x]);
    for (std::size_t y = 0; y < rows.size(); ++y)
        p.lines[columns.size() + y] = CluesFrom(rows[y]);
    // The text may cover fewer rows or cells than the grid has; the rest stays undecided.
    for (std::size_t y = 0; y < cells.size(); ++y) {
        for (std::size_t x = 0; x < cells[y].size(); ++x)
            p.SetCell(static_cast<int>(x), static_cast<int>(y), CodeFrom(cells[y][x]));
    }
    return p;
}

// A puzzle whose clues are those of the picture (rows of cell text); its cells are the
// picture's unless `cells` replaces them.
inline Puzzle PuzzleOfPicture(
    const std::vector<std::string> &picture, int colourCount, const std::vector<std::string> &cells)
{
    // The clue texts are empty and serve just to set the size; the clues are taken from the
    // picture's cells below. An empty picture throws at at(0).
    Puzzle p = MakePuzzle(std::vector<std::string>(picture.at(0).size()),
        std::vector<std::string>(picture.size()), colourCount, picture);
    for (int x = 0; x < p.width; ++x) {
        LineCells line;
        ReadLine(true, x, p, line);
        RunsOf(line, p.lines[static_cast<std::size_t>(x)]);
    }
    for (int y = 0; y < p.height; ++y) {
        LineCells line;
        ReadLine(false, y, p, line);
        RunsOf(line, p.lines[static_cast<std::size_t>(p.width + y)]);
    }
    // This has to come last: the loops above read the picture from p's own cells. Passing rows of
    // '?' gives an open grid that keeps the picture's clues.
    for (std::size_t y = 0; y < cells.size(); ++y) {
        for (std::size_t x = 0; x < cells[y].size(); ++x)
            p.SetCell(static_cast<int>(x), static_cast<int>(y), CodeFrom(cells[y][x]));
    }
    return p;
}

inline std::vector<std::string> GridText(const Puzzle &p)
{
    std::vector<std::string> rows;
    for (int y = 0; y < p.height; ++y) {
        std::string row;
        for (int x = 0; x < p.width; ++x)
            row += CharOf(p.Cell(x, y));
        rows.push_back(row);
    }
    return rows;
}

// One recorded message. Equality compares all four fields, so an expected list also checks whether
// a message was sent or posted.
struct Notification
{
    bool posted = false;
    int msg = 0;
    int wParam = 0;
    long lParam = 0;

    friend bool operator==(const Notification &, const Notification &) = default;
};

inline Notification Begin(int kind, long place)
{
    return { false, WMU_LINE_BEGIN, kind, place };
}
inline Notification End(int kind, long place)
{
    return { false, WMU_LINE_END, kind, place };
}
// The result is the one expected message here that is posted; Begin and End describe sends.
inline Notification Finished(int result)
{
    return { true, WMU_SOLVE_FINISHED, result, 0 };
}

// GoogleTest uses this to print the messages when a comparison fails.
inline std::ostream &operator<<(std::ostream &out, const Notification &n)
{
    return out << (n.posted ? "post " : "send ") << n.msg << ' ' << n.wParam << ' ' << n.lParam;
}

inline std::vector<Notification> LineEvents(int kind, int from, int to)
{
    std::vector<Notification> events;
    for (int i = from; i < to; ++i) {
        events.push_back(Begin(kind, i));
        events.push_back(End(kind, i));
    }
    return events;
}

inline std::vector<Notification> Concat(
    std::vector<Notification> a, const std::vector<Notification> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Records every notification; safe to read from another thread once the worker is done.
class RecordingTarget : public SolverNotifyTarget
{
public:
    void Send(int msg, int wParam, long lParam) override { Record({ false, msg, wParam, lParam }); }
    void Post(int msg, int wParam, long lParam) override { Record({ true, msg, wParam, lParam }); }

    // Returns a copy made under the lock, so the caller can walk the list without holding up a
    // sender.
    std::vector<Notification> Events() const
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_events.clear();
    }

private:
    // The lock is released on return, so a subclass can record first and then block inside its own
    // Send while another thread reads Events.
    void Record(const Notification &n)
    {
        std::lock_guard lock(m_mutex);
        m_events.push_back(n);
    }

    mutable std::mutex m_mutex;
    std::vector<Notification> m_events;
};
