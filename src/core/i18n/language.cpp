#include "i18n/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

QLocale g_shown = QLocale::c();
// What the last installTranslations() put in, taken out by the next; an
// application that ended took its own with it.
QList<QPointer<QTranslator>> g_installed;

bool isPlainC(const QString &locale)
{
    const QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return name == u"C" || name == u"POSIX";
}

// "de-AT" and "de_AT.UTF-8" alike give "de_AT".
QString normalName(const QString &language)
{
    QString name = language.section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'-', u'_');
    return name;
}

void loadInto(QCoreApplication *app, const QString &file)
{
    auto *translator = new QTranslator(app);
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        g_installed.append(translator);
    else
        delete translator;
}

} // namespace

QStringList wantedLanguages(const QString &messagesLocale, const QStringList &uiLanguages)
{
    // No locale at all is the C locale, as for GNU programs.
    if (messagesLocale.isEmpty() || isPlainC(messagesLocale))
        return {u"en"_s};
    return uiLanguages;
}

QStringList desktopLanguages()
{
    QString messages = qEnvironmentVariable("LC_ALL");
    if (messages.isEmpty())
        messages = qEnvironmentVariable("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qEnvironmentVariable("LANG");
    return wantedLanguages(messages, QLocale::system().uiLanguages());
}

QString chooseLanguage(const QStringList &wanted, const QStringList &shipped)
{
    for (const QString &w : wanted) {
        const QString name = normalName(w);
        const QString language = name.section(u'_', 0, 0);
        if (language.isEmpty())
            continue;
        if (language == u"en" || isPlainC(name))
            return u"en"_s;
        if (shipped.contains(name))
            return name;
        if (shipped.contains(language))
            return language;
    }
    return u"en"_s;
}

QStringList shippedLanguages(const QString &folder)
{
    QStringList languages;
    const QStringList files = QDir(folder).entryList({u"wendrow_*.qm"_s}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

QString installTranslations(const QStringList &wanted, const QString &folder)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return chooseLanguage(wanted, shippedLanguages(folder));
    for (const QPointer<QTranslator> &old : std::as_const(g_installed)) {
        if (old) {
            QCoreApplication::removeTranslator(old);
            delete old;
        }
    }
    g_installed.clear();
    const QString language = chooseLanguage(wanted, shippedLanguages(folder));
    // Translators are asked last installed first: the English plural forms answer
    // only what the chosen language's file leaves out.
    loadInto(app, u":/i18n/wendrow_en.qm"_s);
    if (language == u"en") {
        g_shown = QLocale::c();
        return language;
    }
    // Qt's own texts (the buttons of message boxes, the file dialog); "de_AT" takes
    // "de" when Qt has no file for the country.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString qtFile = qtFolder + u"/qtbase_"_s + language + u".qm"_s;
    loadInto(app, QFile::exists(qtFile)
                      ? qtFile
                      : qtFolder + u"/qtbase_"_s + language.section(u'_', 0, 0) + u".qm"_s);
    loadInto(app, folder + u"/wendrow_"_s + language + u".qm"_s);
    // The country the desktop asked for, where it speaks this language.
    QLocale shown(language);
    for (const QString &w : wanted) {
        if (normalName(w).section(u'_', 0, 0) == language.section(u'_', 0, 0)) {
            shown = QLocale(normalName(w));
            break;
        }
    }
    g_shown = shown;
    return language;
}

QLocale shownLocale()
{
    return g_shown;
}
