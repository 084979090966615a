#include "solver/search_order.h"

#include <cstdint>
#include <utility>

bool CombSortByScore(std::vector<CandidateCode> &codes, std::vector<double> &scores,
    const ManualResetEvent *stopEvent)
{
    const auto count = static_cast<std::int64_t>(codes.size());
    std::int64_t gap = count;
    bool swapped = false;
    do {
        if (StopRequested(stopEvent))
            return false;
        gap = gap * 10 / 13;
        if (gap == 0)
            gap = 1;
        else if (gap == 9 || gap == 10)
            gap = 11;
        swapped = false;
        for (std::int64_t i = 0; i < count - gap; ++i) {
            const auto a = static_cast<std::size_t>(i);
            const auto b = static_cast<std::size_t>(i + gap);
            if (scores[a] < scores[b]) {
                std::swap(scores[a], scores[b]);
                std::swap(codes[a], codes[b]);
                swapped = true;
            }
        }
    } while (gap > 1 || swapped);
    return true;
}
