// The user prompts in tests: every question is answered from what the test set up and
// recorded, with no dialog shown. The test hands one to the object under test.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "exchange/imaging_api.h"
#include "ui/user_prompts.h"

class PromptRecorder final : public CUserPrompts
{
public:
    // Each message box gets the next answer; when they run out, IDOK.
    explicit PromptRecorder(QList<int> boxAnswers = {})
        : answers(std::move(boxAnswers))
    {
    }

    int MessageBox(QWidget *, const QString &text, MessageBoxKind kind,
        MessageIcon icon = MessageIcon::Warning) override
    {
        texts.append(text);
        kinds.append(kind);
        icons.append(icon);
        if (whenShown)
            whenShown();
        return answers.isEmpty() ? IDOK : answers.takeFirst();
    }
    QString FileName(QWidget *, bool bSave, const QString &proposedName) override
    {
        saves.append(bSave);
        proposals.append(proposedName);
        return fileAnswer;
    }
    FileChoice FilterFile(QWidget *, const FilterPromptRequest &request) override
    {
        requests.append(request);
        return { filterPath, request.filters.value(filterIndex) };
    }
    int PuzzleChoice(QWidget *, const QStringList &items) override
    {
        lists.append(items);
        return choiceAnswer;
    }
    int ItemChoice(QWidget *, const QString &prompt, const QStringList &items) override
    {
        itemPrompts.append(prompt);
        itemLists.append(items);
        return itemAnswer;
    }
    bool PictureOptions(QWidget *, const QImage &, ImageReadOptions &options) override
    {
        pictureOptions.append(options);
        if (!pictureAnswer)
            return true;
        return pictureAnswer(options);
    }

    // --- message boxes: the texts and kinds shown, the answers still to give
    QStringList texts;
    QList<MessageBoxKind> kinds;
    QList<MessageIcon> icons;
    QList<int> answers;
    std::function<void()> whenShown; // runs while each box is up
    // --- open and save dialogs: answered with fileAnswer (empty: cancelled)
    QString fileAnswer;
    QList<bool> saves;
    QStringList proposals;
    // --- import and export dialogs: answered with filterPath and the filter at filterIndex of
    // the list offered
    QString filterPath;
    int filterIndex = 0;
    QList<FilterPromptRequest> requests;
    // --- the choice of a puzzle within a set: answered with choiceAnswer (-1: cancelled)
    int choiceAnswer = -1;
    QList<QStringList> lists;
    // --- any other choice from a list: answered with itemAnswer (-1: cancelled)
    int itemAnswer = -1;
    QStringList itemPrompts;
    QList<QStringList> itemLists;
    // --- the picture import dialog: the options it was opened with; pictureAnswer may change
    // them and returns false to cancel (unset: OK with the options offered)
    QList<ImageReadOptions> pictureOptions;
    std::function<bool(ImageReadOptions &)> pictureAnswer;
};
