// kelmora-cli check over many files at once: each file checked on one of a few threads, the
// reports printed one JSON object a line, in the order of the files.
#pragma once

#include <string>
#include <vector>

#include "solver/check_result.h"

// Checks every file with `options` (its time limit applies to each file) on `jobs` threads;
// with `finishedPictures`, a file decided to the last cell is judged by its clues
// (TakeFinishedPicture).
// A file that cannot be read gives a line with "error" and does not stop the others. Returns
// the exit code: 0 when every check finished, 3 when some file could not be read (or the
// output could not be written), else 4 when some check ran out of time.
int CheckFiles(const std::vector<std::string> &files, const CheckOptions &options, int jobs,
    bool finishedPictures = false);
