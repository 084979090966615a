// Reverse analysis: the clue lists a finished picture shows.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/translation_mark.h"

struct Puzzle;

// What the reverse analysis tells the user (UTF-8; "\n" breaks the line in a message box).
inline constexpr const char *DERIVE_MSG_DONE
    = KELMORA_TRANSLATE_NOOP("Analysis", "全て完了\n我が逆解析力の前に敵なし！");
inline constexpr const char *DERIVE_MSG_UNDECIDED = KELMORA_TRANSLATE_NOOP("Analysis",
    "未確定ピクセルがあったら逆解析できるかいな、おっさん\n（って、誰がおっさんやねん…）");

// True when some cell of the grid is still undecided.
bool HasUndecidedCell(const Puzzle &puzzle);

// Replaces every column's and row's clues by the runs of colour its cells show. Cells, size
// and colours stay as they are. The grid must hold no undecided cell.
void DeriveClues(Puzzle &puzzle);

// True when the grid (row-major cell codes, every cell blank or a colour of the puzzle) shows
// exactly the puzzle's clues and keeps its decided cells: a solution of the puzzle.
bool IsSolutionOf(const Puzzle &puzzle, const std::vector<std::int16_t> &grid);
