#include "ui/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/app_settings.h"

namespace {

const QString kLanguageKey = QStringLiteral("Settings/Language");

// Lives as long as the program: QCoreApplication keeps only pointers to its translators.
struct Translators
{
    QTranslator program;
    QTranslator qt;
    bool programInstalled = false;
    bool qtInstalled = false;
    UiLanguage language = UiLanguage::Japanese;
};

Translators &Installed()
{
    static Translators translators;
    return translators;
}

// "en", "en-US" and "en_US" are English; "eng" is not.
bool IsLanguage(const QString &tag, const QString &language)
{
    return tag.compare(language, Qt::CaseInsensitive) == 0
        || tag.startsWith(language + u'-', Qt::CaseInsensitive)
        || tag.startsWith(language + u'_', Qt::CaseInsensitive);
}

// Replaces the translator's contents and keeps it installed only when something was loaded.
bool Reload(QTranslator &translator, bool &bInstalled, const QString &file, const QString &folder)
{
    if (bInstalled) {
        QCoreApplication::removeTranslator(&translator);
        bInstalled = false;
    }
    if (file.isEmpty())
        return true;
    if (!translator.load(file, folder))
        return false;
    // Qt's English has nothing to translate: there is nothing to install either.
    if (translator.isEmpty())
        return true;
    bInstalled = QCoreApplication::installTranslator(&translator);
    return bInstalled;
}

} // namespace

UiLanguage LanguageForPreferences(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        if (IsLanguage(tag, QStringLiteral("ja")) || tag == u"C" || tag == u"POSIX")
            return UiLanguage::Japanese;
        if (IsLanguage(tag, QStringLiteral("en")))
            return UiLanguage::English;
    }
    return uiLanguages.isEmpty() ? UiLanguage::Japanese : UiLanguage::English;
}

UiLanguage ResolveLanguage(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Japanese:
        return UiLanguage::Japanese;
    case LanguageChoice::English:
        return UiLanguage::English;
    case LanguageChoice::System:
        break;
    }
    return LanguageForPreferences(QLocale::system().uiLanguages());
}

bool InstallUiLanguage(UiLanguage language)
{
    Translators &installed = Installed();
    installed.language = language;
    const bool bEnglish = language == UiLanguage::English;
    // The program's source texts are Japanese: only English needs a translation of them.
    const bool bProgram = Reload(installed.program, installed.programInstalled,
        bEnglish ? QStringLiteral("kelmora_en") : QString(), QStringLiteral(":/i18n"));
    const bool bQt = Reload(installed.qt, installed.qtInstalled,
        bEnglish ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_ja"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return bProgram && bQt;
}

UiLanguage InstalledUiLanguage()
{
    return Installed().language;
}

QLocale UiLocale(UiLanguage language)
{
    const QLocale::Language wanted
        = language == UiLanguage::English ? QLocale::English : QLocale::Japanese;
    const QLocale system = QLocale::system();
    if (system.language() == wanted)
        return system;
    return QLocale(wanted, wanted == QLocale::English ? QLocale::UnitedStates : QLocale::Japan);
}

LanguageChoice StoredLanguageChoice()
{
    const QString key = OpenAppSettings()->value(kLanguageKey).toString();
    if (key == u"ja")
        return LanguageChoice::Japanese;
    if (key == u"en")
        return LanguageChoice::English;
    return LanguageChoice::System;
}

void StoreLanguageChoice(LanguageChoice choice)
{
    QString key = QStringLiteral("system");
    if (choice == LanguageChoice::Japanese)
        key = QStringLiteral("ja");
    else if (choice == LanguageChoice::English)
        key = QStringLiteral("en");
    OpenAppSettings()->setValue(kLanguageKey, key);
}
