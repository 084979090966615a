#include "imaging/photo_cleanup.h"

#include <algorithm>
#include <map>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <set>

namespace {

// Neighbourhood and strengths of the smoothing: colours closer than about this (in 8-bit
// channel steps) blend, farther ones are an edge.
constexpr int SMOOTH_DIAMETER = 5;
constexpr double SMOOTH_COLOR_SIGMA = 24;
constexpr double SMOOTH_SPACE_SIGMA = 2;
// Merging a region can leave a neighbour still too small; a few rounds settle everything met
// in practice, and the bound keeps a pathological picture from going on.
constexpr int MERGE_ROUNDS_MAX = 16;

// The value bordering the region most often; the smallest of equals. `found` false when the
// region has no neighbour (it covers the grid).
int MostBordering(const std::vector<int> &cells, Extent size, const cv::Mat &labels, int label,
    const cv::Rect &box, bool &found)
{
    std::map<int, int> contacts;
    const auto look = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= size.cx || y >= size.cy || labels.at<int>(y, x) == label)
            return;
        ++contacts[cells[static_cast<std::size_t>(y) * size.cx + x]];
    };
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (labels.at<int>(y, x) != label)
                continue;
            look(x - 1, y);
            look(x + 1, y);
            look(x, y - 1);
            look(x, y + 1);
        }
    }
    found = !contacts.empty();
    int best = 0, bestCount = 0;
    for (const auto &[value, count] : contacts) {
        if (count > bestCount) {
            best = value;
            bestCount = count;
        }
    }
    return best;
}

// One round over every value; true when a region was merged.
bool MergeRound(std::vector<int> &cells, Extent size, int minCells)
{
    bool merged = false;
    const std::set<int> values(cells.begin(), cells.end());
    for (const int value : values) {
        cv::Mat mask(size.cy, size.cx, CV_8U);
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x)
                mask.at<std::uint8_t>(y, x)
                    = cells[static_cast<std::size_t>(y) * size.cx + x] == value ? 1 : 0;
        }
        cv::Mat labels, stats, centroids;
        const int count
            = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 4, CV_32S);
        for (int label = 1; label < count; ++label) {
            if (stats.at<int>(label, cv::CC_STAT_AREA) >= minCells)
                continue;
            const cv::Rect box(stats.at<int>(label, cv::CC_STAT_LEFT),
                stats.at<int>(label, cv::CC_STAT_TOP), stats.at<int>(label, cv::CC_STAT_WIDTH),
                stats.at<int>(label, cv::CC_STAT_HEIGHT));
            bool found = false;
            const int into = MostBordering(cells, size, labels, label, box, found);
            if (!found)
                continue;
            for (int y = box.y; y < box.y + box.height; ++y) {
                for (int x = box.x; x < box.x + box.width; ++x) {
                    if (labels.at<int>(y, x) == label)
                        cells[static_cast<std::size_t>(y) * size.cx + x] = into;
                }
            }
            merged = true;
        }
    }
    return merged;
}

} // namespace

void SmoothCellColors(std::vector<ColorRef> &colors, Extent size)
{
    if (size.cx < 1 || size.cy < 1)
        return;
    cv::Mat rgb(size.cy, size.cx, CV_8UC3);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const ColorRef c = colors[static_cast<std::size_t>(y) * size.cx + x];
            rgb.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<std::uint8_t>(RedOf(c)),
                static_cast<std::uint8_t>(GreenOf(c)), static_cast<std::uint8_t>(BlueOf(c)));
        }
    }
    cv::Mat smooth;
    cv::bilateralFilter(
        rgb, smooth, SMOOTH_DIAMETER, SMOOTH_COLOR_SIGMA, SMOOTH_SPACE_SIGMA, cv::BORDER_REPLICATE);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const cv::Vec3b &v = smooth.at<cv::Vec3b>(y, x);
            colors[static_cast<std::size_t>(y) * size.cx + x] = MakeColorRef(v[0], v[1], v[2]);
        }
    }
}

void MergeSmallRegions(std::vector<int> &cells, Extent size, int minCells)
{
    if (minCells < 2 || size.cx < 1 || size.cy < 1)
        return;
    for (int round = 0; round < MERGE_ROUNDS_MAX && MergeRound(cells, size, minCells); ++round) { }
}
