// Ordering of search candidates by score, highest first.
#pragma once

#include <vector>

#include "solver/candidates.h"

// Comb sort of `codes` and `scores` together (same length) into descending score. Its exact
// steps decide the order of equal scores. Polls the stop event before every pass; returns
// false when it fired (the order is then partial).
bool CombSortByScore(std::vector<CandidateCode> &codes, std::vector<double> &scores,
    const ManualResetEvent *stopEvent);
