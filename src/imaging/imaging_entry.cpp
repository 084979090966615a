#include "imaging/imaging_entry.h"

#include "imaging/image_export.h"
#include "imaging/image_import.h"

const ImagingApi &ImagingInterface()
{
    static const ImagingApi api { DecodeImage, EncodeImage };
    return api;
}

const ImagingApi *LinkedImaging(std::string &)
{
    return &ImagingInterface();
}
