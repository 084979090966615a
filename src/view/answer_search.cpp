#include "view/answer_search.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <utility>

#include "exchange/answer_sheet.h"
#include "view/answer_runner.h"

namespace {

// How long a search runs before its dialog shows: a quick one shows none.
constexpr int ANSWER_DIALOG_DELAY_MS = 500;

constexpr const char *ANSWER_SEARCHING = QT_TRANSLATE_NOOP("AnswerSearch", "解答を探索中…");

// The busy cursor for a scope: while the dialog is not shown.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

std::optional<ExchangePuzzle> SearchAnswer(QWidget *parent, const ExchangePuzzle &puzzle)
{
    CAnswerRunner runner;
    QProgressDialog dialog(parent); // Qt's own cancel button
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setLabelText(QCoreApplication::translate("AnswerSearch", ANSWER_SEARCHING));
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setRange(0, 0); // no steps to count: a busy indicator

    QEventLoop loop;
    std::optional<AnswerFound> found;
    QObject::connect(&runner, &CAnswerRunner::Finished, &loop, [&](const AnswerFound &result) {
        found = result;
        loop.quit();
    });
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    if (!runner.Start(puzzle))
        return WithSolution(puzzle); // no thread to spare: search here, as a last resort
    // A quick search ends before the dialog would show, and shows none.
    {
        BusyCursor cursor;
        QTimer::singleShot(ANSWER_DIALOG_DELAY_MS, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!found) {
        dialog.show(); // modal from here on: it takes the input
        loop.exec();
    }
    if (!found) {
        runner.Cancel();
        return std::nullopt;
    }
    if (found->failure)
        std::rethrow_exception(found->failure);
    return std::move(found->solved);
}
