#include "cli/desktop_language.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// "ja_JP.UTF-8@x" is "ja_JP"; "C.UTF-8" is "C".
std::string_view Tag(std::string_view entry)
{
    return entry.substr(0, entry.find_first_of(".@"));
}

bool IsLanguage(std::string_view tag, std::string_view language)
{
    return tag.substr(0, language.size()) == language
        && (tag.size() == language.size() || tag[language.size()] == '_'
            || tag[language.size()] == '-');
}

const char *Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
}

} // namespace

PageLanguage LanguageOfEnvironment(const std::string &languages, const std::string &locale)
{
    std::vector<std::string_view> entries;
    std::string_view list = languages;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (colon != 0)
            entries.push_back(list.substr(0, colon));
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    if (!locale.empty())
        entries.push_back(locale);
    for (const std::string_view entry : entries) {
        const std::string_view tag = Tag(entry);
        if (IsLanguage(tag, "ja") || tag == "C" || tag == "POSIX")
            return PageLanguage::Japanese;
        if (IsLanguage(tag, "en"))
            return PageLanguage::English;
    }
    return entries.empty() ? PageLanguage::Japanese : PageLanguage::English;
}

PageLanguage DesktopLanguage()
{
    const char *locale = Environment("LC_ALL");
    if (!locale)
        locale = Environment("LC_MESSAGES");
    if (!locale)
        locale = Environment("LANG");
    const char *languages = Environment("LANGUAGE");
    return LanguageOfEnvironment(languages ? languages : "", locale ? locale : "");
}
