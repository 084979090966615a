// Runs a uniqueness check on a worker thread (see CWorkerRunner).
#pragma once

#include "model/puzzle.h"
#include "solver/check_result.h"
#include "view/worker_runner.h"

class CCheckRunner : public CWorkerRunner
{
    Q_OBJECT

public:
    explicit CCheckRunner(QObject *parent = nullptr);
    ~CCheckRunner() override;

    // Starts a check of a copy of the puzzle, a grid decided to the last cell judged by its
    // clues (TakeFinishedPicture); false when one runs or no thread could start. A stopped
    // check still sends Finished, with a stopped verdict.
    bool Start(const Puzzle &puzzle);
    // The counts so far of the running check.
    CheckCounts Progress() const;

signals:
    void Finished(const CheckResult &result);

private:
    CheckProgress m_progress;
};
