#include "solver/swap_neighbour.h"

#include <algorithm>

#include "solver/line_domain.h"

namespace {

// Whether swapping the codes at i < j of a line keeps its runs. Cells before i are the same in
// both lines, so the runs are compared from the one that holds i - 1 on, and only until both
// lines have a run starting at one position past j: from there on they are the same.
bool SwapKeepsRuns(const std::vector<std::int16_t> &line, int i, int j)
{
    const int n = static_cast<int>(line.size());
    const auto at = [&](bool swapped, int p) {
        if (swapped && p == i)
            return line[static_cast<std::size_t>(j)];
        if (swapped && p == j)
            return line[static_cast<std::size_t>(i)];
        return line[static_cast<std::size_t>(p)];
    };
    int from = std::max(i - 1, 0);
    while (from > 0
        && line[static_cast<std::size_t>(from - 1)] == line[static_cast<std::size_t>(from)])
        --from;
    int p[2] = { from, from }; // where each line's next run search starts
    for (;;) {
        int start[2];
        int length[2];
        std::int16_t code[2];
        for (int k = 0; k < 2; ++k) {
            int q = p[k];
            while (q < n && at(k == 1, q) == CELL_BLANK)
                ++q;
            start[k] = q;
            code[k] = q < n ? at(k == 1, q) : CELL_BLANK;
            while (q < n && at(k == 1, q) == code[k])
                ++q;
            length[k] = q - start[k];
            p[k] = q;
        }
        if (start[0] == n || start[1] == n)
            return start[0] == start[1];
        if (code[0] != code[1] || length[0] != length[1])
            return false;
        if (start[0] == start[1] && start[0] > j)
            return true;
    }
}

// Every pair i < j of a line whose swap keeps the runs and both cells allow the other's code,
// as i * n + j, ascending.
void SwapPairs(const DomainGrid &grid, int line, const std::vector<std::int16_t> &solution,
    std::vector<std::int16_t> &codes, std::vector<int> &pairs)
{
    const int n = grid.LineLength(line);
    codes.resize(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p)
        codes[static_cast<std::size_t>(p)] = solution[grid.LineCell(line, p)];
    pairs.clear();
    for (int i = 0; i < n; ++i) {
        const std::int16_t a = codes[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < n; ++j) {
            const std::int16_t b = codes[static_cast<std::size_t>(j)];
            if (a == b || !grid.Allows(grid.LineCell(line, i), DomainValueOf(b))
                || !grid.Allows(grid.LineCell(line, j), DomainValueOf(a)))
                continue;
            if (SwapKeepsRuns(codes, i, j))
                pairs.push_back(i * n + j);
        }
    }
}

bool HasPair(const std::vector<int> &pairs, int key)
{
    return std::binary_search(pairs.begin(), pairs.end(), key);
}

} // namespace

std::optional<std::vector<std::int16_t>> FindSwappedSolution(
    const DomainGrid &grid, const std::vector<std::int16_t> &solution)
{
    const int width = grid.Width();
    const int height = grid.Height();
    std::vector<std::int16_t> codes;
    std::vector<std::vector<int>> columnPairs(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        SwapPairs(grid, x, solution, codes, columnPairs[static_cast<std::size_t>(x)]);
    std::vector<std::vector<int>> rowPairs(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        SwapPairs(grid, width + y, solution, codes, rowPairs[static_cast<std::size_t>(y)]);

    const auto code = [&](int x, int y) {
        return solution[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
            + static_cast<std::size_t>(x)];
    };
    for (int y1 = 0; y1 < height; ++y1) {
        for (const int rowPair : rowPairs[static_cast<std::size_t>(y1)]) {
            const int x1 = rowPair / width;
            const int x2 = rowPair % width;
            // Column x1 must trade y1's code with some y2's, which trades back in column x2.
            for (const int columnPair : columnPairs[static_cast<std::size_t>(x1)]) {
                const int a = columnPair / height;
                const int b = columnPair % height;
                if (a != y1 && b != y1)
                    continue;
                const int y2 = a == y1 ? b : a;
                if (code(x1, y2) != code(x2, y1) || code(x2, y2) != code(x1, y1)
                    || !HasPair(columnPairs[static_cast<std::size_t>(x2)], a * height + b)
                    || !HasPair(rowPairs[static_cast<std::size_t>(y2)], rowPair))
                    continue;
                std::vector<std::int16_t> swapped = solution;
                const auto cell = [&](int x, int y) {
                    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                        + static_cast<std::size_t>(x);
                };
                std::swap(swapped[cell(x1, y1)], swapped[cell(x2, y1)]);
                std::swap(swapped[cell(x1, y2)], swapped[cell(x2, y2)]);
                return swapped;
            }
        }
    }
    return std::nullopt;
}
