#include "document/puzzle_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "document/kelmora_doc.h"
#include "exchange/answer_sheet.h"
#include "exchange/puzzle_exchange.h"
#include "imaging/imaging_entry.h"
#include "ui/answer_label.h"
#include "ui/exchange_message_text.h"
#include "ui/ui_language.h"

namespace {

constexpr ExportTarget kTargets[] = {
    { FileFormat::Xml },
    { FileFormat::Non },
    { FileFormat::Olsak },
    { FileFormat::Svg },
    { FileFormat::Png },
    { FileFormat::Png, true },
    { FileFormat::Pdf },
    { FileFormat::Svg, false, true },
    { FileFormat::Png, false, true },
    { FileFormat::Pdf, false, true },
    { FileFormat::Html },
};

QString FilterOf(const ExportTarget &target)
{
    if (target.picture)
        return QCoreApplication::translate("PuzzleExport", "PNG 絵だけ (*.png)");
    if (target.answer) {
        switch (target.format) {
        case FileFormat::Svg:
            return QCoreApplication::translate("PuzzleExport", "SVG 解答 (*.svg)");
        case FileFormat::Png:
            return QCoreApplication::translate("PuzzleExport", "PNG 解答 (*.png)");
        default:
            return QCoreApplication::translate("PuzzleExport", "PDF 解答ページ付き (*.pdf)");
        }
    }
    if (target.format == FileFormat::Html)
        return QCoreApplication::translate("PuzzleExport", "Web ページ (*.html)");
    for (const std::string &filter : ExportFilters()) {
        if (FormatFromFilter(filter) == target.format)
            return QString::fromStdString(filter);
    }
    return {};
}

bool ReportFailure(CKelmoraDoc &doc, const QString &path, const QString &reason)
{
    doc.ShowMessage(
        QCoreApplication::translate("PuzzleExport", "%1 をエクスポートできませんでした。\n%2")
            .arg(QDir::toNativeSeparators(path), reason),
        MessageBoxKind::Ok);
    return false;
}

} // namespace

QStringList ExportFileFilters()
{
    QStringList filters;
    for (const ExportTarget &target : kTargets)
        filters.append(FilterOf(target));
    return filters;
}

std::optional<ExportTarget> ExportTargetOfFilter(const QString &filter)
{
    for (const ExportTarget &target : kTargets) {
        if (!filter.isEmpty() && FilterOf(target) == filter)
            return target;
    }
    return std::nullopt;
}

ExchangePuzzle PuzzleToHandOut(const CKelmoraDoc &doc)
{
    ExchangePuzzle puzzle { doc.GetPuzzle() };
    if (puzzle.puzzle.metadata.title.empty() && !doc.GetPathName().isEmpty())
        puzzle.puzzle.metadata.title
            = QFileInfo(doc.GetPathName()).completeBaseName().toStdString();
    return puzzle;
}

bool ExportPuzzleFile(CKelmoraDoc &doc, const QString &path, std::optional<ExportTarget> target,
    const AnswerFinder &findAnswer)
{
    QString written = path;
    if (target && QFileInfo(path).suffix().isEmpty())
        written += QString::fromStdString(DefaultExtension(target->format));
    try {
        const std::string local = QFile::encodeName(written).toStdString();
        PuzzleWriteOptions options;
        options.format
            = ResolveFormat(local, target ? std::optional(target->format) : std::nullopt);
        options.image.picture = target && target->picture;
        options.image.solution = target && target->answer;
        // A web page speaks the window's language.
        options.pageLanguage = InstalledUiLanguage() == UiLanguage::English
            ? PageLanguage::English
            : PageLanguage::Japanese;
        options.image.answerLabel = AnswerLabel().toStdString();
        ExchangePuzzle puzzle = PuzzleToHandOut(doc);
        // The answer sheets are written from the solved puzzle; given it, the writer has
        // nothing left to search.
        if (options.image.solution && findAnswer) {
            std::optional<ExchangePuzzle> solved = findAnswer(puzzle);
            if (!solved)
                return false;
            puzzle = std::move(*solved);
        }
        // So is a web page's, from the clues alone.
        if (options.format == FileFormat::Html && findAnswer) {
            std::optional<ExchangePuzzle> solved;
            try {
                solved = findAnswer(CluesAlone(puzzle));
            } catch (const ExchangeError &e) {
                throw AsWebPageError(e);
            }
            if (!solved)
                return false;
            puzzle = std::move(*solved);
            options.pageAnswerKnown = true;
        }
        ExportPuzzle(local, puzzle, options, LinkedImaging);
    } catch (const ExchangeError &e) {
        return ReportFailure(doc, written, ExchangeErrorText(e));
    } catch (const std::exception &e) {
        return ReportFailure(doc, written, QString::fromUtf8(e.what()));
    }
    return true;
}

bool RunExportCommand(CKelmoraDoc &doc, const AnswerFinder &findAnswer)
{
    const QString proposed = QFileInfo(doc.GetTitle()).completeBaseName();
    const FileChoice choice
        = doc.Prompts().FilterFile(doc.DialogParent(), { true, proposed, ExportFileFilters() });
    if (choice.path.isEmpty())
        return false;
    return ExportPuzzleFile(doc, choice.path, ExportTargetOfFilter(choice.filter), findAnswer);
}
