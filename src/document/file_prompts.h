// Open and save file dialogs for ".kmr" files and the import and export dialogs for other
// formats, with seams that let tests answer them.
#pragma once

#include <QString>
#include <QStringList>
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

// --- the import and export dialogs: one filter per format
struct FileChoice
{
    QString path; // empty when the user cancels
    QString filter; // the filter selected with it
};
struct FilterPromptRequest
{
    bool bSave = false;
    QString proposedName;
    QStringList filters;
};

FileChoice PromptImportFile(QWidget *parent, const QStringList &filters);
// Adds no extension: the format the filter or the name stands for decides it.
FileChoice PromptExportFile(
    QWidget *parent, const QStringList &filters, const QString &proposedName);

// Tests answer these dialogs with this handler. Without one, a handler of the plain dialogs
// answers them with its path and no filter.
using FilterPromptHandler = std::function<FileChoice(const FilterPromptRequest &request)>;
FilterPromptHandler SetFilterPromptHandler(FilterPromptHandler handler);
