// The file-manager entry as files in a temporary data folder: their modes and
// contents, each started the way its file manager starts it, and the failures.

#include "linux/shellverbfiles.h"
#include "support/execwords.h"
#include "support/filebytes.h"
#include "support/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace execwords;

namespace {

const QString serviceMenu = u"kio/servicemenus/wendrow-make-mp3.desktop"_s;
const QString nemoAction = u"nemo/actions/wendrow-make-mp3.nemo_action"_s;
const QString nautilusScript = u"nautilus/scripts/Make mp3"_s;

int modeOf(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

bool write(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).path()) && put(path, bytes);
}

// The arguments a program got, as the stand-in prints them: each ended by a NUL.
QStringList printed(const QByteArray &output)
{
    QStringList args;
    for (const QByteArray &arg : output.split('\0'))
        args << QFile::decodeName(arg);
    args.removeLast(); // after the last NUL
    return args;
}

// A key's value for a locale (lang_COUNTRY.ENCODING@MODIFIER), looked up as the
// desktop entry rules have a reader do it, the untranslated value last.
QString localeValue(const QMap<QString, QString> &group, const QString &key, QString locale)
{
    QString modifier;
    if (const qsizetype at = locale.indexOf(u'@'); at >= 0) {
        modifier = locale.mid(at);
        locale.truncate(at);
    }
    if (const qsizetype dot = locale.indexOf(u'.'); dot >= 0)
        locale.truncate(dot);
    const QString language = locale.section(u'_', 0, 0);
    QStringList tries;
    if (locale.contains(u'_')) {
        if (!modifier.isEmpty())
            tries << locale + modifier;
        tries << locale;
    }
    if (!modifier.isEmpty())
        tries << language + modifier;
    tries << language;
    for (const QString &each : std::as_const(tries)) {
        if (group.contains(key + u'[' + each + u']'))
            return group[key + u'[' + each + u']'];
    }
    return group.value(key);
}

} // namespace

class ShellVerbFilesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_data;
    QString m_program; // the stand-in, under a name that needs every kind of quoting
    QStringList m_paths;

    QString data(const QString &name) const { return m_data + u'/' + name; }

    // Runs argv and gives what the stand-in printed.
    static QStringList run(const QStringList &argv, const QProcessEnvironment &env = {})
    {
        QProcess p;
        if (!env.isEmpty())
            p.setProcessEnvironment(env);
        p.start(argv.first(), argv.mid(1));
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0)
            return {u"(failed: "_s + QString::fromLocal8Bit(p.readAllStandardError()) + u')'};
        return printed(p.readAllStandardOutput());
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_data = m_dir->filePath(u"data home"_s);
        m_program = m_dir->filePath(u"bin 'it's' \"q\" $HOME %F %% \\n\\/stand in"_s);
        QVERIFY(write(m_program, "#!/bin/sh\nfor a; do printf '%s\\0' \"$a\"; done\n"));
        QVERIFY(QFile::setPermissions(m_program,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Selected paths with everything a command line could take for its own.
        const QString music = m_dir->filePath(u"music"_s);
        m_paths = {music + u"/two  spaces.wav"_s,      music + u"/\"double\" and 'single'.aif"_s,
                   music + u"/$HOME and `id`.wav"_s,   music + u"/a*b?.wav"_s,
                   music + u"/100% %F %%.wav"_s,       music + u"/back\\slash\\.wav"_s,
                   music + u"/ lead and trail .wav "_s};
        // What a glob or a split at blanks would turn the paths into.
        QVERIFY(write(music + u"/aXbY.wav"_s, "x"));
        QVERIFY(write(music + u"/two"_s, "x"));
    }
    void cleanup() { m_dir.reset(); }

    // Each file in its place with its mode; a second add gives the same files.
    void writesTheThreeFiles()
    {
        ShellVerbFiles verb(m_data);
        QCOMPARE(verb.add(m_program), QString());
        QCOMPARE(modeOf(data(serviceMenu)), 0755);
        QCOMPARE(modeOf(data(nemoAction)), 0644);
        QCOMPARE(modeOf(data(nautilusScript)), 0755);
        QCOMPARE(modeOf(data(u"kio"_s)), 0700); // made for the owner only

        const KeyFile dolphin = readKeyFile(data(serviceMenu));
        QCOMPARE(dolphin[u"Desktop Entry"_s][u"Type"_s], u"Service"_s);
        QCOMPARE(
            dolphin[u"Desktop Entry"_s][u"MimeType"_s],
            u"audio/x-wav;audio/x-aiff;audio/flac;audio/ogg;audio/x-vorbis+ogg;audio/x-opus+ogg;inode/directory;inode/mount-point;"_s);
        QCOMPARE(dolphin[u"Desktop Entry"_s][u"Actions"_s], u"make-mp3;"_s);
        QCOMPARE(dolphin[u"Desktop Action make-mp3"_s][u"Name"_s], u"Make mp3"_s);
        const KeyFile nemo = readKeyFile(data(nemoAction));
        QCOMPARE(nemo.keys(), QStringList{u"Nemo Action"_s});
        QCOMPARE(nemo[u"Nemo Action"_s][u"Name"_s], u"Make mp3"_s);
        QCOMPARE(nemo[u"Nemo Action"_s][u"Selection"_s], u"notnone"_s);
        QCOMPARE(
            nemo[u"Nemo Action"_s][u"Mimetypes"_s],
            u"audio/x-wav;audio/x-aiff;audio/flac;audio/ogg;audio/x-vorbis+ogg;audio/x-opus+ogg;inode/directory;inode/mount-point;"_s);
        QVERIFY(readAll(data(nautilusScript)).startsWith("#!/bin/sh\n"));

        QList<QByteArray> first;
        for (const QString &name : {serviceMenu, nemoAction, nautilusScript})
            first << readAll(data(name));
        QCOMPARE(verb.add(m_program), QString());
        QList<QByteArray> second;
        for (const QString &name : {serviceMenu, nemoAction, nautilusScript})
            second << readAll(data(name));
        QCOMPARE(second, first);
    }

    // The validator of Debian 12 says only what it says of every service menu.
    void serviceMenuValidates()
    {
        const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is missing");
        QCOMPARE(ShellVerbFiles(m_data).add(m_program), QString());
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(validator, {data(serviceMenu)});
        QVERIFY(p.waitForFinished(10000));
        QStringList unexpected;
        for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
            const bool dolphinKey =
                line.contains(u"is present in group \"Desktop Entry\", but the type is "
                              u"\"Service\" while this key is only valid for type "
                              u"\"Application\""_s) &&
                (line.contains(u"key \"MimeType\""_s) || line.contains(u"key \"Actions\""_s));
            if (!line.isEmpty() && !dolphinKey)
                unexpected << line;
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
    }

    // The menu shows the entry in the user's language, a regional locale included,
    // and in English where the program does not speak it.
    void entryInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << u"de_DE.UTF-8"_s << u"MP3 erstellen"_s;
        QTest::newRow("Austrian German") << u"de_AT.UTF-8"_s << u"MP3 erstellen"_s;
        QTest::newRow("Swiss German, no encoding") << u"de_CH"_s << u"MP3 erstellen"_s;
        QTest::newRow("French") << u"fr_FR.UTF-8"_s << u"Créer un MP3"_s;
        QTest::newRow("Canadian French") << u"fr_CA.UTF-8"_s << u"Créer un MP3"_s;
        QTest::newRow("Belgian French with a modifier")
            << u"fr_BE.UTF-8@euro"_s << u"Créer un MP3"_s;
        QTest::newRow("Spanish") << u"es_ES.UTF-8"_s << u"Crear MP3"_s;
        QTest::newRow("Mexican Spanish") << u"es_MX.UTF-8"_s << u"Crear MP3"_s;
        QTest::newRow("English") << u"en_GB.UTF-8"_s << u"Make mp3"_s;
        QTest::newRow("Swedish") << u"sv_SE.UTF-8"_s << u"Make mp3"_s;
        QTest::newRow("Valencian") << u"ca_ES.UTF-8@valencia"_s << u"Make mp3"_s;
        QTest::newRow("C") << u"C"_s << u"Make mp3"_s;
    }
    void entryInTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QCOMPARE(ShellVerbFiles(m_data).add(m_program), QString());
        const KeyFile dolphin = readKeyFile(data(serviceMenu));
        const QMap<QString, QString> nemo = readKeyFile(data(nemoAction))[u"Nemo Action"_s];
        QCOMPARE(localeValue(dolphin[u"Desktop Action make-mp3"_s], u"Name"_s, locale), name);
        QCOMPARE(localeValue(dolphin[u"Desktop Entry"_s], u"Name"_s, locale), name);
        QCOMPARE(localeValue(nemo, u"Name"_s, locale), name);
        // The tooltip in the same language as the name.
        const QString tooltip = localeValue(nemo, u"Comment"_s, locale);
        QVERIFY(tooltip.contains(u"Wendrow"_s));
        QCOMPARE(tooltip == nemo[u"Comment"_s], name == u"Make mp3"_s);
        // The script keeps its one name: a name that followed the locale would leave
        // the old script behind.
        QVERIFY(QFileInfo(data(nautilusScript)).isFile());
    }

    // Dolphin: the string escapes undone, the Exec rule, then %F.
    void serviceMenuStartsTheProgram()
    {
        QCOMPARE(ShellVerbFiles(m_data).add(m_program), QString());
        const QString exec =
            readKeyFile(data(serviceMenu))[u"Desktop Action make-mp3"_s][u"Exec"_s];
        const std::optional<QStringList> args = splitDesktopExec(unescapeString(exec));
        QVERIFY2(args, qPrintable(exec));
        const std::optional<QStringList> argv = expandFieldCodes(*args, m_paths);
        QVERIFY(argv);
        QCOMPARE(argv->first(), m_program);
        QCOMPARE(run(*argv), QStringList{u"--"_s} + m_paths);
    }

    // Nemo: the string escapes undone, "%%" and %F expanded, then GLib's shell rules.
    void nemoActionStartsTheProgram()
    {
        QCOMPARE(ShellVerbFiles(m_data).add(m_program), QString());
        const QMap<QString, QString> action = readKeyFile(data(nemoAction))[u"Nemo Action"_s];
        QCOMPARE(action[u"Quote"_s], u"double"_s);
        const QString exec = unescapeString(action[u"Exec"_s]);
        // Nemo takes an Exec in angle brackets for a path inside its actions folder.
        QVERIFY(!exec.startsWith(u'<'));
        const std::optional<QStringList> argv = splitShellWords(nemoExpand(exec, m_paths));
        QVERIFY2(argv, qPrintable(exec));
        QCOMPARE(*argv, (QStringList{m_program, u"--"_s} + m_paths));
        QCOMPARE(run(*argv), QStringList{u"--"_s} + m_paths);
    }

    // Nautilus starts the script in the folder it shows, the selected names its
    // arguments, relative to that folder. The newline-separated list it also puts
    // in the environment is never read: it would split a name that holds a newline.
    void nautilusScriptStartsTheProgram_data()
    {
        QTest::addColumn<QString>("folder"); // where Nautilus starts it, below the test's
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected"); // below folder, or absolute
        const QStringList hard{u"a\nb.wav"_s,        u"-x.wav"_s,          u"--"_s,
                               u"two  spaces.wav"_s, u"a*b?.wav"_s,        u"$HOME `id`.wav"_s,
                               u"'q' \"d\".aif"_s,   u"back\\slash.wav"_s, u" lead .wav\n"_s};
        QTest::newRow("names") << u"music"_s << hard << hard;
        QTest::newRow("folder ending in a newline") << u"music\n"_s << hard << hard;
        QTest::newRow("the root") << u"/"_s << QStringList{u"x.wav"_s} << QStringList{u"/x.wav"_s};
        QTest::newRow("absolute stays")
            << u"music"_s << QStringList{u"/srv/a\nb.wav"_s} << QStringList{u"/srv/a\nb.wav"_s};
        QTest::newRow("nothing selected") << u"music"_s << QStringList() << QStringList();
    }
    void nautilusScriptStartsTheProgram()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QCOMPARE(ShellVerbFiles(m_data).add(m_program), QString());
        const QString here = folder == u"/"_s ? folder : m_dir->filePath(folder);
        if (here != u"/"_s) {
            // What a glob or a split at newlines would turn the names into.
            QVERIFY(write(here + u"/aXbY.wav"_s, "x"));
            QVERIFY(write(here + u"/a"_s, "x"));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"_s, here + u"/a\n"_s);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(here);
        p.start(u"/bin/sh"_s, QStringList{data(nautilusScript)} + names);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QByteArray out = p.readAllStandardOutput();
        if (names.isEmpty()) {
            QCOMPARE(out, QByteArray());
            return;
        }
        QStringList absolute;
        for (const QString &name : std::as_const(expected))
            absolute << (name.startsWith(u'/') || here == u"/"_s ? name : here + u'/' + name);
        QCOMPARE(printed(out), QStringList{u"--"_s} + absolute);
    }

    // Other entries in those folders are not the program's to touch.
    void otherFilesSurvive()
    {
        const QStringList others{
            u"kio/servicemenus/other.desktop"_s, u"nemo/actions/other.nemo_action"_s,
            u"nautilus/scripts/Make mp3 too"_s, u"nautilus/scripts/sub/Make mp3"_s};
        for (const QString &name : others)
            QVERIFY(write(data(name), name.toUtf8()));
        ShellVerbFiles verb(m_data);
        QCOMPARE(verb.add(m_program), QString());
        QCOMPARE(verb.remove(), QString());
        for (const QString &name : {serviceMenu, nemoAction, nautilusScript})
            QVERIFY2(!QFileInfo::exists(data(name)), qPrintable(name));
        for (const QString &name : others)
            QCOMPARE(readAll(data(name)), name.toUtf8());
        // What is gone already is no failure, nor a data folder that is not there.
        QCOMPARE(verb.remove(), QString());
        QCOMPARE(ShellVerbFiles(m_dir->filePath(u"none"_s)).remove(), QString());
        QVERIFY(!QFileInfo::exists(m_dir->filePath(u"none"_s)));
    }

    // The first file that cannot be written ends it, naming the path; the file
    // before it stays, the one after it is not written.
    void writeFailure_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<QString>("named");
        QTest::newRow("read-only folder") << true << nemoAction;
        QTest::newRow("a file in place of a folder") << false << u"nemo"_s;
    }
    void writeFailure()
    {
        QFETCH(bool, readOnlyFolder);
        QFETCH(QString, named);
        if (readOnlyFolder) {
            if (::geteuid() == 0)
                QSKIP("root writes into a read-only folder");
            QVERIFY(QDir().mkpath(data(u"nemo/actions"_s)));
            QVERIFY(
                QFile::setPermissions(data(u"nemo/actions"_s), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            QVERIFY(write(data(u"nemo"_s), "a file"));
        }
        const QString error = ShellVerbFiles(m_data).add(m_program);
        if (readOnlyFolder)
            QFile::setPermissions(data(u"nemo/actions"_s),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(error.startsWith(data(named) + u": "), qPrintable(error));
        QVERIFY(error.size() > data(named).size() + 2); // with the reason
        QVERIFY(QFileInfo::exists(data(serviceMenu)));
        QVERIFY(!QFileInfo::exists(data(nautilusScript)));
    }

    // A disk that fills while the entry is written again leaves the files that
    // were there whole, says which one failed, and leaves no scrap beside them.
    void fullDiskKeepsTheOldFiles_data()
    {
        QTest::addColumn<bool>("tmpfs");
        QTest::newRow("file-size limit") << false;
        QTest::newRow("small tmpfs") << true;
    }
    void fullDiskKeepsTheOldFiles()
    {
        QFETCH(bool, tmpfs);
        std::unique_ptr<SmallTmpfs> disk;
        QString home = m_data;
        if (tmpfs) {
            disk = std::make_unique<SmallTmpfs>(256 * 1024);
            if (!disk->isMounted())
                QSKIP(qPrintable(disk->why()));
            home = disk->filePath(u"data"_s);
        }
        ShellVerbFiles verb(home);
        QCOMPARE(verb.add(m_program), QString());
        QList<QByteArray> before;
        for (const QString &name : {serviceMenu, nemoAction, nautilusScript})
            before << readAll(home + u'/' + name);
        // Another program, so every file would change.
        const QString other = m_dir->filePath(u"other program"_s);
        QVERIFY(write(other, "#!/bin/sh\n"));
        QString error;
        if (tmpfs) {
            QFile filler(disk->filePath(u"filler"_s));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
            error = verb.add(other);
        } else {
            const FileSizeLimit limit(16);
            QVERIFY(limit.isSet());
            error = verb.add(other);
        }
        QVERIFY2(error.startsWith(home + u'/' + serviceMenu + u": "_s), qPrintable(error));
        QVERIFY(error.size() > home.size() + serviceMenu.size() + 3); // with the reason
        QList<QByteArray> after;
        for (const QString &name : {serviceMenu, nemoAction, nautilusScript})
            after << readAll(home + u'/' + name);
        QCOMPARE(after, before);
        QCOMPARE(QDir(QFileInfo(home + u'/' + serviceMenu).path())
                     .entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QFileInfo(serviceMenu).fileName()});
    }

    // A file there with another mode gets the entry's own: a script that cannot
    // be run is no entry.
    void modeOfAFileThatWasThere()
    {
        ShellVerbFiles verb(m_data);
        QCOMPARE(verb.add(m_program), QString());
        QVERIFY(::chmod(QFile::encodeName(data(nautilusScript)).constData(), 0600) == 0);
        QVERIFY(::chmod(QFile::encodeName(data(nemoAction)).constData(), 0600) == 0);
        QCOMPARE(verb.add(m_program), QString());
        QCOMPARE(modeOf(data(nautilusScript)), 0755);
        QCOMPARE(modeOf(data(nemoAction)), 0644);
    }

    // A name that does not lead to a program is refused before anything is written.
    void missingProgram()
    {
        const QString gone = m_dir->filePath(u"gone/wendrow"_s);
        const QString error = ShellVerbFiles(m_data).add(gone);
        QVERIFY2(error.startsWith(gone + u": "), qPrintable(error));
        QVERIFY(!QFileInfo::exists(m_data));
    }

    // A folder where the script would be is not deleted, and says why; the other
    // two files go all the same.
    void removeFailure()
    {
        ShellVerbFiles verb(m_data);
        QCOMPARE(verb.add(m_program), QString());
        QVERIFY(QFile::remove(data(nautilusScript)));
        QVERIFY(QDir().mkpath(data(nautilusScript)));
        const QString error = verb.remove();
        QVERIFY2(error.startsWith(data(nautilusScript) + u": "), qPrintable(error));
        QVERIFY(QFileInfo(data(nautilusScript)).isDir());
        QVERIFY(!QFileInfo::exists(data(serviceMenu)));
        QVERIFY(!QFileInfo::exists(data(nemoAction)));
    }

    void defaultDataHome_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        const QString fallback = QDir::homePath() + u"/.local/share"_s;
        QTest::newRow("unset") << false << QString() << fallback;
        QTest::newRow("empty") << true << QString() << fallback;
        QTest::newRow("relative") << true << u"data"_s << fallback;
        QTest::newRow("absolute") << true << u"/srv/u/data/"_s << u"/srv/u/data"_s;
    }
    void defaultDataHome()
    {
        QFETCH(bool, set);
        QFETCH(QString, value);
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        if (set)
            qputenv("XDG_DATA_HOME", QFile::encodeName(value));
        else
            qunsetenv("XDG_DATA_HOME");
        const QString home = ShellVerbFiles::defaultDataHome();
        if (wasSet)
            qputenv("XDG_DATA_HOME", before);
        else
            qunsetenv("XDG_DATA_HOME");
        QTEST(home, "expected");
    }
};

QTEST_GUILESS_MAIN(ShellVerbFilesTest)
#include "test_shellverbfiles.moc"
