#include "imaging/photo_background.h"

#include <algorithm>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Working pixels a cell side: enough for the segmentation to see shapes within a cell.
// The segmentation's time grows with the working pixels, so they stay few.
constexpr int PIXELS_PER_CELL = 2;
// The working picture's longest side at most (and at least, when the picture has it).
constexpr int WORK_SIDE_MAX = 240;
constexpr int WORK_SIDE_MIN = 64;
constexpr int GRABCUT_ROUNDS = 3;
// A background covering less than this share of the cells is no background; more than the
// other, and the subject was not told apart from it.
constexpr double COVER_MIN = 0.02;
constexpr double COVER_MAX = 0.92;
// The segmentation's random start is fixed, so that a picture always comes out the same.
constexpr std::uint64_t SEGMENTATION_SEED = 0x4B454C4D4F5241ull;

// The picture reduced by area averaging, as 8-bit CIELAB with the noise smoothed away and the
// edges kept: the colours the segmentation compares are distances the eye sees.
cv::Mat WorkingLab(const PixelPicture &picture, Extent size)
{
    const int longest = std::max(picture.width, picture.height);
    const int cells = std::max(size.cx, size.cy);
    const int side = std::min(longest,
        std::max(std::clamp(cells * PIXELS_PER_CELL, WORK_SIDE_MIN, WORK_SIDE_MAX), cells));
    const double factor = static_cast<double>(side) / longest;
    const cv::Size work(std::max(static_cast<int>(picture.width * factor + 0.5), 1),
        std::max(static_cast<int>(picture.height * factor + 0.5), 1));
    // Qt's ARGB32 lies in memory as B, G, R, A on the machines we build for.
    const cv::Mat source(
        picture.height, picture.width, CV_8UC4, const_cast<Argb *>(picture.pixels.data()));
    cv::Mat reduced, bgr, smooth, lab;
    cv::resize(source, reduced, work, 0, 0, cv::INTER_AREA);
    cv::cvtColor(reduced, bgr, cv::COLOR_BGRA2BGR);
    cv::bilateralFilter(bgr, smooth, 5, 30, 5);
    cv::cvtColor(smooth, lab, cv::COLOR_BGR2Lab);
    return lab;
}

// The segmentation's background, kept only where it is connected to the border.
cv::Mat BorderBackground(const cv::Mat &lab)
{
    const int frame = std::max(1, std::max(lab.cols, lab.rows) / 100);
    if (lab.cols <= 2 * frame || lab.rows <= 2 * frame)
        return {};
    cv::Mat mask;
    cv::Mat backgroundModel, subjectModel;
    const cv::Rect inside(frame, frame, lab.cols - 2 * frame, lab.rows - 2 * frame);
    cv::theRNG().state = SEGMENTATION_SEED;
    cv::grabCut(
        lab, mask, inside, backgroundModel, subjectModel, GRABCUT_ROUNDS, cv::GC_INIT_WITH_RECT);
    const cv::Mat background = (mask == cv::GC_BGD) | (mask == cv::GC_PR_BGD);
    cv::Mat labels;
    const int count = cv::connectedComponents(background, labels, 8, CV_32S);
    std::vector<bool> touches(static_cast<std::size_t>(count), false);
    for (int y = 0; y < labels.rows; ++y) {
        const int *row = labels.ptr<int>(y);
        if (y == 0 || y == labels.rows - 1) {
            for (int x = 0; x < labels.cols; ++x)
                touches[static_cast<std::size_t>(row[x])] = true;
        } else {
            touches[static_cast<std::size_t>(row[0])] = true;
            touches[static_cast<std::size_t>(row[labels.cols - 1])] = true;
        }
    }
    cv::Mat kept(labels.size(), CV_8U);
    for (int y = 0; y < labels.rows; ++y) {
        const int *row = labels.ptr<int>(y);
        std::uint8_t *out = kept.ptr<std::uint8_t>(y);
        for (int x = 0; x < labels.cols; ++x)
            out[x] = row[x] != 0 && touches[static_cast<std::size_t>(row[x])] ? 1 : 0;
    }
    return kept;
}

} // namespace

std::vector<bool> FindPhotoBackground(const PixelPicture &picture, Extent size)
{
    if (picture.width < 1 || picture.height < 1 || size.cx < 1 || size.cy < 1)
        return {};
    const cv::Mat background = BorderBackground(WorkingLab(picture, size));
    if (background.empty())
        return {};
    // A cell is background when most of its working pixels are.
    cv::Mat share;
    cv::Mat asFloat;
    background.convertTo(asFloat, CV_32F);
    cv::resize(asFloat, share, cv::Size(size.cx, size.cy), 0, 0, cv::INTER_AREA);
    std::vector<bool> cells(static_cast<std::size_t>(size.cx) * size.cy);
    std::size_t covered = 0;
    for (int y = 0; y < size.cy; ++y) {
        const float *row = share.ptr<float>(y);
        for (int x = 0; x < size.cx; ++x) {
            const bool blank = row[x] >= 0.5f;
            cells[static_cast<std::size_t>(y) * size.cx + x] = blank;
            covered += blank;
        }
    }
    const double cover = static_cast<double>(covered) / static_cast<double>(cells.size());
    if (cover < COVER_MIN || cover > COVER_MAX)
        return {};
    return cells;
}
