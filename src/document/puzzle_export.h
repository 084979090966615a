// Writing the document's puzzle in another format. The document itself stays as it is: same
// path, same modified flag.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "exchange/exchange_puzzle.h"
#include "exchange/file_format.h"

class CKelmoraDoc;

struct ExportTarget
{
    FileFormat format;
    bool picture = false; // the cells alone rather than the puzzle as printed (PNG)
    bool answer = false; // the answer sheet: instead of the puzzle (PNG, SVG), or after it (PDF)
    friend bool operator==(const ExportTarget &, const ExportTarget &) = default;
};

// The export dialog's filters, one per target: webpbn XML, .non, Olsak .g, SVG, PNG as
// printed, PNG of the picture alone, PDF, then the answer sheets in SVG and PNG, the PDF
// with its answer page, and the web page that plays the puzzle.
QStringList ExportFileFilters();
// The target a filter of that list stands for.
std::optional<ExportTarget> ExportTargetOfFilter(const QString &filter);

// The puzzle as it goes out on paper or to another file: an untitled one under its file's name.
ExchangePuzzle PuzzleToHandOut(const CKelmoraDoc &doc);

// Finds the picture of an answer sheet: the puzzle with its solution, or nothing when the user
// cancelled. Throws ExchangeError as WithSolution does.
using AnswerFinder = std::function<std::optional<ExchangePuzzle>(const ExchangePuzzle &)>;

// Writes the puzzle to `path` as `target`, or in the format the name's extension names (a PNG
// then as printed). A name without an extension gets the target's. Reports a failure and
// returns false; false too, with nothing said or written, when the user cancels the search
// for an answer sheet's solution. `findAnswer` runs that search; without it the writer
// searches itself.
bool ExportPuzzleFile(CKelmoraDoc &doc, const QString &path,
    std::optional<ExportTarget> target = std::nullopt, const AnswerFinder &findAnswer = {});

// The Export command: the dialog, then ExportPuzzleFile with the target of the filter chosen.
bool RunExportCommand(CKelmoraDoc &doc, const AnswerFinder &findAnswer = {});
