#include "imaging/color_quantizer.h"

#include <algorithm>
#include <array>

namespace {

constexpr int KMEANS_ROUNDS = 16;

float Axis(const OkLab &c, int axis)
{
    return axis == 0 ? c.L : axis == 1 ? c.a : c.b;
}

struct Box
{
    std::size_t begin = 0;
    std::size_t end = 0;
    double error = 0; // weighted squared distance from the mean
    int axis = 0; // the axis of widest spread
};

Box Measure(const std::vector<WeightedColor> &items, std::size_t begin, std::size_t end)
{
    std::array<double, 3> sum {}, sum2 {};
    double weight = 0;
    for (std::size_t i = begin; i < end; ++i) {
        for (int k = 0; k < 3; ++k) {
            const double v = Axis(items[i].lab, k);
            sum[static_cast<std::size_t>(k)] += items[i].weight * v;
            sum2[static_cast<std::size_t>(k)] += items[i].weight * v * v;
        }
        weight += items[i].weight;
    }
    Box box { begin, end, 0, 0 };
    double widest = -1;
    for (std::size_t k = 0; k < 3; ++k) {
        const double spread = sum2[k] - sum[k] * sum[k] / weight;
        box.error += spread;
        if (spread > widest) {
            widest = spread;
            box.axis = static_cast<int>(k);
        }
    }
    return box;
}

OkLab Mean(const std::vector<WeightedColor> &items, std::size_t begin, std::size_t end)
{
    double L = 0, a = 0, b = 0, weight = 0;
    for (std::size_t i = begin; i < end; ++i) {
        L += items[i].weight * items[i].lab.L;
        a += items[i].weight * items[i].lab.a;
        b += items[i].weight * items[i].lab.b;
        weight += items[i].weight;
    }
    return { static_cast<float>(L / weight), static_cast<float>(a / weight),
        static_cast<float>(b / weight) };
}

// Splits the box of largest error at the weighted median of its widest axis until there are
// `count` boxes or none can be split.
std::vector<OkLab> MedianCut(std::vector<WeightedColor> items, int count)
{
    std::vector<Box> boxes { Measure(items, 0, items.size()) };
    while (static_cast<int>(boxes.size()) < count) {
        auto worst = boxes.end();
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            if (it->end - it->begin > 1 && it->error > 0
                && (worst == boxes.end() || it->error > worst->error))
                worst = it;
        }
        if (worst == boxes.end())
            break;
        const Box box = *worst;
        const auto first = items.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = items.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::stable_sort(first, last, [axis = box.axis](const auto &x, const auto &y) {
            return Axis(x.lab, axis) < Axis(y.lab, axis);
        });
        double total = 0;
        for (auto it = first; it != last; ++it)
            total += it->weight;
        double below = 0;
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            below += items[i].weight;
            split = i + 1;
            if (below * 2 >= total)
                break;
        }
        *worst = Measure(items, box.begin, split);
        boxes.push_back(Measure(items, split, box.end));
    }
    std::vector<OkLab> means;
    for (const Box &box : boxes)
        means.push_back(Mean(items, box.begin, box.end));
    return means;
}

} // namespace

int NearestIndex(const std::vector<OkLab> &representatives, const OkLab &color)
{
    int best = 0;
    float bestDistance = -1;
    for (std::size_t i = 0; i < representatives.size(); ++i) {
        const float d = Distance2(representatives[i], color);
        if (bestDistance < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

std::vector<OkLab> QuantizeColors(const std::vector<WeightedColor> &colors, int count)
{
    if (colors.empty() || count < 1)
        return {};
    std::vector<OkLab> centres = MedianCut(colors, count);
    std::vector<int> owner(colors.size(), -1);
    for (int round = 0; round < KMEANS_ROUNDS; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const int nearest = NearestIndex(centres, colors[i].lab);
            moved = moved || nearest != owner[i];
            owner[i] = nearest;
        }
        if (!moved)
            break;
        std::vector<std::array<double, 4>> sums(centres.size(), { 0, 0, 0, 0 });
        for (std::size_t i = 0; i < colors.size(); ++i) {
            std::array<double, 4> &s = sums[static_cast<std::size_t>(owner[i])];
            s[0] += colors[i].weight * colors[i].lab.L;
            s[1] += colors[i].weight * colors[i].lab.a;
            s[2] += colors[i].weight * colors[i].lab.b;
            s[3] += colors[i].weight;
        }
        for (std::size_t k = 0; k < centres.size(); ++k) {
            if (sums[k][3] > 0)
                centres[k] = { static_cast<float>(sums[k][0] / sums[k][3]),
                    static_cast<float>(sums[k][1] / sums[k][3]),
                    static_cast<float>(sums[k][2] / sums[k][3]) };
        }
    }
    return centres;
}
