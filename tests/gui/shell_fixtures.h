// Test helpers for the document, frame and application: answered message boxes and file
// dialogs, and puzzle files in a temporary folder.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>

#include "document/file_prompts.h"
#include "document/puzzle_choice_prompt.h"
#include "model/puzzle_file.h"
#include "ui/message_box.h"

// Records every message box and answers from a queue (IDOK when it runs dry).
class MessageBoxRecorder
{
public:
    MessageBoxRecorder()
    {
        m_previous
            = SetMessageBoxHandler([this](QWidget *, const QString &text, MessageBoxKind kind) {
                  texts.append(text);
                  kinds.push_back(kind);
                  if (answers.empty())
                      return IDOK;
                  const int answer = answers.front();
                  answers.pop_front();
                  return answer;
              });
    }
    ~MessageBoxRecorder() { SetMessageBoxHandler(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    QStringList texts;
    std::deque<MessageBoxKind> kinds;
    std::deque<int> answers;

private:
    MessageBoxHandler m_previous;
};

// Answers open and save dialogs with a fixed name and records what was proposed.
class FilePromptRecorder
{
public:
    explicit FilePromptRecorder(QString answer)
        : m_answer(std::move(answer))
    {
        m_previous = SetFilePromptHandler([this](bool bSave, const QString &proposed) {
            saves.append(bSave);
            proposals.append(proposed);
            return m_answer;
        });
    }
    ~FilePromptRecorder() { SetFilePromptHandler(m_previous); }
    FilePromptRecorder(const FilePromptRecorder &) = delete;
    FilePromptRecorder &operator=(const FilePromptRecorder &) = delete;

    QList<bool> saves;
    QStringList proposals;

private:
    QString m_answer;
    FilePromptHandler m_previous;
};

// Answers the import and export dialogs with a path and the filter at an index of the list
// they offer, and records the lists.
class FilterPromptRecorder
{
public:
    FilterPromptRecorder(QString path, int filter)
        : m_path(std::move(path))
        , m_filter(filter)
    {
        m_previous = SetFilterPromptHandler([this](const FilterPromptRequest &request) {
            requests.append(request);
            return FileChoice { m_path, request.filters.value(m_filter) };
        });
    }
    ~FilterPromptRecorder() { SetFilterPromptHandler(m_previous); }
    FilterPromptRecorder(const FilterPromptRecorder &) = delete;
    FilterPromptRecorder &operator=(const FilterPromptRecorder &) = delete;

    QList<FilterPromptRequest> requests;

private:
    QString m_path;
    int m_filter;
    FilterPromptHandler m_previous;
};

// Answers the choice of a puzzle within a set and records the lists shown.
class ChoiceRecorder
{
public:
    explicit ChoiceRecorder(int answer)
    {
        m_previous = SetPuzzleChoiceHandler([this, answer](const QStringList &items) {
            lists.append(items);
            return answer;
        });
    }
    ~ChoiceRecorder() { SetPuzzleChoiceHandler(m_previous); }
    ChoiceRecorder(const ChoiceRecorder &) = delete;
    ChoiceRecorder &operator=(const ChoiceRecorder &) = delete;

    QList<QStringList> lists;

private:
    PuzzleChoiceHandler m_previous;
};

// Runs `inspect` on the modal window that opens next, then closes it.
template<typename Inspect> void OnNextModal(Inspect inspect)
{
    QTimer::singleShot(0, [inspect] {
        QWidget *pModal = QApplication::activeModalWidget();
        inspect(pModal);
        if (auto *pDialog = qobject_cast<QDialog *>(pModal))
            pDialog->reject();
    });
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The puzzle a file holds, read by the model alone.
inline Puzzle PuzzleOfFile(const QString &path, LoadError *pError = nullptr)
{
    const QByteArray bytes = ReadBytes(path);
    Puzzle puzzle;
    const LoadError error = LoadPuzzle(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()), puzzle);
    if (pError)
        *pError = error;
    return puzzle;
}

inline QString SharedPuzzle(const char *name)
{
    return QStringLiteral(KELMORA_PUZZLES_DIR "/") + QString::fromUtf8(name);
}

inline bool AllCellsUndecided(const Puzzle &p)
{
    for (std::int16_t c : p.cells) {
        if (c != CELL_UNDECIDED)
            return false;
    }
    return true;
}

inline bool NoClues(const Puzzle &p)
{
    for (const ClueLine &line : p.lines) {
        if (!line.empty())
            return false;
    }
    return true;
}

// The title a window shows: Qt's "[*]" mark turned into "*" while modified, and gone otherwise.
inline QString ShownTitle(QWidget *pWindow)
{
    pWindow->winId();
    return pWindow->windowHandle()->title();
}
