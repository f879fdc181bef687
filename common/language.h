#pragma once
// The one language a program's windows speak, chosen once at start-up by
// the rule the command line follows (command_line::MessageLanguage): Czech
// for a Czech locale, English for any other. Czech is the source language
// of every text; English comes from the program's translation, which lies
// beside the program (translations/<program>_en.qm), never in the working
// folder. Qt's own texts (the standard buttons, the fields' context menus)
// follow the same choice, so that no window mixes two languages.

#include <QLocale>
#include <QString>

#include "numbers/text_format.h"

namespace common {

// The language chosen; Czech until a program chooses.
lumavek::Language ProgramLanguage();

// The folder the program's translations lie in: translations/ below the
// program's own folder; empty when that cannot be named.
QString TranslationsFolder();

// Chooses the language and loads what goes with it: for English the
// program's translations `names` (e.g. "lumavek" for lumavek_en.qm) from
// `folder`, for Czech Qt's own Czech texts and the Czech plural forms of
// the program's counted texts (lumavek_cs.qm) where it has any. False when a translation the
// language needs is missing (the texts then stay in the source language).
bool UseLanguage(lumavek::Language language, const QStringList& names, const QString& folder);

// The language of the process's locale (LC_ALL, LC_MESSAGES, LANG, LANGUAGE),
// used with the translations beside the program.
bool UseLanguageOfLocale(const QStringList& names);

// Loads Qt's own translations for the locale, replacing those loaded before.
// False when the machine has none for that language.
bool LoadQtTranslations(const QLocale& locale);

}  // namespace common
