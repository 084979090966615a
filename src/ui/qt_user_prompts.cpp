#include "ui/qt_user_prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <optional>
#include <string>
#include <vector>

#include "exchange/file_format.h"

namespace {

int ResultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Ok:
        return IDOK;
    default:
        return IDCANCEL;
    }
}

// Sets the dialog up to open an existing file, or to save under proposedName.
void SetFileMode(QFileDialog &dialog, bool bSave, const QString &proposedName)
{
    if (bSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(proposedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
}

} // namespace

int CQtUserPrompts::MessageBox(
    QWidget *parent, const QString &text, MessageBoxKind kind, MessageIcon icon)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    switch (kind) {
    case MessageBoxKind::Ok:
        break;
    case MessageBoxKind::YesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        defaultButton = QMessageBox::Yes;
        break;
    case MessageBoxKind::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        defaultButton = QMessageBox::Yes;
        break;
    case MessageBoxKind::OkCancel:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    }
    const QMessageBox::Icon shown
        = icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning;
    QMessageBox box(shown, QStringLiteral("Kelmora"), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (kind == MessageBoxKind::YesNo)
        box.setEscapeButton(QMessageBox::No);
    const int answer = box.exec();
    return ResultOf(static_cast<QMessageBox::StandardButton>(answer));
}

namespace {

// Every format the program reads: all of them together first, then its own, then the others.
QStringList OpenFilters(const QString &ownFiles)
{
    const std::vector<std::string> formats = ImportFilters();
    QStringList filters;
    for (const std::string &filter : formats) {
        const std::optional<FileFormat> format = FormatFromFilter(filter);
        if (format && *format != FileFormat::Kmr)
            filters.append(QString::fromStdString(filter));
    }
    const QString all = QString::fromStdString(formats.front());
    filters.prepend(ownFiles);
    filters.prepend(QCoreApplication::translate("FilePrompts", "開けるすべての形式")
        + all.mid(all.indexOf(QLatin1Char('(')) - 1));
    return filters;
}

} // namespace

QString CQtUserPrompts::FileName(QWidget *parent, bool bSave, const QString &proposedName)
{
    QFileDialog dialog(parent);
    const QString ownFiles = QCoreApplication::translate("FilePrompts", "Kelmor ﾌｧｲﾙ (*.kmr)");
    if (bSave)
        dialog.setNameFilter(ownFiles);
    else
        dialog.setNameFilters(OpenFilters(ownFiles));
    SetFileMode(dialog, bSave, proposedName);
    if (bSave)
        dialog.setDefaultSuffix(QStringLiteral("kmr"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

FileChoice CQtUserPrompts::FilterFile(QWidget *parent, const FilterPromptRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setNameFilters(request.filters);
    SetFileMode(dialog, request.bSave, request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return { dialog.selectedFiles().constFirst(), dialog.selectedNameFilter() };
}

int CQtUserPrompts::PuzzleChoice(QWidget *parent, const QStringList &items)
{
    return ItemChoice(parent,
        QCoreApplication::translate("PuzzleChoice", "インポートするパズルを選んでください。"),
        items);
}

int CQtUserPrompts::ItemChoice(QWidget *parent, const QString &prompt, const QStringList &items)
{
    bool bOk = false;
    const QString chosen
        = QInputDialog::getItem(parent, QStringLiteral("Kelmora"), prompt, items, 0, false, &bOk);
    return bOk ? static_cast<int>(items.indexOf(chosen)) : -1;
}

bool CQtUserPrompts::PictureOptions(
    QWidget *parent, const QImage &picture, ImageReadOptions &options)
{
    return !m_pictureDialog || m_pictureDialog(parent, picture, options);
}
