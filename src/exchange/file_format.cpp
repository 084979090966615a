#include "exchange/file_format.h"

#include <cctype>

namespace {

struct FormatInfo
{
    FileFormat format;
    const char *title;
    const char *extensions; // space-separated, without dots; the first is the default
    bool readable;
    bool writable;
    bool imaging;
};

constexpr FormatInfo kFormats[] = {
    { FileFormat::Kmr, "Kelmora", "kmr", true, true, false },
    { FileFormat::Xml, "webpbn XML", "xml pbn", true, true, false },
    { FileFormat::Non, ".non", "non", true, true, false },
    { FileFormat::Olsak, "Olsak .g", "g", true, true, false },
    { FileFormat::Png, "PNG", "png", true, true, true },
    { FileFormat::Gif, "GIF", "gif", true, false, true },
    { FileFormat::Bmp, "BMP", "bmp", true, true, true },
    { FileFormat::Jpeg, "JPEG", "jpg jpeg", true, false, true },
    { FileFormat::Svg, "SVG", "svg", false, true, false },
    { FileFormat::Pdf, "PDF", "pdf", false, true, true },
    { FileFormat::Html, "web page", "html htm", false, true, false },
};

const FormatInfo &InfoOf(FileFormat format)
{
    for (const FormatInfo &info : kFormats) {
        if (info.format == format)
            return info;
    }
    return kFormats[0];
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool HasExtension(const FormatInfo &info, const std::string &extension)
{
    std::string_view list = info.extensions;
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        if (list.substr(0, space) == extension)
            return true;
        list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
    }
    return false;
}

std::string Patterns(const FormatInfo &info)
{
    std::string patterns;
    std::string_view list = info.extensions;
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        patterns += (patterns.empty() ? "*." : " *.") + std::string(list.substr(0, space));
        list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
    }
    return patterns;
}

std::string FilterOf(const FormatInfo &info)
{
    return std::string(info.title) + " (" + Patterns(info) + ")";
}

} // namespace

std::optional<FileFormat> FormatFromPath(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    return FormatFromName(name.substr(dot + 1));
}

std::optional<FileFormat> FormatFromName(std::string_view name)
{
    const std::string extension = Lower(name);
    if (extension.empty())
        return std::nullopt;
    for (const FormatInfo &info : kFormats) {
        if (HasExtension(info, extension))
            return info.format;
    }
    return std::nullopt;
}

const char *FormatTitle(FileFormat format)
{
    return InfoOf(format).title;
}
bool CanRead(FileFormat format)
{
    return InfoOf(format).readable;
}
bool CanWrite(FileFormat format)
{
    return InfoOf(format).writable;
}
bool NeedsImaging(FileFormat format)
{
    return InfoOf(format).imaging;
}

std::vector<std::string> ImportFilters()
{
    std::vector<std::string> filters;
    std::string all;
    for (const FormatInfo &info : kFormats) {
        if (!info.readable)
            continue;
        filters.push_back(FilterOf(info));
        all += (all.empty() ? "" : " ") + Patterns(info);
    }
    filters.insert(filters.begin(), "All puzzles (" + all + ")");
    return filters;
}

std::vector<std::string> ExportFilters()
{
    std::vector<std::string> filters;
    for (const FormatInfo &info : kFormats) {
        if (info.writable)
            filters.push_back(FilterOf(info));
    }
    return filters;
}

std::optional<FileFormat> FormatFromFilter(std::string_view filter)
{
    for (const FormatInfo &info : kFormats) {
        if (filter == FilterOf(info))
            return info.format;
    }
    return std::nullopt;
}

std::string DefaultExtension(FileFormat format)
{
    const std::string_view list = InfoOf(format).extensions;
    return "." + std::string(list.substr(0, list.find(' ')));
}
