// The user prompts as the real dialogs: a message box, file dialogs and an item list.
#pragma once

#include "ui/user_prompts.h"

class CQtUserPrompts final : public CUserPrompts
{
public:
    int MessageBox(QWidget *parent, const QString &text, MessageBoxKind kind) override;
    QString FileName(QWidget *parent, bool bSave, const QString &proposedName) override;
    FileChoice FilterFile(QWidget *parent, const FilterPromptRequest &request) override;
    int PuzzleChoice(QWidget *parent, const QStringList &items) override;
    int ItemChoice(QWidget *parent, const QString &prompt, const QStringList &items) override;
};
