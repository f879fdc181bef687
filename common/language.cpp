/*
 * Switches the process between Czech and English by swapping the installed Qt translators.
 * UseLanguage records the language, drops the program's former translators, then loads the new
 * ones and Qt's own. The language, Qt's translator and the program's translators live in
 * function-level statics, and the two translator stores own what they point to. Installing needs
 * the application object, so the choice is made after that exists.
 */
#include "common/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <utility>
#include <vector>

#include "command_line/command_line.h"
#include "common/program_folder.h"

namespace common {

namespace {

lumavek::Language& LanguageStore()
{
    static lumavek::Language language = lumavek::Language::Czech;
    return language;
}

QTranslator*& QtTranslatorStore()
{
    static QTranslator* installed = nullptr;
    return installed;
}

std::vector<QTranslator*>& ProgramTranslatorsStore()
{
    static std::vector<QTranslator*> installed;
    return installed;
}

void RemoveProgramTranslations()
{
    // The list is emptied before the loop, so the store never holds a deleted pointer.
    for (QTranslator* t : std::exchange(ProgramTranslatorsStore(), {})) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

}  // namespace

lumavek::Language ProgramLanguage() { return LanguageStore(); }

QString TranslationsFolder()
{
    const QString folder = ProgramFolder();
    if (folder.isEmpty()) return {};
    return QDir(folder).filePath(QStringLiteral("translations"));
}

bool LoadQtTranslations(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    // The result is only kept here, because the former translator has to go even when the new one
    // fails to load; Qt's texts then fall back to their built-in English.
    const bool loaded = translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (QTranslator* old = std::exchange(QtTranslatorStore(), nullptr)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    if (!loaded) return false;
    QtTranslatorStore() = translator.release();
    QCoreApplication::installTranslator(QtTranslatorStore());
    return true;
}

namespace {

bool InstallProgramTranslation(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // An absolute folder only: a relative one would be the working folder's.
    if (folder.isEmpty() || QDir::isRelativePath(folder) || !translator->load(file, folder)) return false;
    // Qt does not take ownership of an installed translator, so the store receives it on the next
    // line; on the failed path above, the unique_ptr frees it.
    QCoreApplication::installTranslator(translator.get());
    ProgramTranslatorsStore().push_back(translator.release());
    return true;
}

}  // namespace

bool UseLanguage(lumavek::Language language, const QStringList& names, const QString& folder)
{
    LanguageStore() = language;
    RemoveProgramTranslations();
    if (language == lumavek::Language::Czech) {
        // Only the plural forms of counted texts; without them a Czech text
        // keeps its one source form, so a missing file is no failure.
        for (const QString& name : names) InstallProgramTranslation(name + QStringLiteral("_cs"), folder);
        // Only Qt's own Czech texts decide the result here.
        return LoadQtTranslations(QLocale(QLocale::Czech, QLocale::Czechia));
    }
    // Qt's texts are English by themselves.
    LoadQtTranslations(QLocale(QLocale::C));
    // A missing file does not end the loop, so the remaining names still get their translations.
    // An empty list counts as success.
    bool all = true;
    for (const QString& name : names) {
        if (!InstallProgramTranslation(name + QStringLiteral("_en"), folder)) all = false;
    }
    return all;
}

bool UseLanguageOfLocale(const QStringList& names)
{
    return UseLanguage(command_line::MessageLanguage(command_line::ProcessEnvironment()), names,
                       TranslationsFolder());
}

}  // namespace common
