// Small puzzles and a document-and-view pair shared by the view tests.
#pragma once

#include <QStandardPaths>
#include <initializer_list>
#include <vector>

#include "document/kelmora_doc.h"
#include "prompt_recorder.h"
#include "view/kelmora_view.h"

// A line's clues as (length, colour) pairs.
using ClueList = std::initializer_list<Clue>;

// Builds a puzzle of the given size with every cell undecided.
inline Puzzle BuildPuzzle(
    int width, int height, std::vector<ClueLine> lines, std::vector<ColorRef> colors)
{
    Puzzle p;
    p.width = width;
    p.height = height;
    p.cells.assign(
        static_cast<std::size_t>(width) * height, static_cast<std::int16_t>(CELL_UNDECIDED));
    lines.resize(static_cast<std::size_t>(width + height));
    p.lines = std::move(lines);
    p.colors = std::move(colors);
    return p;
}

// 6 x 4, columns with at most 2 clues and rows with at most 3: clue areas 3 wide, 2 high.
inline Puzzle BuildUnevenPuzzle()
{
    Puzzle p;
    p = BuildPuzzle(6, 4,
        {
            // columns
            { { 1, 0 }, { 2, 0 } },
            {},
            { { 3, 0 } },
            { { 1, 0 }, { 1, 0 } },
            { { 2, 0 } },
            {},
            // rows
            { { 1, 0 }, { 1, 0 }, { 1, 0 } },
            { { 4, 0 } },
            {},
            { { 2, 0 }, { 2, 0 } },
        },
        { MakeColorRef(0, 0, 0) });
    return p;
}

// Changes the document's puzzle as a file could have it, without going through the view.
template<typename Change> void ChangePuzzle(CKelmoraDoc &doc, Change change)
{
    Puzzle p = doc.GetPuzzle();
    change(p);
    doc.SetPuzzle(std::move(p));
}

// A document and a view on it with a fixed viewport size, no frame and no scroll bars in the
// way, so pixel positions in the viewport are exact. The document asks through `prompts`.
struct ViewFixture
{
    PromptRecorder prompts;
    CKelmoraDoc doc { prompts };
    CKelmoraView view { &doc, nullptr };

    explicit ViewFixture(QSize viewport = QSize(400, 300))
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(viewport);
        view.show();
        doc.SetFirstStart(false);
    }
    void Start() { view.OnInitialUpdate(); }
};
