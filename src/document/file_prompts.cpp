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
