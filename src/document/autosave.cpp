#include "document/autosave.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "document/kelmora_doc.h"
#include "model/puzzle_file.h"
#include "platform/atomic_file.h"
#include "ui/app_settings.h"

namespace {

// A session's files: the puzzle, the path it was saved under, and the owner's lock.
const QString kPuzzleSuffix = QStringLiteral(".kmr");
const QString kPathSuffix = QStringLiteral(".path");
const QString kLockSuffix = QStringLiteral(".lock");

QString BaseOf(const QString &puzzleFile)
{
    return puzzleFile.chopped(kPuzzleSuffix.size());
}

bool WriteBytes(const QString &path, const void *data, std::size_t size, std::string &error)
{
    return WriteFileAtomically(QFile::encodeName(path).toStdString(), data, size, error);
}

// A lock whose owner is known only by its process: a lock that outlives the process is
// stale at once, and one whose owner runs never goes stale, however long it is held.
std::unique_ptr<QLockFile> MakeLock(const QString &base)
{
    auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

AutosaveTiming StoredAutosaveTiming()
{
    AutosaveTiming timing;
    const std::unique_ptr<QSettings> settings = OpenAppSettings();
    timing.interval = std::chrono::milliseconds(
        settings->value(QStringLiteral("Autosave/IntervalMs"), qint64(timing.interval.count()))
            .toLongLong());
    timing.quiet = std::chrono::milliseconds(
        settings->value(QStringLiteral("Autosave/QuietMs"), qint64(timing.quiet.count()))
            .toLongLong());
    return timing;
}

CAutosave::CAutosave(
    CKelmoraDoc &doc, const QString &folder, AutosaveTiming timing, QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_folder(folder)
    , m_base(QDir(folder).filePath(
          QStringLiteral("%1-%2")
              .arg(QCoreApplication::applicationPid())
              .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))))
    , m_lock(m_base + kLockSuffix)
    , m_timing(timing)
{
    QDir().mkpath(folder);
    m_lock.setStaleLockTime(0);
    m_lock.tryLock(0);

    m_intervalTimer.setInterval(std::max(timing.interval, std::chrono::milliseconds(1)));
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(std::max(timing.quiet, std::chrono::milliseconds(0)));
    connect(&m_intervalTimer, &QTimer::timeout, this, &CAutosave::WriteNow);
    connect(&m_quietTimer, &QTimer::timeout, this, &CAutosave::WriteNow);
    connect(&doc, &CDocumentBase::ContentsChanged, this, &CAutosave::OnContentsChanged);
    connect(&doc, &CDocumentBase::DocumentReplaced, this, &CAutosave::OnContentsChanged);
    // A save under another name changes what the copy gives back.
    connect(&doc, &CDocumentBase::TitleChanged, this, &CAutosave::OnContentsChanged);
    connect(&doc, &CDocumentBase::ModifiedChanged, this, &CAutosave::OnModifiedChanged);
}

CAutosave::~CAutosave()
{
    Discard();
    for (auto &[orphan, lock] : m_orphanLocks)
        lock->unlock();
}

QString CAutosave::DefaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery"));
}

QString CAutosave::FilePath() const
{
    return m_base + kPuzzleSuffix;
}

void CAutosave::OnContentsChanged()
{
    if (m_timing.interval.count() <= 0 || !m_doc.IsModified())
        return;
    m_bDirty = true;
    // Each edit pushes the quiet write back; the interval writes during long runs of edits.
    m_quietTimer.start();
    if (!m_intervalTimer.isActive())
        m_intervalTimer.start();
}

void CAutosave::OnModifiedChanged(bool bModified)
{
    if (bModified) {
        OnContentsChanged();
        return;
    }
    // Saved, or taken back to the saved state: nothing to recover.
    m_intervalTimer.stop();
    m_quietTimer.stop();
    m_bDirty = false;
    Discard();
}

bool CAutosave::WriteNow()
{
    if (!m_bDirty || !m_doc.IsModified())
        return false;
    // The analysis writes the cells from its worker: the copy waits until the run is over.
    if (m_doc.IsAnalysisStepOpen()) {
        m_quietTimer.start();
        return false;
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = StorePuzzle(m_doc.GetPuzzle());
    } catch (const std::exception &) {
        return false;
    }
    // The path first: a copy is never found without the name it belongs to.
    const QByteArray path = m_doc.GetPathName().toUtf8();
    std::string error;
    if (!WriteBytes(
            m_base + kPathSuffix, path.constData(), static_cast<std::size_t>(path.size()), error)
        || !WriteBytes(FilePath(), bytes.data(), bytes.size(), error)) {
        // Said once: the editing goes on, and the next change tries again.
        if (!m_bReportedFailure)
            qWarning("kelmora: the recovery copy could not be written: %s", error.c_str());
        m_bReportedFailure = true;
        return false;
    }
    m_bDirty = false;
    m_bReportedFailure = false;
    // The orphan this session was restored from is held here now.
    for (auto it = m_orphanLocks.begin(); it != m_orphanLocks.end();) {
        QFile::remove(it->first);
        QFile::remove(BaseOf(it->first) + kPathSuffix);
        it->second->unlock();
        it = m_orphanLocks.erase(it);
    }
    emit Written();
    return true;
}

void CAutosave::Discard()
{
    QFile::remove(FilePath());
    QFile::remove(m_base + kPathSuffix);
}

QStringList CAutosave::TakeOrphans()
{
    QDir folder(m_folder);
    const QFileInfoList files
        = folder.entryInfoList({ QStringLiteral("*") + kPuzzleSuffix }, QDir::Files, QDir::Time);
    QStringList orphans;
    for (const QFileInfo &file : files) {
        const QString puzzleFile = file.absoluteFilePath();
        if (puzzleFile == FilePath() || m_orphanLocks.count(puzzleFile))
            continue;
        std::unique_ptr<QLockFile> lock = MakeLock(BaseOf(puzzleFile));
        // Its owner still runs, or another start is offering it right now.
        if (!lock->tryLock(0))
            continue;
        orphans.append(puzzleFile);
        m_orphanLocks.emplace(puzzleFile, std::move(lock));
    }
    return orphans;
}

QString CAutosave::OriginalPath(const QString &orphan)
{
    QFile file(BaseOf(orphan) + kPathSuffix);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool CAutosave::Restore(const QString &orphan)
{
    QFile file(orphan);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    Puzzle puzzle;
    try {
        if (LoadPuzzle(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                static_cast<std::size_t>(bytes.size()), puzzle)
            != LoadError::None)
            return false;
    } catch (const std::exception &) {
        return false;
    }
    m_doc.TakeUnsavedPuzzle(std::move(puzzle), OriginalPath(orphan));
    // Held at once in this session's own copy; the orphan goes with that write.
    m_bDirty = true;
    WriteNow();
    return true;
}

void CAutosave::DiscardOrphan(const QString &orphan)
{
    QFile::remove(orphan);
    QFile::remove(BaseOf(orphan) + kPathSuffix);
    const auto it = m_orphanLocks.find(orphan);
    if (it != m_orphanLocks.end()) {
        it->second->unlock();
        m_orphanLocks.erase(it);
    }
}
