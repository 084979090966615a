// Picture and PDF work through the helper program kelmora-imaging, so that kelmora-cli itself
// never loads Qt.
#pragma once

#include <string>

#include "exchange/imaging_api.h"

// An ImagingProvider whose calls each run the helper and pass the request and answer over
// pipes. The helper is looked for beside the executable (the build folder) and in
// ../lib/kelmora (an installed program); never on PATH, in the current directory or at a path
// taken from outside. nullptr with the reason in `error` when there is none. A helper that
// fails, crashes or answers nonsense makes the call fail with the reason.
const ImagingApi *ImagingHelper(std::string &error);
