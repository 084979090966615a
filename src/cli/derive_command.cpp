#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/commands.h"
#include "cli/text_form.h"
#include "model/puzzle_file.h"
#include "solver/derive_clues.h"

namespace {

// The grid still has undecided cells: nothing to derive from.
constexpr int EXIT_DERIVE_REFUSED = 1;

constexpr const char *REFUSAL_TEXT
    = "未確定ピクセルがあったら逆解析できるかいな、おっさん\n（って、誰がおっさんやねん…）";

// Writes the bytes beside the target first and renames them over it, so a failed write never
// leaves a damaged file behind.
bool WriteFileAtomically(
    const std::string &path, const std::vector<std::uint8_t> &bytes, std::string &error)
{
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            error = "cannot write " + path;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        error = ec.message();
        return false;
    }
    return true;
}

} // namespace

int RunDeriveCommand(int argc, char **argv)
{
    if (argc != 2)
        return UsageError("derive FILE OUT.kmr");
    Puzzle puzzle;
    std::string error;
    if (const int status = ReadPuzzleFile(argv[0], puzzle, error); status != EXIT_CLI_OK) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return status;
    }
    if (HasUndecidedCell(puzzle)) {
        std::printf("%s\n", REFUSAL_TEXT);
        std::fflush(stdout);
        return EXIT_DERIVE_REFUSED;
    }
    DeriveClues(puzzle);
    if (!WriteFileAtomically(argv[1], StorePuzzle(puzzle), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return EXIT_CLI_FAILURE;
    }
    return EXIT_CLI_OK;
}
