// Writing the document's puzzle in another format. The document itself stays as it is: same
// path, same modified flag.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "exchange/file_format.h"

class CKelmoraDoc;

struct ExportTarget
{
    FileFormat format;
    bool picture = false; // the cells alone rather than the puzzle as printed (PNG)
    friend bool operator==(const ExportTarget &, const ExportTarget &) = default;
};

// The export dialog's filters, one per target: webpbn XML, .non, Olsak .g, SVG, PNG as
// printed, PNG of the picture alone, PDF.
QStringList ExportFileFilters();
// The target a filter of that list stands for.
std::optional<ExportTarget> ExportTargetOfFilter(const QString &filter);

// Writes the puzzle to `path` as `target`, or in the format the name's extension names (a PNG
// then as printed). A name without an extension gets the target's. Reports a failure and
// returns false.
bool ExportPuzzleFile(
    CKelmoraDoc &doc, const QString &path, std::optional<ExportTarget> target = std::nullopt);

// The Export command: the dialog, then ExportPuzzleFile with the target of the filter chosen.
bool RunExportCommand(CKelmoraDoc &doc);
