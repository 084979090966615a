#include "cli/check_batch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

#include "cli/check_report.h"
#include "cli/commands.h"
#include "cli/imaging_helper.h"
#include "exchange/exchange_error.h"
#include "exchange/puzzle_exchange.h"
#include "solver/check_engine.h"

namespace {

struct Report
{
    std::string line;
    bool unreadable = false;
    bool timedOut = false;
};

class Batch
{
public:
    Batch(const std::vector<std::string> &files, const CheckOptions &options, bool finishedPictures)
        : m_files(files)
        , m_options(options)
        , m_finishedPictures(finishedPictures)
        , m_reports(files.size())
    {
    }

    // Takes files in turn until none is left.
    void Work()
    {
        CheckEngine engine;
        for (std::size_t k = m_next++; k < m_files.size(); k = m_next++) {
            Report report = CheckOne(engine, m_files[k]);
            const std::lock_guard lock(m_mutex);
            m_reports[k] = std::move(report);
            m_ready.notify_one();
        }
    }

    // Waits for each report in input order and prints it; returns the exit code.
    int Print()
    {
        bool unreadable = false;
        bool timedOut = false;
        bool written = true;
        for (std::size_t k = 0; k < m_files.size(); ++k) {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [&] { return m_reports[k].has_value(); });
            const Report report = std::move(*m_reports[k]);
            lock.unlock();
            unreadable = unreadable || report.unreadable;
            timedOut = timedOut || report.timedOut;
            std::fwrite(report.line.data(), 1, report.line.size(), stdout);
            written = std::fflush(stdout) == 0 && written;
        }
        if (unreadable || !written)
            return EXIT_CLI_FAILURE;
        return timedOut ? EXIT_CHECK_TIMEOUT : EXIT_CLI_OK;
    }

private:
    Report CheckOne(CheckEngine &engine, const std::string &file)
    {
        Report report;
        ExchangePuzzle read;
        try {
            // Readers run side by side: a picture goes to a helper process of its own.
            read = ImportPuzzle(file, PuzzleReadOptions {}, ImagingHelper);
        } catch (const std::exception &e) {
            report.unreadable = true;
            report.line
                = "{\"file\": " + JsonString(file) + ", \"error\": " + JsonString(e.what()) + "}\n";
            return report;
        }
        Puzzle puzzle = read.puzzle;
        CheckOptions options = m_options;
        if (m_finishedPictures)
            TakeFinishedPicture(puzzle, options);
        const CheckResult result = engine.Run(puzzle, options);
        report.timedOut = result.verdict == CheckVerdict::TimedOut;
        report.line = FormatCheckJson(result, read.puzzle, &file);
        return report;
    }

    const std::vector<std::string> &m_files;
    const CheckOptions &m_options;
    const bool m_finishedPictures;
    std::atomic<std::size_t> m_next { 0 };
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<std::optional<Report>> m_reports;
};

} // namespace

int CheckFiles(const std::vector<std::string> &files, const CheckOptions &options, int jobs,
    bool finishedPictures)
{
    Batch batch(files, options, finishedPictures);
    std::vector<std::thread> threads;
    const std::size_t count = std::min(files.size(), static_cast<std::size_t>(std::max(jobs, 1)));
    for (std::size_t k = 0; k < count; ++k)
        threads.emplace_back([&batch] { batch.Work(); });
    const int exitCode = batch.Print();
    for (std::thread &thread : threads)
        thread.join();
    return exitCode;
}
