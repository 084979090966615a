// Renumbering of cells and clues when a registered colour is deleted.
#include "model/puzzle.h"

void Puzzle::RemoveColorFromCells(int index)
{
    for (std::int16_t &cell : cells) {
        const int code = LoadCellCode(cell);
        if (code == index)
            StoreCellCode(cell, CELL_UNDECIDED);
        else if (code > index)
            StoreCellCode(cell, code - 1);
    }
}

void ClueLine::RemoveColor(int index)
{
    for (Clue &clue : *this) {
        if (clue.color == index)
            clue.color = 0;
        else if (clue.color > index)
            --clue.color;
    }
}
