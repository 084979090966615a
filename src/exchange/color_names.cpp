#include "exchange/color_names.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

struct NamedColor
{
    const char *name; // lower case, no spaces
    int r, g, b;
};

// The X11 colour words, with X11's values where they differ from the web's (gray, green,
// maroon, purple).
constexpr NamedColor kX11Colors[] = {
    { "aliceblue", 240, 248, 255 },
    { "antiquewhite", 250, 235, 215 },
    { "aqua", 0, 255, 255 },
    { "aquamarine", 127, 255, 212 },
    { "azure", 240, 255, 255 },
    { "beige", 245, 245, 220 },
    { "bisque", 255, 228, 196 },
    { "black", 0, 0, 0 },
    { "blanchedalmond", 255, 235, 205 },
    { "blue", 0, 0, 255 },
    { "blueviolet", 138, 43, 226 },
    { "brown", 165, 42, 42 },
    { "burlywood", 222, 184, 135 },
    { "cadetblue", 95, 158, 160 },
    { "chartreuse", 127, 255, 0 },
    { "chocolate", 210, 105, 30 },
    { "coral", 255, 127, 80 },
    { "cornflowerblue", 100, 149, 237 },
    { "cornsilk", 255, 248, 220 },
    { "crimson", 220, 20, 60 },
    { "cyan", 0, 255, 255 },
    { "darkblue", 0, 0, 139 },
    { "darkcyan", 0, 139, 139 },
    { "darkgoldenrod", 184, 134, 11 },
    { "darkgray", 169, 169, 169 },
    { "darkgreen", 0, 100, 0 },
    { "darkgrey", 169, 169, 169 },
    { "darkkhaki", 189, 183, 107 },
    { "darkmagenta", 139, 0, 139 },
    { "darkolivegreen", 85, 107, 47 },
    { "darkorange", 255, 140, 0 },
    { "darkorchid", 153, 50, 204 },
    { "darkred", 139, 0, 0 },
    { "darksalmon", 233, 150, 122 },
    { "darkseagreen", 143, 188, 143 },
    { "darkslateblue", 72, 61, 139 },
    { "darkslategray", 47, 79, 79 },
    { "darkslategrey", 47, 79, 79 },
    { "darkturquoise", 0, 206, 209 },
    { "darkviolet", 148, 0, 211 },
    { "deeppink", 255, 20, 147 },
    { "deepskyblue", 0, 191, 255 },
    { "dimgray", 105, 105, 105 },
    { "dimgrey", 105, 105, 105 },
    { "dodgerblue", 30, 144, 255 },
    { "firebrick", 178, 34, 34 },
    { "floralwhite", 255, 250, 240 },
    { "forestgreen", 34, 139, 34 },
    { "fuchsia", 255, 0, 255 },
    { "gainsboro", 220, 220, 220 },
    { "ghostwhite", 248, 248, 255 },
    { "gold", 255, 215, 0 },
    { "goldenrod", 218, 165, 32 },
    { "gray", 190, 190, 190 },
    { "green", 0, 255, 0 },
    { "greenyellow", 173, 255, 47 },
    { "grey", 190, 190, 190 },
    { "honeydew", 240, 255, 240 },
    { "hotpink", 255, 105, 180 },
    { "indianred", 205, 92, 92 },
    { "indigo", 75, 0, 130 },
    { "ivory", 255, 255, 240 },
    { "khaki", 240, 230, 140 },
    { "lavender", 230, 230, 250 },
    { "lavenderblush", 255, 240, 245 },
    { "lawngreen", 124, 252, 0 },
    { "lemonchiffon", 255, 250, 205 },
    { "lightblue", 173, 216, 230 },
    { "lightcoral", 240, 128, 128 },
    { "lightcyan", 224, 255, 255 },
    { "lightgoldenrod", 238, 221, 130 },
    { "lightgoldenrodyellow", 250, 250, 210 },
    { "lightgray", 211, 211, 211 },
    { "lightgreen", 144, 238, 144 },
    { "lightgrey", 211, 211, 211 },
    { "lightpink", 255, 182, 193 },
    { "lightsalmon", 255, 160, 122 },
    { "lightseagreen", 32, 178, 170 },
    { "lightskyblue", 135, 206, 250 },
    { "lightslateblue", 132, 112, 255 },
    { "lightslategray", 119, 136, 153 },
    { "lightslategrey", 119, 136, 153 },
    { "lightsteelblue", 176, 196, 222 },
    { "lightyellow", 255, 255, 224 },
    { "lime", 0, 255, 0 },
    { "limegreen", 50, 205, 50 },
    { "linen", 250, 240, 230 },
    { "magenta", 255, 0, 255 },
    { "maroon", 176, 48, 96 },
    { "mediumaquamarine", 102, 205, 170 },
    { "mediumblue", 0, 0, 205 },
    { "mediumorchid", 186, 85, 211 },
    { "mediumpurple", 147, 112, 219 },
    { "mediumseagreen", 60, 179, 113 },
    { "mediumslateblue", 123, 104, 238 },
    { "mediumspringgreen", 0, 250, 154 },
    { "mediumturquoise", 72, 209, 204 },
    { "mediumvioletred", 199, 21, 133 },
    { "midnightblue", 25, 25, 112 },
    { "mintcream", 245, 255, 250 },
    { "mistyrose", 255, 228, 225 },
    { "moccasin", 255, 228, 181 },
    { "navajowhite", 255, 222, 173 },
    { "navy", 0, 0, 128 },
    { "navyblue", 0, 0, 128 },
    { "oldlace", 253, 245, 230 },
    { "olive", 128, 128, 0 },
    { "olivedrab", 107, 142, 35 },
    { "orange", 255, 165, 0 },
    { "orangered", 255, 69, 0 },
    { "orchid", 218, 112, 214 },
    { "palegoldenrod", 238, 232, 170 },
    { "palegreen", 152, 251, 152 },
    { "paleturquoise", 175, 238, 238 },
    { "palevioletred", 219, 112, 147 },
    { "papayawhip", 255, 239, 213 },
    { "peachpuff", 255, 218, 185 },
    { "peru", 205, 133, 63 },
    { "pink", 255, 192, 203 },
    { "plum", 221, 160, 221 },
    { "powderblue", 176, 224, 230 },
    { "purple", 160, 32, 240 },
    { "red", 255, 0, 0 },
    { "rosybrown", 188, 143, 143 },
    { "royalblue", 65, 105, 225 },
    { "saddlebrown", 139, 69, 19 },
    { "salmon", 250, 128, 114 },
    { "sandybrown", 244, 164, 96 },
    { "seagreen", 46, 139, 87 },
    { "seashell", 255, 245, 238 },
    { "sienna", 160, 82, 45 },
    { "silver", 192, 192, 192 },
    { "skyblue", 135, 206, 235 },
    { "slateblue", 106, 90, 205 },
    { "slategray", 112, 128, 144 },
    { "slategrey", 112, 128, 144 },
    { "snow", 255, 250, 250 },
    { "springgreen", 0, 255, 127 },
    { "steelblue", 70, 130, 180 },
    { "tan", 210, 180, 140 },
    { "teal", 0, 128, 128 },
    { "thistle", 216, 191, 216 },
    { "tomato", 255, 99, 71 },
    { "turquoise", 64, 224, 208 },
    { "violet", 238, 130, 238 },
    { "violetred", 208, 32, 144 },
    { "wheat", 245, 222, 179 },
    { "white", 255, 255, 255 },
    { "whitesmoke", 245, 245, 245 },
    { "yellow", 255, 255, 0 },
    { "yellowgreen", 154, 205, 50 },
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Squeeze(std::string_view name)
{
    std::string out;
    for (const char c : name) {
        if (c != ' ' && c != '_')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// X11's "grayN" and "greyN": N percent of white, 0 to 100.
std::optional<ColorRef> GrayLevel(const std::string &name)
{
    std::string_view digits;
    if (name.rfind("gray", 0) == 0 || name.rfind("grey", 0) == 0)
        digits = std::string_view(name).substr(4);
    if (digits.empty() || digits.size() > 3)
        return std::nullopt;
    int percent = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        percent = percent * 10 + (c - '0');
    }
    if (percent > 100)
        return std::nullopt;
    const int level = (percent * 255 + 50) / 100;
    return MakeColorRef(level, level, level);
}

} // namespace

std::optional<ColorRef> ParseHexColor(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6)
        return std::nullopt;
    int channel[6] = {};
    for (std::size_t i = 0; i < text.size(); ++i) {
        channel[i] = HexDigit(text[i]);
        if (channel[i] < 0)
            return std::nullopt;
    }
    if (text.size() == 3)
        return MakeColorRef(channel[0] * 17, channel[1] * 17, channel[2] * 17);
    return MakeColorRef(
        channel[0] * 16 + channel[1], channel[2] * 16 + channel[3], channel[4] * 16 + channel[5]);
}

std::string HexColor(ColorRef color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));
    return text;
}

std::optional<ColorRef> ColorFromName(std::string_view name)
{
    const std::string key = Squeeze(name);
    for (const NamedColor &named : kX11Colors) {
        if (key == named.name)
            return MakeColorRef(named.r, named.g, named.b);
    }
    return GrayLevel(key);
}

std::string NeutralColorName(ColorRef color)
{
    char text[16];
    std::snprintf(
        text, sizeof text, "color-%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
    return text;
}

bool IsNeutralColorName(std::string_view name, ColorRef color)
{
    const std::string base = NeutralColorName(color);
    if (name.substr(0, base.size()) != base)
        return false;
    std::string_view rest = name.substr(base.size());
    if (rest.empty())
        return true;
    if (rest.size() < 2 || rest.front() != '-')
        return false;
    rest.remove_prefix(1);
    return std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> NameColors(const std::vector<ColorRef> &colors,
    const std::vector<std::string> &given, const std::vector<std::string> &reserved)
{
    std::vector<std::string> taken = reserved;
    std::vector<std::string> names;
    names.reserve(colors.size());
    for (std::size_t k = 0; k < colors.size(); ++k) {
        const bool named = k < given.size() && !given[k].empty();
        const std::string base = named ? given[k] : NeutralColorName(colors[k]);
        // A neutral name keeps its number apart from its hex digits.
        const std::string separator = named ? "" : "-";
        std::string name = base;
        for (int suffix = 2; std::find(taken.begin(), taken.end(), name) != taken.end(); ++suffix)
            name = base + separator + std::to_string(suffix);
        taken.push_back(name);
        names.push_back(name);
    }
    return names;
}
