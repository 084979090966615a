#include "exchange/imaging_api.h"

#include <charconv>

#include "exchange/color_names.h"

bool ParseImageBackground(std::string_view text, ImageBackground &out)
{
    static constexpr std::pair<std::string_view, BackgroundKind> NAMED[] = {
        { "auto", BackgroundKind::Auto },
        { "transparent", BackgroundKind::Transparent },
        { "corner", BackgroundKind::Corner },
    };
    for (const auto &[name, kind] : NAMED) {
        if (text == name) {
            out = { kind, 0, out.lightness };
            return true;
        }
    }
    constexpr std::string_view THRESHOLD = "threshold:";
    if (text.starts_with(THRESHOLD)) {
        const std::string_view digits = text.substr(THRESHOLD.size());
        int lightness = -1;
        const auto [end, ec]
            = std::from_chars(digits.data(), digits.data() + digits.size(), lightness);
        if (ec != std::errc() || end != digits.data() + digits.size() || lightness < 0
            || lightness > 100)
            return false;
        out = { BackgroundKind::Threshold, 0, lightness };
        return true;
    }
    // Only the full "#RRGGBB": a bare word could be mistaken for a colour name.
    if (text.size() != 7 || text[0] != '#')
        return false;
    const std::optional<ColorRef> color = ParseHexColor(text);
    if (!color)
        return false;
    out = { BackgroundKind::Color, *color, out.lightness };
    return true;
}
