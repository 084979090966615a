// Reading and writing whole puzzles as ".kmr" record streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/puzzle.h"

class ByteArchive;

enum class LoadError {
    None,
    EndOfData, // the stream ended inside a header or a fixed-size field
    GeneralFailure, // a skip ran out of data
    Rejected, // the records load but break the puzzle's invariants
};

// The message the user sees for a load error (empty for None), UTF-8; the window translates it
// in the context "PuzzleFile".
const char *LoadErrorMessage(LoadError error);

// The three-pass serialisation (reset, main, finish) of the puzzle's record group over an
// archive that is loading or storing. Throws ArchiveError on failure.
void SerializePuzzle(ByteArchive &archive, Puzzle &puzzle);

// Loads a complete stream. On success `out` is replaced by the loaded puzzle; on any error it
// is left untouched. A stream of zero bytes ends inside the first header (EndOfData); callers
// that treat an empty file as "nothing to read" check for that themselves.
LoadError LoadPuzzle(const std::uint8_t *data, std::size_t size, Puzzle &out);
// The same over any loading archive (a file, for instance). I/O errors of the archive count
// as GeneralFailure.
LoadError LoadPuzzle(ByteArchive &archive, Puzzle &out);

// The complete stream of a puzzle as the writer lays it out.
std::vector<std::uint8_t> StorePuzzle(const Puzzle &puzzle);

// True when the puzzle keeps every invariant the rest of the program relies on.
bool IsPuzzleConsistent(const Puzzle &puzzle);
