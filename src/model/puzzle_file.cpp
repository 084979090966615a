#include "model/puzzle_file.h"

#include <utility>

#include "model/chunk_archive.h"
#include "platform/byte_archive.h"
#include "platform/translation_mark.h"

const char *LoadErrorMessage(LoadError error)
{
    switch (error) {
    case LoadError::None:
        return "";
    case LoadError::EndOfData:
        return KELMORA_TRANSLATE_NOOP("PuzzleFile", "予期しないﾌｧｲﾙ形式です。");
    case LoadError::GeneralFailure:
    case LoadError::Rejected:
        break;
    }
    return KELMORA_TRANSLATE_NOOP("PuzzleFile", "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。");
}

void SerializePuzzle(ByteArchive &archive, Puzzle &puzzle)
{
    ChunkArchive ar(archive);
    ar.RunPasses([&] { return puzzle.SerializeChunks(ar); });
}

LoadError LoadPuzzle(ByteArchive &archive, Puzzle &out)
{
    Puzzle loaded;
    // A stream without a grid record leaves these negative, so the check below rejects it.
    loaded.width = -1;
    loaded.height = -1;
    try {
        SerializePuzzle(archive, loaded);
    } catch (const ArchiveError &e) {
        return e.cause() == ArchiveCause::EndOfData ? LoadError::EndOfData
                                                    : LoadError::GeneralFailure;
    }
    if (!IsPuzzleConsistent(loaded))
        return LoadError::Rejected;
    out = std::move(loaded);
    return LoadError::None;
}

LoadError LoadPuzzle(const std::uint8_t *data, std::size_t size, Puzzle &out)
{
    ByteArchive archive(data, size);
    return LoadPuzzle(archive, out);
}

std::vector<std::uint8_t> StorePuzzle(const Puzzle &puzzle)
{
    // The serializers are shared with loading and take a puzzle they may fill, so storing works
    // on a copy. Its cells are read one by one, as a solver may be writing them meanwhile.
    Puzzle copy;
    copy.width = puzzle.width;
    copy.height = puzzle.height;
    copy.cells.reserve(puzzle.cells.size());
    for (const std::int16_t &cell : puzzle.cells)
        copy.cells.push_back(LoadCellCode(cell));
    copy.lines = puzzle.lines;
    copy.colors = puzzle.colors;
    copy.metadata = puzzle.metadata;
    copy.metadata.TrimColorNames(copy.colors.size());

    std::vector<std::uint8_t> bytes;
    ByteArchive archive(bytes);
    SerializePuzzle(archive, copy);
    return bytes;
}
