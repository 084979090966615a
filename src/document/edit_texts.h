// The names the undo history gives its steps, and the question before the picture is cleared.
#pragma once

#include <QString>

enum class EditStep {
    Fill, // a fill of the selection: F key or the colour dialog
    ClueNumbers, // one line stored by the number dialog
    UsedColors, // the colour records of the used colours dialog
    ReverseAnalysis, // clues derived from the picture
    Analysis, // the cells an analysis run decided
    ClearPicture, // every cell back to undecided
    CheckSolution, // the unique solution a check found, written in
    Suggestion, // suggested cell changes, with the clues derived again
    Properties, // title, author, copyright and notes of the properties dialog
};

// The step's name as the Edit menu shows it after "元に戻す" and "やり直し".
QString EditStepName(EditStep step);

// Asked before the picture is cleared while some cells are decided.
QString ClearPictureQuestion();
