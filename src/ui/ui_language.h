// The interface language: which one the user's choice and the desktop's preferences give, and
// the translators (the program's and Qt's own) that make the interface speak it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// Japanese is the language of the source texts; English comes from the embedded translation.
enum class UiLanguage { Japanese, English };

// The choice in the View menu; System follows the desktop's preferred languages.
enum class LanguageChoice { System, Japanese, English };

// The language for the desktop's preferred UI languages, most preferred first ("en-US", "ja",
// "C"): Japanese or English, whichever comes first. The C and POSIX locales and an empty list
// give Japanese; a list with neither gives English, which more people read than Japanese.
UiLanguage LanguageForPreferences(const QStringList &uiLanguages);

// The language a choice stands for on this desktop (QLocale::system().uiLanguages()).
UiLanguage ResolveLanguage(LanguageChoice choice);

// Installs the translators of `language` in place of those installed before: the program's
// texts and Qt's own (buttons of questions, file, print and preview dialogs) from Qt's
// translation folder. Qt then sends QEvent::LanguageChange to every window. True when every
// translation the language needs was found.
bool InstallUiLanguage(UiLanguage language);
// The language installed last; Japanese before any installation.
UiLanguage InstalledUiLanguage();
// The locale dates and numbers are written in, so that they read in the window's language:
// the desktop's own locale when it speaks that language (its country's order of day and
// month), else the language's plain locale (Japan, the United States).
QLocale UiLocale(UiLanguage language);

// The choice kept in the settings ("Settings"/"Language": "system", "ja" or "en"); System when
// it is not set or not known.
LanguageChoice StoredLanguageChoice();
void StoreLanguageChoice(LanguageChoice choice);
