#include "document/file_prompts.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

FilePromptHandler &Handler()
{
    static FilePromptHandler handler;
    return handler;
}

QString RunDialog(QWidget *parent, bool bSave, const QString &proposedName)
{
    QFileDialog dialog(parent);
    dialog.setNameFilter(KelmoraFileFilter());
    if (bSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("kmr"));
        dialog.selectFile(proposedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

FilterPromptHandler &FilterHandler()
{
    static FilterPromptHandler handler;
    return handler;
}

FileChoice RunFilterPrompt(QWidget *parent, const FilterPromptRequest &request)
{
    if (FilterHandler())
        return FilterHandler()(request);
    if (Handler())
        return { Handler()(request.bSave, request.proposedName), QString() };
    QFileDialog dialog(parent);
    dialog.setNameFilters(request.filters);
    if (request.bSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(request.proposedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return { dialog.selectedFiles().constFirst(), dialog.selectedNameFilter() };
}

} // namespace

QString KelmoraFileFilter()
{
    return QCoreApplication::translate("FilePrompts", "Kelmor ﾌｧｲﾙ (*.kmr)");
}

QString PromptOpenFileName(QWidget *parent)
{
    if (Handler())
        return Handler()(false, QString());
    return RunDialog(parent, false, QString());
}

QString PromptSaveFileName(QWidget *parent, const QString &proposedName)
{
    QString path
        = Handler() ? Handler()(true, proposedName) : RunDialog(parent, true, proposedName);
    // The dialog adds the extension itself; a name from elsewhere gets it here.
    if (!path.isEmpty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
        path += QStringLiteral(".kmr");
    return path;
}

FilePromptHandler SetFilePromptHandler(FilePromptHandler handler)
{
    FilePromptHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

FileChoice PromptImportFile(QWidget *parent, const QStringList &filters)
{
    return RunFilterPrompt(parent, { false, QString(), filters });
}

FileChoice PromptExportFile(
    QWidget *parent, const QStringList &filters, const QString &proposedName)
{
    return RunFilterPrompt(parent, { true, proposedName, filters });
}

FilterPromptHandler SetFilterPromptHandler(FilterPromptHandler handler)
{
    FilterPromptHandler previous = std::move(FilterHandler());
    FilterHandler() = std::move(handler);
    return previous;
}
