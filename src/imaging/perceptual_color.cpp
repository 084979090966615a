#include "imaging/perceptual_color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const std::array<float, 256> &LinearTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t {};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[static_cast<std::size_t>(i)]
                = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

} // namespace

float LinearChannel(int srgb)
{
    return LinearTable()[static_cast<std::size_t>(srgb & 0xFF)];
}

int SrgbChannel(float linear)
{
    const double c = std::clamp(static_cast<double>(linear), 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(std::clamp(s, 0.0, 1.0) * 255));
}

// The published OKLab matrices, from linear sRGB through LMS cone responses.
OkLab LinearToOkLab(float r, float g, float b)
{
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return { 0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
        1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
        0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s };
}

void OkLabToLinear(const OkLab &lab, float &r, float &g, float &b)
{
    const float l = lab.L + 0.3963377774f * lab.a + 0.2158037573f * lab.b;
    const float m = lab.L - 0.1055613458f * lab.a - 0.0638541728f * lab.b;
    const float s = lab.L - 0.0894841775f * lab.a - 1.2914855480f * lab.b;
    const float l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
    r = 4.0767416621f * l3 - 3.3077115913f * m3 + 0.2309699292f * s3;
    g = -1.2684380046f * l3 + 2.6097574011f * m3 - 0.3413193965f * s3;
    b = -0.0041960863f * l3 - 0.7034186147f * m3 + 1.7076147010f * s3;
}

OkLab ToOkLab(ColorRef color)
{
    return LinearToOkLab(
        LinearChannel(RedOf(color)), LinearChannel(GreenOf(color)), LinearChannel(BlueOf(color)));
}

ColorRef FromOkLab(const OkLab &lab)
{
    float r = 0, g = 0, b = 0;
    OkLabToLinear(lab, r, g, b);
    return MakeColorRef(SrgbChannel(r), SrgbChannel(g), SrgbChannel(b));
}
