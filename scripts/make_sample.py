#!/usr/bin/env python3
"""Builds resources/sample.kmr, the puzzle shown and solved at first start.

The picture below is the source: '.' is blank, a digit is a colour index. The script derives
the clues, checks that line logic alone solves the puzzle to exactly this picture, and writes
the stream in the writer's layout with every cell undecided.
"""
import pathlib
import struct
import sys

COLORS = [  # red, green, blue
    (0, 0, 0),
    (255, 0, 0),
    (192, 0, 0),
    (0, 192, 255),
    (0, 64, 255),
    (255, 255, 128),
]

# A red car on the road under the sun and a cloud.
PICTURE = """
....................
..555.......3333....
.55555....33333333..
.55555.....333333...
..555...............
......11111111......
.....13333133331....
....1333331333331...
.211111111111111115.
.111111112111111111.
.222222222222222222.
.222000222222000222.
....000......000....
.444444444444444444.
.445544554455445544.
"""

BLANK = -1
UNDECIDED = -2


def runs(cells):
    """The clues of a line: (length, colour) of every run of one colour."""
    clues = []
    previous = BLANK
    for value in cells:
        if value != BLANK:
            if value == previous:
                clues[-1][0] += 1
            else:
                clues.append([1, value])
        previous = value
    return [tuple(c) for c in clues]


def solve_line(clues, possible):
    """Narrows the candidate sets of one line to the values some arrangement gives them."""
    n, k = len(possible), len(clues)
    memo = {}

    def feasible(pos, j):
        key = (pos, j)
        if key not in memo:
            memo[key] = any(feasible(*nxt) for nxt, _ in moves(pos, j)) if (pos, j) != (n, k) else True
        return memo[key]

    def moves(pos, j):
        """Steps from state (pos, j): the next state and the cells it paints."""
        if pos < n and BLANK in possible[pos]:
            yield (pos + 1, j), [(pos, BLANK)]
        if j < k:
            length, color = clues[j]
            end = pos + length
            if end <= n and all(color in possible[i] for i in range(pos, end)):
                paint = [(i, color) for i in range(pos, end)]
                if j + 1 < k and clues[j + 1][1] == color:
                    if end < n and BLANK in possible[end]:
                        yield (end + 1, j + 1), paint + [(end, BLANK)]
                else:
                    yield (end, j + 1), paint

    if not feasible(0, 0):
        raise ValueError("line has no arrangement")
    seen = {(0, 0)}
    todo = [(0, 0)]
    result = [set() for _ in range(n)]
    while todo:
        state = todo.pop()
        for nxt, paint in moves(*state):
            if feasible(*nxt):
                for i, value in paint:
                    result[i].add(value)
                if nxt not in seen:
                    seen.add(nxt)
                    todo.append(nxt)
    return result


def solve(width, height, columns, rows):
    everything = {BLANK, *range(len(COLORS))}
    grid = [[set(everything) for _ in range(width)] for _ in range(height)]
    changed = True
    while changed:
        changed = False
        for x in range(width):
            line = solve_line(columns[x], [grid[y][x] for y in range(height)])
            for y in range(height):
                if line[y] != grid[y][x]:
                    grid[y][x], changed = line[y], True
        for y in range(height):
            line = solve_line(rows[y], grid[y])
            if line != grid[y]:
                grid[y], changed = line, True
    return grid


def main():
    lines = PICTURE.strip().split("\n")
    height, width = len(lines), len(lines[0])
    assert (width, height) == (20, 15) and all(len(l) == width for l in lines)
    picture = [[BLANK if ch == "." else int(ch) for ch in line] for line in lines]
    assert all(v < len(COLORS) for row in picture for v in row)

    columns = [runs([picture[y][x] for y in range(height)]) for x in range(width)]
    rows = [runs(picture[y]) for y in range(height)]
    assert sum(1 for c in columns if not c) == 2, "exactly two columns without clues"
    for color in range(len(COLORS)):
        assert any(color == v for row in picture for v in row), f"colour {color} unused"

    grid = solve(width, height, columns, rows)
    unsolved = sum(1 for row in grid for s in row if len(s) != 1)
    if unsolved:
        for row in grid:
            print("".join("?" if len(s) != 1 else ("." if BLANK in s else str(min(s))) for s in row))
        sys.exit(f"line logic leaves {unsolved} cells open")
    assert [[min(s) for s in row] for row in grid] == picture

    out = bytearray()
    out += struct.pack("<HIHH", 101, 4 + 2 * width * height, width, height)
    out += struct.pack(f"<{width * height}h", *([UNDECIDED] * (width * height)))
    for clues in columns + rows:
        out += struct.pack("<HIH", 102, 2 + 4 * len(clues), len(clues))
        for length, color in clues:
            out += struct.pack("<HH", length, color)
    for r, g, b in COLORS:
        out += struct.pack("<HII", 103, 4, r | (g << 8) | (b << 16))
    out += struct.pack("<HI", 0xFFFF, 0)

    target = pathlib.Path(__file__).resolve().parent.parent / "resources" / "sample.kmr"
    target.write_bytes(bytes(out))
    filled = sum(1 for row in picture for v in row if v != BLANK)
    most = max(len(c) for c in columns + rows)
    print(f"{target}: {len(out)} bytes, {filled} filled cells, at most {most} clues in a line")


if __name__ == "__main__":
    main()
