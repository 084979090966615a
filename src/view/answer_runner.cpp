#include "view/answer_runner.h"

#include "exchange/answer_sheet.h"

CAnswerRunner::CAnswerRunner(QObject *parent)
    : CWorkerRunner(parent)
{
}

bool CAnswerRunner::Start(const ExchangePuzzle &puzzle)
{
    return Launch(
        [copy = puzzle, stop = StopEvent()] {
            AnswerFound found;
            // Whatever the search throws goes to the window's thread, as it did when the
            // window searched itself.
            try {
                found.solved = WithSolution(copy, stop);
            } catch (...) {
                found.failure = std::current_exception();
            }
            return found;
        },
        [this](const AnswerFound &found) { emit Finished(found); });
}
