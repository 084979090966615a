// Window timings on the offscreen platform: a full repaint and a one-line repaint of a 100 x 100
// puzzle with long clues, and a live solve of the 60 x 50 puzzle in the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <random>

#include "app/main_frame.h"
#include "document/kelmora_doc.h"
#include "solver/derive_clues.h"
#include "ui/command_ids.h"
#include "ui/command_table.h"
#include "ui/user_prompts.h"
#include "view/kelmora_view.h"

namespace {

// A random two-colour 100 x 100 picture with its own clues: about 30 clues a line.
Puzzle RandomPicturePuzzle()
{
    Puzzle p;
    p.width = 100;
    p.height = 100;
    p.colors = { MakeColorRef(0, 0, 0), MakeColorRef(255, 0, 0) };
    std::mt19937 random(14);
    std::uniform_int_distribution<int> pick(-1, 1);
    p.cells.resize(100 * 100);
    for (std::int16_t &cell : p.cells)
        cell = static_cast<std::int16_t>(pick(random));
    p.lines.resize(200);
    DeriveClues(p);
    return p;
}

// Answers the message boxes through `answer` (OK while it is empty) and cancels every other
// question.
class AnsweringPrompts final : public CUserPrompts
{
public:
    std::function<int(MessageBoxKind)> answer;

    int MessageBox(QWidget *, const QString &, MessageBoxKind kind, MessageIcon) override
    {
        return answer ? answer(kind) : IDOK;
    }
    QString FileName(QWidget *, bool, const QString &) override { return {}; }
    FileChoice FilterFile(QWidget *, const FilterPromptRequest &) override { return {}; }
    int PuzzleChoice(QWidget *, const QStringList &) override { return -1; }
    int ItemChoice(QWidget *, const QString &, const QStringList &) override { return -1; }
};

// A window as the program builds it, on a given puzzle, at a given cell size and size.
struct Window
{
    AnsweringPrompts prompts;
    CKelmoraDoc doc { prompts };
    std::unique_ptr<CMainFrame> frame;
    CKelmoraView *view = nullptr;

    explicit Window(QSize size)
    {
        doc.SetFirstStart(false);
        frame = std::make_unique<CMainFrame>(&doc);
        view = new CKelmoraView(&doc, frame.get());
        frame->SetView(view);
        frame->resize(size);
        frame->show();
    }
    ~Window() { frame.reset(); }

    void Load(const Puzzle &p, int cellSize)
    {
        doc.SetPuzzle(p);
        view->OnInitialUpdate();
        while (view->CellSize().cx < cellSize && view->CanZoomIn())
            view->OnZoomIn();
        while (view->CellSize().cx > cellSize && view->CanZoomOut())
            view->OnZoomOut();
        QCoreApplication::processEvents();
    }
};

void FullRepaint(benchmark::State &state, int cellSize, QSize windowSize)
{
    Window w(windowSize);
    w.Load(RandomPicturePuzzle(), cellSize);
    QWidget *viewport = w.view->viewport();
    for (auto _ : state)
        viewport->repaint();
    state.counters["width"] = viewport->width();
    state.counters["height"] = viewport->height();
}

// A column notification as a live solve gives it: the column's cells in the grid, at the
// largest zoom, painted at once.
void OneLineRepaint(benchmark::State &state)
{
    Window w(QSize(1600, 1000));
    w.Load(RandomPicturePuzzle(), 32);
    const Extent clue = w.view->ClueAreaExtent();
    w.view->ScrollToPosition(
        w.view->CellsToPixels({ clue.cx, clue.cy, clue.cx + 1, clue.cy + 1 }).topLeft());
    QCoreApplication::processEvents();
    const QPoint scroll = w.view->ScrollPosition();
    const QRect line = w.view->CellsToPixels({ clue.cx + 5, clue.cy, clue.cx + 6, clue.cy + 100 })
                           .translated(-scroll)
                           .intersected(w.view->viewport()->rect());
    for (auto _ : state)
        w.view->viewport()->repaint(line);
    state.counters["height"] = line.height();
}

// The test puzzle light.kmr solved in the window, every question answered yes: the whole chain,
// and the search from the answer that starts it to the final message.
void LiveSolve(benchmark::State &state)
{
    Window w(QSize(1024, 768));
    for (auto _ : state) {
        w.doc.OpenDocumentFile(QStringLiteral(KELMORA_PUZZLES_DIR "/light.kmr"));
        w.view->OnInitialUpdate();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        qint64 lastAnswer = 0;
        qint64 finalMessage = -1;
        bool over = false;
        w.prompts.answer = [&](MessageBoxKind kind) {
            if (kind == MessageBoxKind::YesNo) {
                lastAnswer = clock.nsecsElapsed();
                return IDYES;
            }
            finalMessage = clock.nsecsElapsed();
            over = true;
            return IDOK;
        };
        clock.start();
        w.frame->CommandTable().Execute(ID_ANALYSIS_START);
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (over && !w.view->IsSolving())
                loop.quit();
        });
        poll.start(1);
        loop.exec();
        w.prompts.answer = nullptr;
        state.SetIterationTime(static_cast<double>(finalMessage) / 1e9);
        state.counters["search_ms"] = static_cast<double>(finalMessage - lastAnswer) / 1e6;
    }
}

} // namespace

BENCHMARK_CAPTURE(FullRepaint, zoom32_1600x1000, 32, QSize(1600, 1000))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullRepaint, zoom8_whole_picture, 8, QSize(1400, 1400))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OneLineRepaint)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // bench/live_solve.sh asks for as many solves as it wants timed.
    const int solves = qEnvironmentVariableIntValue("KELMORA_LIVE_SOLVES");
    benchmark::RegisterBenchmark("LiveSolve", LiveSolve)
        ->UseManualTime()
        ->Iterations(solves > 0 ? solves : 3)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
