// `wendrow --encode` as a user runs it: no display, the real bladeenc, real files;
// what it prints, its exit status and the MP3s it leaves.

#include "support/audiofixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

QString binary(const QString &name)
{
    return qEnvironmentVariable("WENDROW_BIN_DIR") + u'/' + name;
}

struct Run
{
    int status = -1;
    QStringList lines; // standard output
    QString errors;
};

QProcessEnvironment headlessEnvironment(const QString &configHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(u"XDG_CONFIG_HOME"_s, configHome);
    return env;
}

void startWendrow(QProcess &p, const QString &configHome, const QStringList &args)
{
    p.setProcessEnvironment(headlessEnvironment(configHome));
    p.start(binary(u"wendrow"_s),
            QStringList{u"--encode"_s, u"--encoder="_s + binary(u"bladeenc"_s)} + args);
}

Run finished(QProcess &p)
{
    Run run;
    if (!p.waitForFinished(120000))
        return run;
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    run.lines = out.split(u'\n', Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(p.readAllStandardError());
    return run;
}

Run wendrow(const QString &configHome, const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    startWendrow(p, configHome, args);
    if (!p.waitForStarted())
        return {};
    p.write(input);
    p.closeWriteChannel();
    return finished(p);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool writeTone(const QString &path, double seconds, int seed = 0)
{
    return writeFile(path, fixtures::toneWave(44100, 2, seconds, seed));
}

// A tone with a LIST/INFO title, as many recorders write one.
QByteArray titledTone(const QByteArray &title)
{
    QByteArray wave = fixtures::toneWave(44100, 2, 1);
    QByteArray text = title + '\0';
    if (text.size() % 2)
        text += '\0';
    const auto le32 = [](qint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (8 * i)) & 0xff);
        return b;
    };
    const QByteArray info = "INFO" + QByteArray("INAM") + le32(qint32(text.size())) + text;
    wave += "LIST" + le32(qint32(info.size())) + info;
    wave.replace(4, 4, le32(qint32(wave.size() - 8)));
    return wave;
}

// The ID3v2 title of an MP3 as mutagen reads it; empty when it has none.
QString id3v2Title(const QString &mp3)
{
    QProcess reader;
    reader.start(u"/usr/bin/python3"_s,
                 {u"-c"_s,
                  u"import sys\nfrom mutagen.id3 import ID3\n"
                  u"t = ID3(sys.argv[1])\nprint(t['TIT2'].text[0], t.version[1])\n"_s,
                  mp3});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}

// Every MP3 below a folder, by path relative to it.
QStringList mp3sBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, {u"*.mp3"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// Whether an MP3 is whole: a decoder reads it to its end without a complaint.
bool decodes(const QString &mp3)
{
    QProcess probe;
    probe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s, u"format=duration"_s,
                               u"-of"_s, u"csv=p=0"_s, mp3});
    return probe.waitForFinished(30000) && probe.exitCode() == 0 &&
           probe.readAllStandardError().isEmpty() &&
           probe.readAllStandardOutput().trimmed().toDouble() > 0.5;
}

QStringList withPrefix(const QStringList &lines, const QString &prefix)
{
    QStringList matching;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            matching << line;
    }
    return matching;
}

} // namespace

class HeadlessE2ETest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A folder holding a good file, a cut-off one, one whose MP3 is there and one
    // that is no audio: a line each, then the summary.
    void folderOfEveryKind_data()
    {
        QTest::addColumn<QStringList>("policy");
        QTest::addColumn<QByteArray>("stored"); // the window's settings file
        QTest::addColumn<QString>("oldLine");
        const QString kept = u"kept: %1/old.wav -> %1/old.mp3: its MP3 is there already"_s;
        QTest::newRow("default without a terminal keeps") << QStringList{} << QByteArray() << kept;
        // The window's own checks say nothing of who is there to ask.
        QTest::newRow("default keeps, the window's check off too")
            << QStringList{} << QByteArray("[General]\nOffOverwrite=1\nOffSpace=1\n") << kept;
        QTest::newRow("--overwrite=no keeps")
            << QStringList{u"--overwrite=no"_s} << QByteArray() << kept;
        QTest::newRow("--overwrite=yes replaces")
            << QStringList{u"--overwrite=yes"_s} << QByteArray()
            << u"encoded: %1/old.wav -> %1/old.mp3"_s;
    }

    void folderOfEveryKind()
    {
        QFETCH(QStringList, policy);
        QFETCH(QByteArray, stored);
        QFETCH(QString, oldLine);
        QTemporaryDir dir;
        const QString music = dir.filePath(u"music"_s);
        QVERIFY(QDir().mkpath(music));
        QVERIFY(writeTone(music + u"/good.wav"_s, 2));
        const QByteArray whole = fixtures::toneWave(44100, 2, 3);
        QVERIFY(writeFile(music + u"/cut.wav"_s, whole.left(whole.size() / 3)));
        QVERIFY(writeTone(music + u"/old.wav"_s, 1));
        QVERIFY(writeFile(music + u"/old.mp3"_s, "an older MP3"));
        QVERIFY(writeFile(music + u"/fake.wav"_s, "not audio at all"));
        const QString config = dir.filePath(u"config"_s);
        if (!stored.isEmpty()) {
            QVERIFY(QDir().mkpath(config + u"/Ulvesk"_s));
            QVERIFY(writeFile(config + u"/Ulvesk/Wendrow.conf"_s, stored));
        }

        const Run run = wendrow(config, policy + QStringList{music});
        QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
        // Refusals come first; the rest as the files end, which several at once
        // makes an order of their own.
        const QStringList expected{
            u"refused: %1/fake.wav: not a supported format"_s.arg(music),
            u"encoded: %1/cut.wav -> %1/cut.mp3: bladeenc: %1/cut.wav is shorter than its header "
            u"says (cut off?); what it holds was encoded"_s.arg(music),
            u"encoded: %1/good.wav -> %1/good.mp3"_s.arg(music),
            oldLine.arg(music),
        };
        QStringList ended = run.lines.mid(1, 3);
        QStringList endings = expected.mid(1);
        ended.sort();
        endings.sort();
        QCOMPARE(run.lines.value(0), expected.first());
        QCOMPARE(ended, endings);
        QCOMPARE(run.lines.size(), 5);
        const bool replaced = oldLine.startsWith(u"encoded"_s);
        QVERIFY2(run.lines.last().startsWith(
                     u"summary: 4 files, %1 encoded, %2 kept, 0 skipped, 0 failed, 1 refused, "
                     u"0 stopped, "_s.arg(replaced ? 3 : 2)
                         .arg(replaced ? 0 : 1)),
                 qPrintable(run.lines.last()));
        QCOMPARE(run.status, 1);
        for (const char *name : {"good.mp3", "cut.mp3"})
            QVERIFY(decodes(music + u'/' + QLatin1StringView(name)));
        QFile old(music + u"/old.mp3"_s);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll() != "an older MP3", replaced);
        if (replaced)
            QVERIFY(decodes(old.fileName()));
        // A headless run only reads the settings: nothing is made or changed there.
        if (stored.isEmpty()) {
            QVERIFY(!QFileInfo::exists(config));
        } else {
            QFile conf(config + u"/Ulvesk/Wendrow.conf"_s);
            QVERIFY(conf.open(QIODevice::ReadOnly));
            QCOMPARE(conf.readAll(), stored);
            QCOMPARE(QDir(config + u"/Ulvesk"_s).count(), 3u); // ".", ".." and the file
        }
    }

    // Every file encoded, into the target folder: the only exit status 0.
    void allEncodedIntoTarget()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(u"in/sub"_s)));
        QVERIFY(QDir().mkpath(dir.filePath(u"out"_s)));
        QVERIFY(writeFile(dir.filePath(u"in/a.wav"_s), titledTone("Мумий Тролль")));
        QVERIFY(writeTone(dir.filePath(u"in/sub/b.wav"_s), 1, 1));
        const Run run =
            wendrow(dir.filePath(u"config"_s), {u"--output"_s, dir.filePath(u"out"_s),
                                                u"--bitrate=64"_s, dir.filePath(u"in"_s)});
        QCOMPARE(run.status, 0);
        QCOMPARE(withPrefix(run.lines, u"encoded: "_s).size(), 2);
        QCOMPARE(mp3sBelow(dir.filePath(u"out"_s)), (QStringList{u"a.mp3"_s, u"b.mp3"_s}));
        QCOMPARE(mp3sBelow(dir.filePath(u"in"_s)), QStringList{});
        // The source's tag goes into the MP3 as the window writes it: ID3v2.4, whole.
        QCOMPARE(id3v2Title(dir.filePath(u"out/a.mp3"_s)), u"Мумий Тролль 4"_s);
    }

    // The report written to a full disk: the MP3 is made all the same, and the lost
    // lines are said on standard error with a status that is not success.
    void reportToAFullDisk()
    {
        QTemporaryDir dir;
        QVERIFY(writeTone(dir.filePath(u"a.wav"_s), 1, 1));
        QProcess p;
        p.setStandardOutputFile(u"/dev/full"_s);
        startWendrow(p, dir.filePath(u"config"_s), {dir.filePath(u"a.wav"_s)});
        QVERIFY2(p.waitForStarted(), qPrintable(p.errorString()));
        const Run run = finished(p);
        QCOMPARE(run.status, 1);
        QVERIFY2(
            run.errors.contains(u"wendrow: cannot write the report: No space left on device"_s),
            qPrintable(run.errors));
        QVERIFY(QFileInfo(dir.filePath(u"a.mp3"_s)).size() > 0);
    }

    // find -print0 | wendrow --encode -0 --files-from=-: names with newlines, spaces
    // and a leading dash are paths, nothing else.
    void nulSeparatedNames()
    {
        QTemporaryDir dir;
        const QStringList names{u"two words.wav"_s, u"line\nbreak.wav"_s, u"-dash.wav"_s,
                                u" lead and trail .wav"_s};
        QByteArray list;
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY(writeTone(dir.filePath(names[i]), 1, i));
            list += QFile::encodeName(dir.filePath(names[i])) + '\0';
        }
        const Run run = wendrow(dir.filePath(u"config"_s), {u"-0"_s, u"--files-from=-"_s}, list);
        QVERIFY2(run.status == 0, qPrintable(run.lines.join(u'\n') + run.errors));
        QCOMPARE(withPrefix(run.lines, u"encoded: "_s).size(), names.size());
        QVERIFY(run.lines.contains(u"encoded: %1 -> %2"_s.arg(
            dir.filePath(u"line\\nbreak.wav"_s), dir.filePath(u"line\\nbreak.mp3"_s))));
        for (const QString &name : names)
            QVERIFY2(decodes(dir.filePath(name.chopped(4) + u".mp3"_s)), qPrintable(name));

        // The same list split at newlines names other files, which are not there.
        const Run lines = wendrow(dir.filePath(u"config"_s), {u"--files-from=-"_s}, list);
        QCOMPARE(lines.status, 1);
    }

    // SIGTERM mid-batch: the encoder stops, its partial MP3 goes, the summary is
    // printed and the status is 128 + 15.
    void sigtermLeavesNoPartialMp3()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 4; ++i)
            QVERIFY(writeTone(dir.filePath(u"long%1.wav"_s.arg(i)), 120, i));
        QProcess p;
        startWendrow(p, dir.filePath(u"config"_s), {u"--files-at-once=2"_s, dir.path()});
        QVERIFY(p.waitForStarted());
        // Stopped while the first two MP3s grow.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dir.filePath(u"long0.mp3"_s)).size() > 10000, 30000);
        ::kill(pid_t(p.processId()), SIGTERM);
        const Run run = finished(p);
        QCOMPARE(run.status, 143);
        QCOMPARE(mp3sBelow(dir.path()), QStringList{});
        // A line for each running file; the two not started count in the summary.
        QCOMPARE(withPrefix(run.lines, u"stopped: "_s).size(), 2);
        QVERIFY2(run.lines.last().startsWith(u"summary: 4 files, 0 encoded, 0 kept, 0 skipped, "
                                             u"0 failed, 0 refused, 4 stopped, "_s),
                 qPrintable(run.lines.join(u'\n')));
        // No encoder is left writing.
        QTest::qWait(500);
        QCOMPARE(mp3sBelow(dir.path()), QStringList{});
    }

    // Shards 0/3, 1/3 and 2/3 run one after the other, and side by side under GNU
    // parallel, encode every file exactly once, and to the same MP3s.
    void shardsCoverEveryFileOnce()
    {
        QTemporaryDir dir;
        const QString in = dir.filePath(u"in"_s);
        const QString out = dir.filePath(u"out"_s);
        QVERIFY(QDir().mkpath(in + u"/x"_s));
        QVERIFY(QDir().mkpath(in + u"/y"_s));
        QVERIFY(QDir().mkpath(out));
        QStringList all;
        for (int i = 0; i < 9; ++i) {
            QVERIFY(writeTone(in + u"/x/t%1.wav"_s.arg(i), 0.5, i));
            all << u"t%1.mp3"_s.arg(i);
        }
        // A second source of one MP3: it meets the first in the same shard, where the
        // second is skipped rather than written over the first's MP3.
        QVERIFY(writeTone(in + u"/y/t0.wav"_s, 0.5, 20));
        const QString config = dir.filePath(u"config"_s);

        QStringList encoded;
        int kept = 0;
        int shardsWithT0 = 0;
        for (int k = 0; k < 3; ++k) {
            const Run run = wendrow(config, {u"--shard=%1/3"_s.arg(k), u"-o"_s, out, in});
            QVERIFY2(run.status == 0 || run.status == 1, qPrintable(run.errors));
            encoded += withPrefix(run.lines, u"encoded: "_s);
            kept += int(withPrefix(run.lines, u"skipped: "_s).size());
            const QStringList t0 = run.lines.filter(u"/t0.wav"_s);
            QVERIFY(t0.size() == 0 || t0.size() == 2);
            shardsWithT0 += t0.isEmpty() ? 0 : 1;
        }
        QCOMPARE(shardsWithT0, 1);
        QCOMPARE(encoded.size(), 9);
        QCOMPARE(QSet<QString>(encoded.cbegin(), encoded.cend()).size(), 9);
        QCOMPARE(kept, 1);
        QCOMPARE(mp3sBelow(out), all);

        if (QStandardPaths::findExecutable(u"parallel"_s).isEmpty())
            QSKIP("GNU parallel is not installed (scripts/test installs it)");
        const QString parallelOut = dir.filePath(u"parallel"_s);
        QVERIFY(QDir().mkpath(parallelOut));
        QProcess parallel;
        parallel.setProcessEnvironment(headlessEnvironment(config));
        parallel.start(u"parallel"_s,
                       {u"--will-cite"_s, u"--halt"_s, u"never"_s, binary(u"wendrow"_s),
                        u"--encode"_s, u"--encoder="_s + binary(u"bladeenc"_s), u"--shard={}/3"_s,
                        u"--output="_s + parallelOut, in, u":::"_s, u"0"_s, u"1"_s, u"2"_s});
        QVERIFY(parallel.waitForFinished(120000));
        const QString lines = QString::fromUtf8(parallel.readAllStandardOutput());
        QCOMPARE(lines.count(u"encoded: "_s), 9);
        QCOMPARE(mp3sBelow(parallelOut), all);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::newRow("bad option")
            << QStringList{u"--colour"_s, u"x"_s} << u"wendrow: unrecognized option '--colour'\n"_s;
        QTest::newRow("no paths") << QStringList{} << u"wendrow: no paths given"_s;
        QTest::newRow("missing list") << QStringList{u"--files-from=/nonexistent/list"_s}
                                      << u"wendrow: cannot read /nonexistent/list"_s;
        QTest::newRow("missing target") << QStringList{u"-o"_s, u"/nonexistent/out"_s, u"x"_s}
                                        << u"wendrow: the target folder is not a folder"_s;
        QTest::newRow("missing encoder") << QStringList{u"--encoder=/nonexistent/enc"_s, u"x"_s}
                                         << u"wendrow: encoder not found: /nonexistent/enc"_s;
        QTest::newRow("ask without a terminal")
            << QStringList{u"--overwrite=ask"_s, u"x"_s} << u"wendrow: 'ask' needs a terminal"_s;
    }

    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const Run run = wendrow(dir.filePath(u"config"_s), args);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.errors.startsWith(error), qPrintable(run.errors));
        QVERIFY(run.lines.isEmpty());
    }
};

QTEST_GUILESS_MAIN(HeadlessE2ETest)
#include "test_headless_e2e.moc"
