// Test helpers for the document, frame and application: answered prompts and puzzle files in
// a temporary folder.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "model/puzzle_file.h"
#include "prompt_recorder.h"
#include "ui/app_settings.h"

// The start of each test of the program as a whole: no stored settings, and a fresh temporary
// folder in `dir`.
inline void StartWithCleanSettings(std::unique_ptr<QTemporaryDir> &dir)
{
    OpenAppSettings()->clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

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
