// The uniqueness check of the picture dialog's preview, on a worker thread: each new preview
// stops the check of the one before, whose answer is then dropped.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <list>
#include <memory>

#include "model/puzzle.h"
#include "solver/check_result.h"

class ManualResetEvent;
class QThread;

// What the check says of a preview's clues.
struct PreviewVerdict
{
    CheckVerdict verdict = CheckVerdict::Stopped;
    CheckGrade grade = CheckGrade::Lines;
    // The cells that line solving and probing leave undecided; 0 when they decide all.
    long long undecided = 0;
};

// The verdict as the dialog shows it: "一意・列と行の解析だけ" and the like.
QString PreviewVerdictText(const PreviewVerdict &verdict);
// Checks the clues of a finished picture, its cells ignored; `stop` ends it early.
PreviewVerdict CheckPreview(const Puzzle &picture, const ManualResetEvent *stop);

class CPreviewCheck : public QObject
{
    Q_OBJECT

public:
    explicit CPreviewCheck(QObject *parent = nullptr);
    // Stops every check and waits for its worker.
    ~CPreviewCheck() override;

    // Checks a copy of the picture's clues; a check running is stopped and its answer dropped.
    void Start(const Puzzle &picture);
    // Stops the running check; no answer comes.
    void Cancel();

signals:
    void Finished(const PreviewVerdict &verdict);

private:
    struct Job
    {
        std::shared_ptr<ManualResetEvent> stop;
        QThread *thread = nullptr;
    };

    std::list<Job> m_jobs; // the running one last; stopped ones until their workers end
    std::uint64_t m_run = 0; // the job whose answer is awaited
};
