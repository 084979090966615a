#include "document/puzzle_import.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <exception>

#include "document/kelmora_doc.h"
#include "exchange/exchange_error.h"
#include "exchange/puzzle_exchange.h"
#include "imaging/image_import.h"
#include "imaging/imaging_entry.h"
#include "imaging/picture_conversion.h"
#include "ui/exchange_message_text.h"

namespace {

// "*.xml *.pbn" of "webpbn XML (*.xml *.pbn)".
QString PatternsOf(const QString &filter)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    return open < 0 || close < open ? QString() : filter.mid(open + 1, close - open - 1);
}

void ReportFailure(CKelmoraDoc &doc, const QString &path, const QString &reason)
{
    doc.ShowMessage(
        QCoreApplication::translate("PuzzleImport", "%1 をインポートできませんでした。\n%2")
            .arg(QDir::toNativeSeparators(path), reason),
        MessageBoxKind::Ok);
}

// The puzzles of a set as the list shows them: "1: title".
QStringList ChoiceItems(const std::vector<XmlPuzzleEntry> &entries)
{
    QStringList items;
    for (std::size_t i = 0; i < entries.size(); ++i)
        items.append(
            QStringLiteral("%1: %2").arg(i + 1).arg(QString::fromStdString(entries[i].title)));
    return items;
}

// A picture comes in through the picture dialog: its size, colours and background are the
// user's to choose before anything changes.
ImportOutcome ImportPicture(CKelmoraDoc &doc, const QString &path, FileFormat format)
{
    Puzzle puzzle;
    try {
        const std::string title = FormatTitle(format);
        QImage picture;
        ExchangeMessage error;
        if (!DecodePicture(ReadFileBytes(QFile::encodeName(path).toStdString()), picture, error))
            throw ExchangeError(title, 0, 0, error);
        ImageReadOptions options = MarkedPictureOptions(picture, {});
        if (!doc.Prompts().PictureOptions(doc.DialogParent(), picture, options))
            return ImportOutcome::Cancelled;
        if (!ConvertPicture(ImportPixels(picture), options, puzzle, error))
            throw ExchangeError(title, 0, 0, error);
    } catch (const ExchangeError &e) {
        ReportFailure(doc, path, ExchangeErrorText(e));
        return ImportOutcome::Failed;
    }
    if (!doc.SaveModified())
        return ImportOutcome::Cancelled;
    doc.TakeImportedPuzzle(std::move(puzzle));
    return ImportOutcome::Imported;
}

} // namespace

QStringList ImportFileFilters()
{
    QStringList filters;
    QStringList patterns;
    for (const std::string &filter : ImportFilters()) {
        const std::optional<FileFormat> format = FormatFromFilter(filter);
        if (!format || *format == FileFormat::Kmr)
            continue;
        filters.append(QString::fromStdString(filter));
        patterns.append(PatternsOf(filters.constLast()));
    }
    filters.prepend(QCoreApplication::translate("PuzzleImport", "インポートできるすべての形式 (%1)")
                        .arg(patterns.join(QLatin1Char(' '))));
    return filters;
}

bool IsImportPath(const QString &path)
{
    const std::optional<FileFormat> format = FormatFromPath(path.toStdString());
    return format && *format != FileFormat::Kmr && CanRead(*format);
}

ImportOutcome ImportPuzzleFile(
    CKelmoraDoc &doc, const QString &path, std::optional<FileFormat> format)
{
    // Everything is read and checked before the document is asked anything of.
    ExchangePuzzle imported;
    try {
        const std::string local = QFile::encodeName(path).toStdString();
        PuzzleReadOptions options;
        options.format = ResolveFormat(local, format);
        if (NeedsImaging(*options.format))
            return ImportPicture(doc, path, *options.format);
        const std::vector<XmlPuzzleEntry> entries = ListPuzzles(local, options.format);
        if (entries.size() > 1) {
            const int chosen = doc.Prompts().PuzzleChoice(doc.DialogParent(), ChoiceItems(entries));
            if (chosen < 0 || static_cast<std::size_t>(chosen) >= entries.size())
                return ImportOutcome::Cancelled;
            options.index = chosen;
        }
        imported = ImportPuzzle(local, options, LinkedImaging);
    } catch (const ExchangeError &e) {
        ReportFailure(doc, path, ExchangeErrorText(e));
        return ImportOutcome::Failed;
    } catch (const std::exception &e) {
        ReportFailure(doc, path, QString::fromUtf8(e.what()));
        return ImportOutcome::Failed;
    }
    if (!doc.SaveModified())
        return ImportOutcome::Cancelled;
    doc.TakeImportedPuzzle(std::move(imported.puzzle));
    return ImportOutcome::Imported;
}

ImportOutcome RunImportCommand(CKelmoraDoc &doc)
{
    const FileChoice choice
        = doc.Prompts().FilterFile(doc.DialogParent(), { false, QString(), ImportFileFilters() });
    if (choice.path.isEmpty())
        return ImportOutcome::Cancelled;
    return ImportPuzzleFile(doc, choice.path, FormatFromFilter(choice.filter.toStdString()));
}
