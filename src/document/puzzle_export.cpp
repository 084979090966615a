#include "document/puzzle_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "document/kelmora_doc.h"
#include "exchange/puzzle_exchange.h"
#include "imaging/imaging_entry.h"

namespace {

constexpr ExportTarget kTargets[] = {
    { FileFormat::Xml },
    { FileFormat::Non },
    { FileFormat::Olsak },
    { FileFormat::Svg },
    { FileFormat::Png },
    { FileFormat::Png, true },
    { FileFormat::Pdf },
};

QString FilterOf(const ExportTarget &target)
{
    if (target.picture)
        return QCoreApplication::translate("PuzzleExport", "PNG 絵だけ (*.png)");
    for (const std::string &filter : ExportFilters()) {
        if (FormatFromFilter(filter) == target.format)
            return QString::fromStdString(filter);
    }
    return {};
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

bool ExportPuzzleFile(CKelmoraDoc &doc, const QString &path, std::optional<ExportTarget> target)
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
        ExchangePuzzle puzzle { doc.GetPuzzle() };
        // An untitled puzzle goes out under its file's name.
        if (puzzle.puzzle.metadata.title.empty() && !doc.GetPathName().isEmpty())
            puzzle.puzzle.metadata.title
                = QFileInfo(doc.GetPathName()).completeBaseName().toStdString();
        ExportPuzzle(local, puzzle, options, LinkedImaging);
    } catch (const std::exception &e) {
        doc.ShowMessage(
            QCoreApplication::translate("PuzzleExport", "%1 をエクスポートできませんでした。\n%2")
                .arg(QDir::toNativeSeparators(written), QString::fromUtf8(e.what())),
            MessageBoxKind::Ok);
        return false;
    }
    return true;
}

bool RunExportCommand(CKelmoraDoc &doc)
{
    const QString proposed = QFileInfo(doc.GetTitle()).completeBaseName();
    const FileChoice choice
        = doc.Prompts().FilterFile(doc.DialogParent(), { true, proposed, ExportFileFilters() });
    if (choice.path.isEmpty())
        return false;
    return ExportPuzzleFile(doc, choice.path, ExportTargetOfFilter(choice.filter));
}
