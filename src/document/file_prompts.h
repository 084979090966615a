// Open and save file dialogs for ".kmr" files, with a seam that lets tests answer them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// "Kelmor ﾌｧｲﾙ (*.kmr)".
QString KelmoraFileFilter();

// Returns the chosen path, or an empty string when the user cancels.
QString PromptOpenFileName(QWidget *parent);
// Proposes proposedName; a name typed without extension gets ".kmr".
QString PromptSaveFileName(QWidget *parent, const QString &proposedName);

// Tests replace the dialogs: the handler gets whether it is a save dialog and the proposed
// name, and returns the answer. An empty handler restores the dialogs.
using FilePromptHandler = std::function<QString(bool bSave, const QString &proposedName)>;
FilePromptHandler SetFilePromptHandler(FilePromptHandler handler);
