// The desktop's language for what the command line writes in words for people (a web page),
// chosen from the environment as the window chooses its own.
#pragma once

#include <string>

#include "exchange/web_page_writer.h"

// `languages` is LANGUAGE's colon-separated list, `locale` the first set of LC_ALL,
// LC_MESSAGES and LANG. Japanese when the first Japanese, C or POSIX entry comes before any
// English one, or when there is no entry at all; English otherwise.
PageLanguage LanguageOfEnvironment(const std::string &languages, const std::string &locale);
// The same for this process's environment.
PageLanguage DesktopLanguage();
