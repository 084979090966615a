// The user prompts as the real dialogs: a message box, file dialogs, an item list and the
// picture import dialog.
#pragma once

#include "ui/user_prompts.h"

// The picture import dialog lives above this layer; the application hands it in.
using PictureDialogRunner
    = bool (*)(QWidget *parent, const QImage &picture, ImageReadOptions &options);

class CQtUserPrompts final : public CUserPrompts
{
public:
    explicit CQtUserPrompts(PictureDialogRunner pictureDialog = nullptr)
        : m_pictureDialog(pictureDialog)
    {
    }

    int MessageBox(QWidget *parent, const QString &text, MessageBoxKind kind,
        MessageIcon icon = MessageIcon::Warning) override;
    QString FileName(QWidget *parent, bool bSave, const QString &proposedName) override;
    FileChoice FilterFile(QWidget *parent, const FilterPromptRequest &request) override;
    int PuzzleChoice(QWidget *parent, const QStringList &items) override;
    int ItemChoice(QWidget *parent, const QString &prompt, const QStringList &items) override;
    // Without a dialog the picture comes in with the options as they are.
    bool PictureOptions(QWidget *parent, const QImage &picture, ImageReadOptions &options) override;

private:
    PictureDialogRunner m_pictureDialog;
};
