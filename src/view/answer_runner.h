// Looks for the picture of the answer sheet on a worker thread (see CWorkerRunner).
#pragma once

#include <exception>
#include <optional>

#include "exchange/exchange_puzzle.h"
#include "view/worker_runner.h"

// How the search ended: with the puzzle and its solution, with why there is none (the
// ExchangeError of the search, to be thrown again on the window's thread), or with neither
// when it was stopped.
struct AnswerFound
{
    std::optional<ExchangePuzzle> solved;
    std::exception_ptr failure;
};

class CAnswerRunner : public CWorkerRunner
{
    Q_OBJECT

public:
    explicit CAnswerRunner(QObject *parent = nullptr);

    // Starts the search on a copy of the puzzle; false when one runs or no thread could start.
    // A stopped search still sends Finished, with neither outcome.
    bool Start(const ExchangePuzzle &puzzle);

signals:
    void Finished(const AnswerFound &found);
};
