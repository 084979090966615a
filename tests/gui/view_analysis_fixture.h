// A window (document, frame, view) for the analysis tests, with puzzles and their pictures.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/main_frame.h"
#include "document/kelmora_doc.h"
#include "prompt_recorder.h"
#include "ui/command_ids.h"
#include "ui/command_table.h"
#include "view/kelmora_view.h"
#include "view/view_notify_target.h"

// The document, the main frame and the view on it, wired as the program wires them, so the
// commands, their enabling and the status pane are the real ones. The document asks through
// `prompts`.
struct AnalysisWindow
{
    PromptRecorder prompts;
    CKelmoraDoc doc { prompts };
    std::unique_ptr<CMainFrame> frame;
    CKelmoraView *view = nullptr;
    // Texts pane 0 showed, one entry per change, collected after every update pass.
    QStringList paneTexts;

    explicit AnalysisWindow(bool bFirstStart = false)
    {
        doc.SetFirstStart(bFirstStart);
        frame = std::make_unique<CMainFrame>(&doc);
        view = new CKelmoraView(&doc, frame.get());
        frame->SetView(view);
        QObject::connect(
            &frame->CommandTable(), &CCommandTable::UpdatePassDone, [this] { NotePaneText(); });
        frame->resize(640, 480);
        frame->show();
    }
    ~AnalysisWindow()
    {
        // The view ends its worker while the document is still there.
        frame.reset();
    }

    // Opens a file of the test puzzles as the document (the path takes it out of the
    // start-up state).
    bool Open(const char *name)
    {
        return doc.OpenDocumentFile(
            QStringLiteral(KELMORA_PUZZLES_DIR "/") + QString::fromUtf8(name));
    }
    // Puts a puzzle built in the test into the document and starts the view afresh.
    void Load(const Puzzle &p)
    {
        doc.SetPuzzle(p);
        view->OnInitialUpdate();
    }

    bool Run(int nID) { return frame->CommandTable().Execute(nID); }
    QAction *Action(int nID) { return frame->CommandTable().Action(nID); }
    bool ProgressPaneShown() const { return frame->StatusPaneId(0) == ID_INDICATOR_PROGRESS; }
    // An analysis was started and has come to rest: no worker, no phase pending.
    bool AnalysisOver() const
    {
        return view->ShownPhase() >= 0 && !view->IsSolving() && !ProgressPaneShown();
    }

    void NotePaneText()
    {
        const QString text = frame->StatusPaneText(0);
        if (paneTexts.isEmpty() || paneTexts.constLast() != text)
            paneTexts.append(text);
    }
};

// Runs the event loop until the condition holds or the time is up; true when it holds. A real
// loop answers the worker's notifications as soon as they come, where a loop of short waits
// would leave each of them lying for a while.
inline bool SpinUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// Waits until the view's worker thread is gone, then delivers what is queued. Nothing can be
// queued after that, so whatever the worker left behind has now arrived.
inline bool WorkerSettled(const CKelmoraView *view, int timeoutMs)
{
    if (!SpinUntil([view] { return !view->HasWorker(); }, timeoutMs))
        return false;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return true;
}

// The cells of a shared puzzle's known picture, row by row ('.' blank, '0'-'9' and 'a'-'z'
// colour indexes).
inline std::vector<std::int16_t> SolutionCells(const char *name)
{
    QFile file(QStringLiteral(KELMORA_PUZZLES_DIR "/") + QString::fromUtf8(name)
        + QStringLiteral(".solution.txt"));
    std::vector<std::int16_t> cells;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return cells;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        for (const char c : line) {
            int code = CELL_BLANK;
            if (c >= '0' && c <= '9')
                code = c - '0';
            else if (c >= 'a' && c <= 'z')
                code = 10 + (c - 'a');
            cells.push_back(static_cast<std::int16_t>(code));
        }
    }
    return cells;
}

inline int CountDecided(const Puzzle &p)
{
    int n = 0;
    for (std::size_t i = 0; i < p.cells.size(); ++i)
        n += LoadCellCode(p.cells[i]) != CELL_UNDECIDED ? 1 : 0;
    return n;
}

inline std::vector<std::int16_t> CellsOf(const Puzzle &p)
{
    std::vector<std::int16_t> cells;
    for (const std::int16_t &c : p.cells)
        cells.push_back(LoadCellCode(c));
    return cells;
}

// Every decided cell agrees with the picture.
inline bool AgreesWith(const Puzzle &p, const std::vector<std::int16_t> &picture)
{
    if (picture.size() != p.cells.size())
        return false;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const int c = LoadCellCode(p.cells[i]);
        if (c != CELL_UNDECIDED && c != picture[i])
            return false;
    }
    return true;
}

// Runs an action in the middle of a phase: once the worker has delivered `count` notifications
// to the view while the view's request says `phase`, the action is queued. It then runs before
// the worker's next notification is handled, so the worker is still inside that phase, either
// working on a line or waiting in its next notification.
class MidPhaseTrigger : public QObject
{
public:
    MidPhaseTrigger(CKelmoraView *pView, int phase, int count, std::function<void()> action)
        : m_pView(pView)
        , m_nPhase(phase)
        , m_nCount(count)
        , m_action(std::move(action))
    {
        // One notification per pass of the event loop, so each one is counted and the action
        // comes between two of them.
        pView->SetNotifyAnswerSlice(std::chrono::milliseconds(0));
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~MidPhaseTrigger() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool fired = false;

protected:
    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        if (!fired && pEvent->type() == QEvent::MetaCall && pObject->inherits("CViewNotifyTarget")
            && m_pView->ShownPhase() == m_nPhase && m_pView->IsSolving() && ++m_nSeen == m_nCount) {
            fired = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), m_action, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const CKelmoraView *m_pView;
    int m_nPhase;
    int m_nCount;
    int m_nSeen = 0;
    std::function<void()> m_action;
};
