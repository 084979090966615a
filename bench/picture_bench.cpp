// A photograph-sized picture into a puzzle: the pixels alone, the PNG file through Qt's decoder
// (64 megapixels among them), and the conversion and check the picture dialog runs on every
// change of a setting.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <cmath>
#include <random>

#include "imaging/image_import.h"
#include "imaging/picture_conversion.h"
#include "solver/check_engine.h"

namespace {

// Smooth gradients with shapes and noise, like a photograph: nearly every pixel its own colour.
QImage Photo(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    std::mt19937 random(1);
    std::uniform_int_distribution<int> noise(-8, 8);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double fx = static_cast<double>(x) / side, fy = static_cast<double>(y) / side;
            const bool disc = std::hypot(fx - 0.5, fy - 0.45) < 0.25;
            const auto channel
                = [&](double v) { return std::clamp(static_cast<int>(v) + noise(random), 0, 255); };
            image.setPixel(x, y,
                disc ? qRgb(channel(220 - 60 * fy), channel(120 + 40 * fx), channel(40))
                     : qRgb(channel(90 + 100 * fy), channel(160 + 60 * fx * fy),
                         channel(230 - 80 * fy)));
        }
    }
    return image;
}

ImageReadOptions Options(int width, int colors)
{
    ImageReadOptions options;
    options.width = width;
    options.colors = colors;
    return options;
}

void ConvertPixels(benchmark::State &state, int side, int width, int colors)
{
    const PixelPicture picture = PixelsOf(Photo(side));
    const ImageReadOptions options = Options(width, colors);
    for (auto _ : state) {
        Puzzle puzzle;
        ExchangeMessage error;
        if (!ConvertPicture(picture, options, puzzle, error))
            state.SkipWithError("the conversion failed");
        benchmark::DoNotOptimize(puzzle.cells.data());
    }
}

void DecodeAndConvertPng(benchmark::State &state, int side, int width, int colors)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Photo(side).save(&buffer, "PNG");
    const std::vector<std::uint8_t> bytes(png.begin(), png.end());
    const ImageReadOptions options = Options(width, colors);
    for (auto _ : state) {
        ExchangePuzzle puzzle;
        ExchangeMessage error;
        if (!DecodeImage(bytes, options, puzzle, error))
            state.SkipWithError("the import failed");
        benchmark::DoNotOptimize(puzzle.puzzle.cells.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes.size());
}

// The dialog's answer to a change: the conversion, then the check of the preview's clues (its
// cells cleared) as the dialog's worker runs it.
void ConvertAndCheck(benchmark::State &state, int side, int width, int colors)
{
    const PixelPicture picture = PixelsOf(Photo(side));
    const ImageReadOptions options = Options(width, colors);
    for (auto _ : state) {
        Puzzle puzzle;
        ExchangeMessage error;
        if (!ConvertPicture(picture, options, puzzle, error))
            state.SkipWithError("the conversion failed");
        std::fill(
            puzzle.cells.begin(), puzzle.cells.end(), static_cast<std::int16_t>(CELL_UNDECIDED));
        const CheckResult result = CheckPuzzle(puzzle);
        benchmark::DoNotOptimize(result.verdict);
        state.counters["unique"] = result.verdict == CheckVerdict::Unique;
    }
}

BENCHMARK_CAPTURE(ConvertAndCheck, preview_1000_to_50x50_6_colours, 1000, 50, 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertPixels, photo_1000_to_50x50_6_colours, 1000, 50, 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeAndConvertPng, png_1000_to_50x50_6_colours, 1000, 50, 6)
    ->Unit(benchmark::kMillisecond);
// A photograph as a recent camera takes it: 64 megapixels.
BENCHMARK_CAPTURE(DecodeAndConvertPng, png_8000_to_50_wide_6_colours, 8000, 50, 6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// The dialog's preview: one conversion a change.
BENCHMARK_CAPTURE(ConvertPixels, preview_1000_to_100x100_6_colours, 1000, 100, 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertPixels, preview_1000_to_100x100_32_colours, 1000, 100, 32)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
