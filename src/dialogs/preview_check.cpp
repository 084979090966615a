#include "dialogs/preview_check.h"

#include <QThread>
#include <algorithm>

#include "dialogs/dialog_strings.h"
#include "platform/manual_reset_event.h"
#include "solver/check_engine.h"

namespace {

// A preview the check cannot settle in this time is left unjudged rather than keep a core busy.
constexpr double PREVIEW_CHECK_SECONDS = 10;

QString GradeText(CheckGrade grade)
{
    switch (grade) {
    case CheckGrade::Lines:
        return DialogText(STR_PREVIEW_LINES);
    case CheckGrade::Probing:
        return DialogText(STR_PREVIEW_PROBING);
    case CheckGrade::Guessing:
        return DialogText(STR_PREVIEW_GUESSING);
    }
    return {};
}

} // namespace

QString PreviewVerdictText(const PreviewVerdict &verdict)
{
    switch (verdict.verdict) {
    case CheckVerdict::Unique:
        return GradeText(verdict.grade);
    case CheckVerdict::Multiple:
        return DialogText(STR_PREVIEW_MULTIPLE).arg(verdict.undecided);
    case CheckVerdict::None:
        return DialogText(STR_PREVIEW_NONE);
    case CheckVerdict::Stopped:
    case CheckVerdict::TimedOut:
        break;
    }
    return DialogText(STR_PREVIEW_UNSETTLED);
}

PreviewVerdict CheckPreview(const Puzzle &picture, const ManualResetEvent *stop)
{
    Puzzle clues = picture;
    CheckOptions options;
    // The picture is known to solve its clues: the full check only looks for another.
    if (!TakeFinishedPicture(clues, options))
        std::fill(
            clues.cells.begin(), clues.cells.end(), static_cast<std::int16_t>(CELL_UNDECIDED));
    options.stop = stop;
    options.timeLimitSeconds = PREVIEW_CHECK_SECONDS;
    // Line solving and probing first: what they leave open is the undecided count.
    options.deepest = CheckGrade::Probing;
    const CheckResult logic = CheckPuzzle(clues, options);
    PreviewVerdict verdict { logic.verdict, logic.grade, 0 };
    if (logic.verdict != CheckVerdict::Stopped || logic.settled.empty())
        return verdict;
    verdict.undecided = std::count(logic.settled.begin(), logic.settled.end(), CELL_UNDECIDED);
    options.deepest = CheckGrade::Guessing;
    const CheckResult full = CheckPuzzle(clues, options);
    verdict.verdict = full.verdict;
    verdict.grade = full.grade;
    return verdict;
}

CPreviewCheck::CPreviewCheck(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<PreviewVerdict>("PreviewVerdict");
}

CPreviewCheck::~CPreviewCheck()
{
    Cancel();
    for (Job &job : m_jobs) {
        job.thread->wait();
        delete job.thread;
    }
}

void CPreviewCheck::Start(const Puzzle &picture)
{
    Cancel();
    const std::uint64_t run = ++m_run;
    auto stop = std::make_shared<ManualResetEvent>();
    QThread *thread = QThread::create([this, run, stop, copy = picture] {
        const PreviewVerdict verdict = CheckPreview(copy, stop.get());
        QMetaObject::invokeMethod(
            this,
            [this, run, verdict] {
                if (run == m_run)
                    emit Finished(verdict);
            },
            Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, this, [this, thread] {
        const auto it = std::find_if(m_jobs.begin(), m_jobs.end(),
            [thread](const Job &job) { return job.thread == thread; });
        if (it != m_jobs.end()) {
            m_jobs.erase(it);
            thread->deleteLater();
        }
    });
    m_jobs.push_back({ stop, thread });
    thread->start(QThread::LowPriority);
}

void CPreviewCheck::Cancel()
{
    ++m_run;
    for (Job &job : m_jobs)
        job.stop->Set();
}
