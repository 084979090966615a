// The imaging interface as the window and kelmora-imaging link it, and the provider the window
// hands to the exchange functions.
#pragma once

#include <string>

#include "exchange/imaging_api.h"

const ImagingApi &ImagingInterface();
// An ImagingProvider that never fails: the code is linked in.
const ImagingApi *LinkedImaging(std::string &error);
