// Loading the shared test puzzles and their known pictures.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/puzzle_file_io.h"

inline std::string SharedPuzzlePath(const std::string &name, const char *suffix)
{
    return std::string(KELMORA_PUZZLES_DIR) + "/" + name + suffix;
}

inline bool LoadSharedPuzzle(const std::string &name, Puzzle &puzzle)
{
    return LoadPuzzleFile(SharedPuzzlePath(name, ".kmr"), puzzle) == LoadError::None;
}

// The known picture, one string per row: '.' blank, '0'-'9' then 'a'-'z' colours.
inline std::vector<std::string> LoadSharedSolution(const std::string &name)
{
    std::vector<std::string> rows;
    std::ifstream text(SharedPuzzlePath(name, ".solution.txt"));
    for (std::string line; std::getline(text, line);) {
        if (!line.empty())
            rows.push_back(line);
    }
    return rows;
}

// A cell as the solution files write it, '?' for undecided.
inline char SolutionChar(int code)
{
    if (code == CELL_UNDECIDED)
        return '?';
    if (code == CELL_BLANK)
        return '.';
    return code < 10 ? static_cast<char>('0' + code) : static_cast<char>('a' + code - 10);
}

inline std::vector<std::string> SolutionRows(const Puzzle &puzzle)
{
    std::vector<std::string> rows;
    for (int y = 0; y < puzzle.height; ++y) {
        std::string row;
        for (int x = 0; x < puzzle.width; ++x)
            row += SolutionChar(puzzle.Cell(x, y));
        rows.push_back(row);
    }
    return rows;
}

// The names of the shared puzzles, sorted.
inline std::vector<std::string> SharedPuzzleNames()
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(KELMORA_PUZZLES_DIR)) {
        if (entry.path().extension() == ".kmr")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The solved picture of a shared puzzle, from its known solution.
inline bool SolvedSharedPuzzle(const std::string &name, Puzzle &p)
{
    const std::vector<std::string> rows = LoadSharedSolution(name);
    if (!LoadSharedPuzzle(name, p) || rows.size() != static_cast<std::size_t>(p.height))
        return false;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            p.SetCell(x, y, c == '.' ? CELL_BLANK : c <= '9' ? c - '0' : c - 'a' + 10);
        }
    }
    return true;
}
