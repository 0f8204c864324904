#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the program speaks, chosen once at start-up for the window, the
// headless mode and the tests alike.

// The languages the desktop asks for, best first (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG). As with GNU programs, a "C" or "POSIX" locale means English
// whatever LANGUAGE says, so scripts run with LC_ALL=C read the English texts.
[[nodiscard]] QStringList desktopLanguages();
// The rule of desktopLanguages(): messagesLocale is the first set of LC_ALL,
// LC_MESSAGES and LANG, uiLanguages what the toolkit made of them and LANGUAGE.
[[nodiscard]] QStringList wantedLanguages(const QString &messagesLocale,
                                          const QStringList &uiLanguages);

// The first of wanted ("de-AT", "fr", "pt_BR") that shipped holds, by its full name
// and then by its language alone; "en" when none matches or English comes first.
[[nodiscard]] QString chooseLanguage(const QStringList &wanted, const QStringList &shipped);

// The languages with a wendrow_<lang>.qm in folder.
[[nodiscard]] QStringList shippedLanguages(const QString &folder);

// Installs the English plural forms (the fallback of every language), then the
// chosen language's own texts and Qt's, in place of those an earlier call put in,
// and returns the language. folder holds the program's .qm files; tests may give
// their own.
QString installTranslations(const QStringList &wanted = desktopLanguages(),
                            const QString &folder = QStringLiteral(":/i18n"));

// The locale shown numbers and sizes are written in: the C locale for English, so
// its texts stay those of any locale ("1234", "2.37x").
[[nodiscard]] QLocale shownLocale();
