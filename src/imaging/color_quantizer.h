// Reduces a picture's colours to a few representatives in OKLab: median cut for a start that
// does not depend on chance, then k-means to settle the representatives where the colours are.
#pragma once

#include <vector>

#include "imaging/perceptual_color.h"

struct WeightedColor
{
    OkLab lab;
    double weight = 1; // how many cells have the colour
};

// At most `count` representatives (fewer when fewer distinct colours are given); the same input
// gives the same output on every run.
std::vector<OkLab> QuantizeColors(const std::vector<WeightedColor> &colors, int count);
// The representative nearest the colour, the first of equals.
int NearestIndex(const std::vector<OkLab> &representatives, const OkLab &color);
