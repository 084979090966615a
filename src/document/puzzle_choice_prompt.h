// The question which puzzle of a set to import, with a seam that lets tests answer it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Shows the puzzles ("1: title", ...) in a list; returns the 0-based index chosen, or -1 when
// the user cancels.
int PromptPuzzleChoice(QWidget *parent, const QStringList &items);

// Tests replace the list: the handler gets the items and returns the answer. An empty handler
// restores the dialog.
using PuzzleChoiceHandler = std::function<int(const QStringList &items)>;
PuzzleChoiceHandler SetPuzzleChoiceHandler(PuzzleChoiceHandler handler);
