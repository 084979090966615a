// Keeps a copy of a modified document in a recovery file, so that a crash, a killed session or
// a power cut costs seconds of work, and offers it back at the next start.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>

class CKelmoraDoc;

// How often the copy is written: every `interval` while the document is modified, and once
// the user has paused for `quiet`. An interval of zero or less turns the copies off.
struct AutosaveTiming
{
    std::chrono::milliseconds interval { 120000 };
    std::chrono::milliseconds quiet { 5000 };
};

// The timing stored in the settings ("Autosave/IntervalMs", "Autosave/QuietMs"), or the
// defaults.
AutosaveTiming StoredAutosaveTiming();

// One session's recovery file. Each session has a name of its own (process id and a random
// number) and holds a lock beside it for as long as it runs, so two windows or two runs never
// write the same file, and a later start can tell a file whose owner still runs from one left
// by a session that did not end cleanly.
class CAutosave : public QObject
{
    Q_OBJECT

public:
    CAutosave(
        CKelmoraDoc &doc, const QString &folder, AutosaveTiming timing, QObject *parent = nullptr);
    // A clean end: the copy is no longer needed.
    ~CAutosave() override;

    // The folder of the recovery files under the user's application data.
    static QString DefaultFolder();
    // This session's copy of the puzzle (it exists only while there is something to recover).
    QString FilePath() const;

    // Writes the copy now when the document has changes it does not hold yet; false when
    // there was nothing to write, the analysis is writing the cells, or the write failed.
    bool WriteNow();
    // Removes this session's copy.
    void Discard();

    // The copies left by sessions that did not end cleanly, newest first. Each is locked for
    // this session from here on, so no other start offers it at the same time.
    QStringList TakeOrphans();
    // The path the orphan's puzzle was saved under, empty when it was untitled.
    static QString OriginalPath(const QString &orphan);
    // Makes the orphan the document, modified and under its original path; false (with
    // nothing changed) when it cannot be read. Its files go once this session holds a copy.
    bool Restore(const QString &orphan);
    // Removes an orphan and its lock.
    void DiscardOrphan(const QString &orphan);

signals:
    // A copy was written (tests wait for it).
    void Written();

private:
    void OnContentsChanged();
    void OnModifiedChanged(bool bModified);

    CKelmoraDoc &m_doc;
    QString m_folder;
    QString m_base; // the folder and this session's name, without an extension
    QLockFile m_lock;
    AutosaveTiming m_timing;
    QTimer m_intervalTimer;
    QTimer m_quietTimer;
    bool m_bDirty = false; // the document has changes the copy does not hold
    bool m_bReportedFailure = false;
    // The orphans this session has taken, by their recovery file.
    std::map<QString, std::unique_ptr<QLockFile>> m_orphanLocks;
};
