// The texts of the file managers' "Make mp3" entry: its Exec read back as a
// launcher reads it, the MIME types it is offered for, and its name and tooltip in
// each language.

#include "settings/verbfiles.h"
#include "support/execwords.h"
#include "support/filebytes.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace execwords;

namespace {

// A file's text as a key file reader has it.
KeyFile keyFileOf(const QByteArray &contents)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"entry"_s);
    return put(path, contents) ? readKeyFile(path) : KeyFile{};
}

const QString dolphin = u"kio/servicemenus/wendrow-make-mp3.desktop"_s;
const QString nemo = u"nemo/actions/wendrow-make-mp3.nemo_action"_s;

} // namespace

class VerbFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Undoing the string escapes, splitting by the Exec rule and expanding the
    // field codes gives the program back unchanged, followed by "--" and the files.
    void execReadsBack_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("plain") << u"/usr/bin/wendrow"_s;
        QTest::newRow("spaces") << u"/opt/My Tools/wendrow"_s;
        QTest::newRow("double quotes") << u"/opt/\"quoted\"/wendrow"_s;
        QTest::newRow("single quote") << u"/home/it's mine/wendrow"_s;
        QTest::newRow("dollar") << u"/opt/$HOME/${x}/wendrow"_s;
        QTest::newRow("percent and field codes") << u"/opt/100%/%F %f %%/wendrow"_s;
        QTest::newRow("backslashes") << u"/opt/a\\b\\\\c\\$\\\"/x\\"_s;
        QTest::newRow("backtick") << u"/opt/`id`/wendrow"_s;
        QTest::newRow("not ASCII") << u"/home/jürgen/Müsik/日本語/wendrow"_s;
        QTest::newRow("newline and tab") << u"/opt/two\nlines\tand tab/wendrow"_s;
        QTest::newRow("reserved") << u"/opt/a;b|c&d<e>f~g*h?i#j(k)/wendrow"_s;
    }
    void execReadsBack()
    {
        QFETCH(QString, program);
        const QString exec = shellVerbExec(program);
        // A key file value ends at the end of its line.
        QVERIFY(!exec.contains(u'\n') && !exec.contains(u'\r'));
        const std::optional<QStringList> args = splitDesktopExec(unescapeString(exec));
        QVERIFY2(args, qPrintable(exec));
        const QStringList files{u"/music/a b.wav"_s, u"/music/%F.wav"_s};
        QCOMPARE(expandFieldCodes(*args, files), (QStringList{program, u"--"_s} + files));
    }

    // The order of the two levels: a literal backslash takes four backslashes in the
    // file, a dollar sign two.
    void execText()
    {
        QCOMPARE(desktopExecArgument(u"a\\b$c\"d`e%f"_s), u"\"a\\\\b\\$c\\\"d\\`e%%f\""_s);
        QCOMPARE(shellVerbExec(u"/a\\b/$c"_s), u"\"/a\\\\\\\\b/\\\\$c\" -- %F"_s);
    }

    // Every text a file manager shows, untranslated and in each language: a key
    // that is missing, misspelled or in the wrong group leaves that language's users
    // with the English text, or with none.
    void translatedTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        const struct
        {
            QString language, name, comment;
        } texts[] = {
            {QString(), u"Make mp3"_s,
             u"Add the selected files and folders to Wendrow's queue to encode them to MP3"_s},
            {u"de"_s, u"MP3 erstellen"_s,
             u"Die ausgewählten Dateien und Ordner zur Warteschlange von Wendrow hinzufügen, "
             u"um sie in MP3 umzuwandeln"_s},
            {u"es"_s, u"Crear MP3"_s,
             u"Añadir los archivos y carpetas seleccionados a la cola de Wendrow para "
             u"codificarlos a MP3"_s},
            {u"fr"_s, u"Créer un MP3"_s,
             u"Ajouter les fichiers et dossiers sélectionnés à la file d’attente de Wendrow "
             u"pour les encoder en MP3"_s},
        };
        for (const auto &each : texts) {
            const QString suffix =
                each.language.isEmpty() ? QString() : u'[' + each.language + u']';
            const QString row = each.language.isEmpty() ? u"untranslated"_s : each.language;
            QTest::addRow("dolphin menu name %s", qPrintable(row))
                << dolphin << u"Desktop Entry"_s << u"Name"_s + suffix << each.name;
            QTest::addRow("dolphin action name %s", qPrintable(row))
                << dolphin << u"Desktop Action make-mp3"_s << u"Name"_s + suffix << each.name;
            QTest::addRow("nemo name %s", qPrintable(row))
                << nemo << u"Nemo Action"_s << u"Name"_s + suffix << each.name;
            QTest::addRow("nemo tooltip %s", qPrintable(row))
                << nemo << u"Nemo Action"_s << u"Comment"_s + suffix << each.comment;
        }
    }
    void translatedTexts()
    {
        QFETCH(QString, file);
        QFETCH(QString, group);
        QFETCH(QString, key);
        const std::vector<ShellVerbFile> files = shellVerbFiles(u"/usr/bin/wendrow"_s);
        const auto found = std::find_if(files.begin(), files.end(),
                                        [&](const ShellVerbFile &f) { return f.path == file; });
        QVERIFY(found != files.end());
        const KeyFile keys = keyFileOf(found->contents);
        QVERIFY2(keys[group].contains(key), qPrintable(key));
        QTEST(keys[group][key], "text");
    }

    // No language beyond the three, in no key beyond the texts: a stray or regional
    // key would win over the language's own for some of its users.
    void onlyTheseLanguages()
    {
        const QStringList expected{u"de"_s, u"es"_s, u"fr"_s};
        for (const ShellVerbFile &file : shellVerbFiles(u"/usr/bin/wendrow"_s)) {
            if (file.contents.startsWith("#!"))
                continue; // the script, no key file
            const KeyFile keys = keyFileOf(file.contents);
            for (auto group = keys.begin(); group != keys.end(); ++group) {
                QMap<QString, QStringList> languages; // by key
                for (const QString &key : group->keys()) {
                    const qsizetype open = key.indexOf(u'[');
                    if (open >= 0 && key.endsWith(u']'))
                        languages[key.left(open)] << key.mid(open + 1, key.size() - open - 2);
                    else
                        QVERIFY2(!key.contains(u'[') && !key.contains(u']'), qPrintable(key));
                }
                for (auto each = languages.begin(); each != languages.end(); ++each) {
                    QVERIFY2(each.key() == u"Name"_s || each.key() == u"Comment"_s,
                             qPrintable(file.path + u": "_s + each.key()));
                    QCOMPARE(each.value(), expected);
                }
            }
        }
    }

    // ".aif" and ".aiff" share their type, as ".ogg", ".oga" and ".opus" do, each named
    // once; the Ogg subtypes that file managers find by content come with them.
    void mimeClasses()
    {
        QCOMPARE(shellVerbClasses(),
                 (QStringList{u"audio/x-wav"_s, u"audio/x-aiff"_s, u"audio/flac"_s, u"audio/ogg"_s,
                              u"audio/x-vorbis+ogg"_s, u"audio/x-opus+ogg"_s, u"inode/directory"_s,
                              u"inode/mount-point"_s}));
    }
};

QTEST_GUILESS_MAIN(VerbFilesTest)
#include "test_verbfiles.moc"
