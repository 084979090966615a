// The questions the program puts to the user: its message box, the file dialogs and the choice
// of a puzzle within a set. The application hands one implementation down to the document; the
// view and the dialogs it opens reach it from there.
#pragma once

#include <QString>
#include <QStringList>

class QImage;
class QWidget;
struct ImageReadOptions;

enum class MessageBoxKind {
    Ok, // one OK button
    YesNo, // Yes / No
    YesNoCancel, // Yes / No / Cancel (the save prompt)
    OkCancel, // OK / Cancel (the colour deletion questions)
};

// The icon of a message box: the warning icon for errors, refusals and questions, the
// information icon for the result of something the user asked for.
enum class MessageIcon { Warning, Information };

// Button results, numbered like the classic dialog results so callers can compare them.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The answer of the import and export dialogs.
struct FileChoice
{
    QString path; // empty when the user cancels
    QString filter; // the filter selected with it
};

// The import (bSave false) or export dialog: one filter per format.
struct FilterPromptRequest
{
    bool bSave = false;
    QString proposedName;
    QStringList filters;
};

class CUserPrompts
{
public:
    CUserPrompts() = default;
    virtual ~CUserPrompts() = default;
    CUserPrompts(const CUserPrompts &) = delete;
    CUserPrompts &operator=(const CUserPrompts &) = delete;

    // The message box (caption "Kelmora"): shows the text modally and returns the button
    // pressed (IDOK, IDCANCEL, IDYES or IDNO).
    virtual int MessageBox(QWidget *parent, const QString &text, MessageBoxKind kind,
        MessageIcon icon = MessageIcon::Warning)
        = 0;
    // The open dialog (bSave false), for ".kmr" files and every other format the program
    // reads, or the save dialog for ".kmr" files, which proposes proposedName. Returns the chosen
    // path, or an empty string when the user cancels.
    virtual QString FileName(QWidget *parent, bool bSave, const QString &proposedName) = 0;
    // The import or export dialog. Adds no extension: the format the filter or the name
    // stands for decides it.
    virtual FileChoice FilterFile(QWidget *parent, const FilterPromptRequest &request) = 0;
    // Shows the puzzles of a set ("1: title", ...) in a list; returns the 0-based index
    // chosen, or -1 when the user cancels.
    virtual int PuzzleChoice(QWidget *parent, const QStringList &items) = 0;
    // Shows the items in a list under the prompt; returns the 0-based index chosen, or -1
    // when the user cancels.
    virtual int ItemChoice(QWidget *parent, const QString &prompt, const QStringList &items) = 0;
    // The picture import dialog: the picture beside the puzzle it becomes while the user sets
    // the size, colours and background, starting from `options`. Returns false when the user
    // cancels, leaving `options` as they were. Without a dialog the picture comes in with the
    // options as they are.
    virtual bool PictureOptions(QWidget *parent, const QImage &picture, ImageReadOptions &options)
    {
        (void)parent, (void)picture, (void)options;
        return true;
    }
};
