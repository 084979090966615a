// Writes the generated puzzle sets of the whole-set benchmark (bench/check_sets.sh):
//
//   kelmora_puzzle_sets tournament COUNT SEED   a tournament-style set on standard output
//   kelmora_puzzle_sets colours DIR [--painted] the random colour families, as .kmr files
//
// The tournament style is that of the computer nonogram tournaments' sets: COUNT random
// 25 x 25 black-and-white pictures whose share of filled cells falls evenly from the first
// picture's 50% to the last one's 35%, the filled cells spread at random. Each puzzle is a line
// "$N" (from 1), the 25 column clues left to right, then the 25 row clues top to bottom, one a
// line, numbers apart by tabs, an empty line for an empty clue.
//
// The colour families are half-filled random pictures of 30 x 30 and 50 x 50 with 2, 3 and 4
// colours, five seeds each: in strokes (RandomPicture), "colours-SIZE-C-SEED.kmr", and scattered
// cell by cell, "scattered-SIZE-C-SEED.kmr". With --painted the files keep their pictures, for
// `check --finished`, which judges a finished picture by its clues as the window does.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/puzzle.h"
#include "model/puzzle_file.h"
#include "solver/random_picture.h"

namespace {

constexpr int kTournamentSide = 25;

// The clue of one line of a black-and-white picture (1 filled), tab-separated.
std::string ClueText(const std::vector<char> &picture, int start, int step)
{
    std::string text;
    int run = 0;
    for (int k = 0; k <= kTournamentSide; ++k) {
        if (k < kTournamentSide && picture[static_cast<std::size_t>(start + k * step)]) {
            ++run;
            continue;
        }
        if (run > 0)
            text += (text.empty() ? "" : "\t") + std::to_string(run);
        run = 0;
    }
    return text;
}

int WriteTournament(int count, std::uint32_t seed)
{
    // The raw engine output is fixed by the standard; the distributions are not.
    std::mt19937 rng(seed);
    constexpr int cells = kTournamentSide * kTournamentSide;
    for (int index = 0; index < count; ++index) {
        const double share = count > 1 ? 0.50 - 0.15 * index / (count - 1) : 0.50;
        const int filled = static_cast<int>(share * cells);
        std::vector<char> picture(cells, 0);
        for (int k = 0; k < filled; ++k)
            picture[static_cast<std::size_t>(k)] = 1;
        for (int k = cells - 1; k > 0; --k)
            std::swap(picture[static_cast<std::size_t>(k)],
                picture[rng() % static_cast<std::uint32_t>(k + 1)]);
        std::printf("$%d\n", index + 1);
        for (int x = 0; x < kTournamentSide; ++x)
            std::printf("%s\n", ClueText(picture, x, kTournamentSide).c_str());
        for (int y = 0; y < kTournamentSide; ++y)
            std::printf("%s\n", ClueText(picture, y * kTournamentSide, 1).c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// Every cell filled with even odds, in a colour drawn on its own: no strokes, so runs are short
// and many, as in the tournament sets.
std::vector<std::int16_t> ScatteredPicture(const RandomPictureShape &shape)
{
    std::mt19937 rng(shape.seed);
    std::vector<std::int16_t> picture(
        static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height), CELL_BLANK);
    for (std::int16_t &cell : picture) {
        if (rng() % 100 < static_cast<std::uint32_t>(shape.fillPercent))
            cell = static_cast<std::int16_t>(rng() % static_cast<std::uint32_t>(shape.colours));
    }
    return picture;
}

int WriteColourFamilies(const std::string &dir, bool painted)
{
    for (const bool scattered : { false, true }) {
        for (const int size : { 30, 50 }) {
            for (const int colours : { 2, 3, 4 }) {
                for (std::uint32_t seed = 1; seed <= 5; ++seed) {
                    const RandomPictureShape shape { size, size, colours, 50,
                        static_cast<std::uint32_t>(size * 1000 + colours * 100) + seed };
                    const std::vector<std::int16_t> picture
                        = scattered ? ScatteredPicture(shape) : RandomPicture(shape);
                    Puzzle puzzle = PuzzleOfPicture(shape, picture);
                    if (painted) {
                        for (std::size_t cell = 0; cell < picture.size(); ++cell)
                            StoreCellCode(puzzle.cells[cell], picture[cell]);
                    }
                    const std::vector<std::uint8_t> bytes = StorePuzzle(puzzle);
                    const std::string path = dir + (scattered ? "/scattered-" : "/colours-")
                        + std::to_string(size) + "-" + std::to_string(colours) + "-"
                        + std::to_string(seed) + ".kmr";
                    std::ofstream out(path, std::ios::binary);
                    out.write(reinterpret_cast<const char *>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()));
                    if (!out) {
                        std::fprintf(stderr, "cannot write %s\n", path.c_str());
                        return 1;
                    }
                }
            }
        }
    }
    return 0;
}

int Usage()
{
    std::fprintf(stderr,
        "usage: kelmora_puzzle_sets tournament COUNT SEED\n"
        "       kelmora_puzzle_sets colours DIR [--painted]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "tournament") == 0) {
        const int count = std::atoi(argv[2]);
        if (count < 1)
            return Usage();
        return WriteTournament(
            count, static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    }
    if ((argc == 3 || (argc == 4 && std::strcmp(argv[3], "--painted") == 0))
        && std::strcmp(argv[1], "colours") == 0)
        return WriteColourFamilies(argv[2], argc == 4);
    return Usage();
}
