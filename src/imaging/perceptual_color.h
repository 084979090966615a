// Colours in OKLab, where distances follow what the eye sees: the colour reduction measures and
// averages there.
#pragma once

#include "model/puzzle.h"

struct OkLab
{
    float L = 0; // 0 black .. 1 white
    float a = 0;
    float b = 0;
};

// An sRGB channel (0..255) as linear light (0..1).
float LinearChannel(int srgb);
// Linear light (clamped to 0..1) back to an sRGB channel, rounded.
int SrgbChannel(float linear);

OkLab LinearToOkLab(float r, float g, float b);
void OkLabToLinear(const OkLab &lab, float &r, float &g, float &b);
OkLab ToOkLab(ColorRef color);
ColorRef FromOkLab(const OkLab &lab);

inline float Distance2(const OkLab &x, const OkLab &y)
{
    const float dL = x.L - y.L;
    const float da = x.a - y.a;
    const float db = x.b - y.b;
    return dL * dL + da * da + db * db;
}
