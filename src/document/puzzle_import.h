// Importing a puzzle from another format into the document: the dialog's filters, reading and
// checking the whole file, the choice of one puzzle of a set, then the save question and the
// new contents.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "exchange/file_format.h"

class CKelmoraDoc;

// The import dialog's filters: one per format the window imports, led by one that covers them
// all. The program's own files are opened, not imported, so they are not among them.
QStringList ImportFileFilters();
// Whether a file is imported rather than opened: its extension names a readable format other
// than the program's own.
bool IsImportPath(const QString &path);

enum class ImportOutcome { Imported, Cancelled, Failed };

// Reads and checks the file (as `format`, or as its extension says) before anything changes;
// asks which puzzle of a set of several; asks the save question; then the puzzle replaces the
// contents, untitled and modified, with a fresh history. A file that cannot be read is
// reported, and the document keeps its puzzle, path, modified flag and history.
ImportOutcome ImportPuzzleFile(
    CKelmoraDoc &doc, const QString &path, std::optional<FileFormat> format = std::nullopt);

// The Import command: the dialog, then ImportPuzzleFile in the format of the filter chosen
// (the one of the name for the filter that covers them all).
ImportOutcome RunImportCommand(CKelmoraDoc &doc);
