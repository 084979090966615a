#include "solver/analysis_chain.h"

ChainStep NextChainStep(SolverResult result, int phase)
{
    switch (result) {
    case SOLVE_ALREADY_COMPLETE:
        return { CHAIN_MSG_ALREADY_COMPLETE, false, -1 };
    case SOLVE_COMPLETED:
        return { CHAIN_MSG_COMPLETED, false, -1 };
    case SOLVE_NO_PROGRESS:
    case SOLVE_PROGRESS:
        // The cheap phases follow each other silently; the search is only run when asked.
        if (phase >= 0 && phase <= 2)
            return { nullptr, false, phase + 1 };
        if (phase == 3)
            return { CHAIN_MSG_ASK_PHASE4, true, 4 };
        if (phase >= 4)
            return { result == SOLVE_NO_PROGRESS ? CHAIN_MSG_NO_FOOTHOLD : CHAIN_MSG_NOTHING_MORE,
                false, -1 };
        return {};
    case SOLVE_STOPPED:
        return { CHAIN_MSG_STOPPED, false, -1 };
    case SOLVE_CONTRADICTION:
        return { CHAIN_MSG_CONTRADICTION, false, -1 };
    default:
        return { CHAIN_MSG_UNKNOWN, false, -1 };
    }
}
