// The background of a photograph: the region connected to the picture's border whose colours
// differ from the subject's, for pictures whose background is not one flat colour.
#pragma once

#include <vector>

#include "imaging/pixel_picture.h"
#include "model/puzzle.h"

// Whether each cell of a grid of `size` over the picture lies on the background, row by row.
// Empty when the picture shows no background apart from its subject: the region found covers
// almost nothing or almost everything. The same picture gives the same cells on every run.
std::vector<bool> FindPhotoBackground(const PixelPicture &picture, Extent size);
