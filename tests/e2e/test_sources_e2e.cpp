// FLAC, Ogg Vorbis and Opus sources made by sox and opusenc, queued in the window and
// encoded by the real bladeenc: the MP3's rate, its tag as mutagen reads it, and its
// length against the source's, both decoded by ffmpeg.

#include "queue/queuemodel.h"
#include "support/realencoderseams.h"
#include "wendrow/wendrow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    bool ok = false;
    QByteArray out;
    QString err;
};

// Debian's python3 first: mutagen is its package, not some other interpreter's.
QString program(const QString &name)
{
    const QString own = QStandardPaths::findExecutable(name, {u"/usr/bin"_s});
    return own.isEmpty() ? QStandardPaths::findExecutable(name) : own;
}

Run run(const QString &name, const QStringList &args)
{
    Run r;
    const QString path = program(name);
    if (path.isEmpty()) {
        r.err = name + u" is not installed (scripts/test installs it)"_s;
        return r;
    }
    QProcess p;
    p.start(path, args);
    r.ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

int ffprobeRate(const QString &file)
{
    const Run r = run(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"a:0"_s,
                                     u"-show_entries"_s, u"stream=sample_rate"_s, u"-of"_s,
                                     u"default=noprint_wrappers=1:nokey=1"_s, file});
    return r.ok ? r.out.trimmed().toInt() : -1;
}

// Samples per channel that ffmpeg decodes from the file, at its own rate.
qint64 decodedSamples(const QString &file)
{
    const Run r = run(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-i"_s, file, u"-ac"_s, u"1"_s, u"-f"_s,
                                    u"s16le"_s, u"-"_s});
    return r.ok ? r.out.size() / 2 : -1;
}

// The tag as mutagen gives it: each frame's text, and the MPEG stream's rate.
QJsonObject mutagenTag(const QString &mp3)
{
    static const QString script = uR"(
import json, sys
from mutagen.mp3 import MP3
mp3 = MP3(sys.argv[1])
tags = mp3.tags or {}
out = {k: str(tags[k]) for k in ("TIT2", "TPE1", "TALB", "TDRC", "TCON", "TRCK", "COMM::eng") if k in tags}
out["genres"] = tags["TCON"].genres if "TCON" in tags else []
out["rate"] = mp3.info.sample_rate
print(json.dumps(out))
)"_s;
    const Run r = run(u"python3"_s, {u"-c"_s, script, mp3});
    if (!r.ok)
        qWarning().noquote() << r.err;
    return QJsonDocument::fromJson(r.out).object();
}

} // namespace

class SourcesE2eTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // sox makes `name` from its arguments ("-r 96000 ... synth 1 sine 440"); an .opus
    // goes through a WAV of the same name and opusenc, with `comments` as its own.
    bool make(const QString &name, const QString &soxArgs, const QStringList &comments = {})
    {
        const bool opus = name.endsWith(u".opus"_s);
        const QString target = opus ? path(name + u".wav"_s) : path(name);
        QStringList args = soxArgs.split(u' ');
        const qsizetype synth = args.indexOf(u"synth"_s);
        QStringList sox{u"-n"_s};
        if (!opus) {
            for (const QString &c : comments)
                sox << u"--add-comment"_s << c;
        }
        sox << args.mid(0, synth) << target << args.mid(synth);
        if (const Run r = run(u"sox"_s, sox); !r.ok) {
            qWarning().noquote() << r.err;
            return false;
        }
        if (!opus)
            return true;
        QStringList enc{u"--quiet"_s};
        for (const QString &c : comments)
            enc << u"--comment"_s << c;
        const Run r = run(u"opusenc"_s, enc << target << path(name));
        if (!r.ok)
            qWarning().noquote() << r.err;
        return r.ok;
    }

    // Queues the sources in the window and encodes them; each MP3 lands beside its source.
    void encode(const QStringList &sources)
    {
        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        window.BladePath->setText(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s);
        window.show();
        for (const QString &source : sources)
            QVERIFY2(window.QueueFile(source).record, qPrintable(source));
        window.RefreshTotals();
        window.Encode->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 60000);
        QVERIFY2(real.prompter.asked.isEmpty(),
                 qPrintable(real.prompter.asked.isEmpty() ? QString()
                                                          : real.prompter.asked.first().text));
        for (int i = 0; i < window.queueModel()->count(); ++i) {
            const QueueRow *row = window.queueModel()->row(i);
            QVERIFY2(row->status.startsWith(u"Completed in "_s), qPrintable(row->status));
        }
    }

    QString mp3Of(const QString &name) const
    {
        return path(QFileInfo(name).completeBaseName() + u".mp3"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(u"Wendrow"_s);
        QVERIFY(m_dir.isValid());
    }

    // A 96 kHz FLAC becomes a 48 kHz MP3 whose ID3v2 tag, read first by mutagen,
    // holds the Vorbis comments whole, and the year of the date.
    void flacCommentsReachTheMp3()
    {
        const QString name = u"Café 96k.flac"_s;
        QVERIFY(make(name, u"-r 96000 -b 24 -c 2 synth 1.5 sine 440"_s,
                     {u"TITLE=Café 日本"_s, u"ARTIST=Ensemble Ørsted"_s, u"ALBUM=Hall"_s,
                      u"DATE=2019-05-01"_s, u"GENRE=classical"_s, u"TRACKNUMBER=7"_s}));
        encode({path(name)});
        const QString mp3 = mp3Of(name);
        QVERIFY2(QFile::exists(mp3), qPrintable(mp3));
        QCOMPARE(ffprobeRate(mp3), 48000);
        const QJsonObject tag = mutagenTag(mp3);
        QCOMPARE(tag.value(u"rate"_s).toInt(), 48000);
        QCOMPARE(tag.value(u"TIT2"_s).toString(), u"Café 日本"_s);
        QCOMPARE(tag.value(u"TPE1"_s).toString(), u"Ensemble Ørsted"_s);
        QCOMPARE(tag.value(u"TALB"_s).toString(), u"Hall"_s);
        QCOMPARE(tag.value(u"TDRC"_s).toString(), u"2019"_s);
        QCOMPARE(tag.value(u"genres"_s).toVariant().toStringList(), QStringList{u"Classical"_s});
    }

    // A track number with its total, as Vorbis comments keep it, reaches the MP3 whole
    // from each format that holds them.
    void trackTotalReachesTheMp3_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("comment");
        QTest::newRow("flac n/total") << u"total-flac.flac"_s << u"TRACKNUMBER=3/12"_s;
        QTest::newRow("ogg n/total") << u"total-ogg.ogg"_s << u"TRACKNUMBER=3/12"_s;
        QTest::newRow("opus n/total") << u"total-opus.opus"_s << u"TRACKNUMBER=3/12"_s;
        QTest::newRow("ogg TRACKTOTAL") << u"tracktotal.ogg"_s << u"TRACKTOTAL=12"_s;
    }
    void trackTotalReachesTheMp3()
    {
        QFETCH(QString, name);
        QFETCH(QString, comment);
        QStringList comments{u"TITLE=Counted"_s, comment};
        if (!comment.startsWith(u"TRACKNUMBER="_s))
            comments << u"TRACKNUMBER=3"_s;
        QVERIFY(make(name, u"-r 48000 -b 16 -c 2 synth 1 sine 440"_s, comments));
        encode({path(name)});
        const QJsonObject tag = mutagenTag(mp3Of(name));
        QCOMPARE(tag.value(u"TIT2"_s).toString(), u"Counted"_s);
        QCOMPARE(tag.value(u"TRCK"_s).toString(), u"3/12"_s);
    }

    // An AIFF's NAME, AUTH and ANNO chunks, put after what sox wrote, reach the MP3.
    void aiffTextsReachTheMp3()
    {
        const QString name = u"texts.aiff"_s;
        QVERIFY(make(name, u"-r 44100 -b 16 -c 2 synth 1 sine 440"_s));
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("FORM") && bytes.size() % 2 == 0);
        const auto be32 = [](quint32 n) -> QByteArray {
            return QByteArray(1, char(n >> 24)) + char(n >> 16) + char(n >> 8) + char(n);
        };
        const auto chunk = [&](const QByteArray &id, const QByteArray &text) -> QByteArray {
            return id + be32(quint32(text.size())) + text +
                   (text.size() % 2 ? QByteArray(1, '\0') : QByteArray());
        };
        bytes += chunk("NAME", u"Air 日本"_s.toUtf8()) + chunk("AUTH", "Bach") +
                 chunk("ANNO", "Take two");
        bytes.replace(4, 4, be32(quint32(bytes.size() - 8)));
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        file.close();
        encode({path(name)});
        const QJsonObject tag = mutagenTag(mp3Of(name));
        QCOMPARE(tag.value(u"TIT2"_s).toString(), u"Air 日本"_s);
        QCOMPARE(tag.value(u"TPE1"_s).toString(), u"Bach"_s);
        QCOMPARE(tag.value(u"COMM::eng"_s).toString(), u"Take two"_s);
    }

    // The MP3 lasts as long as its source. Both are decoded by ffmpeg and their samples
    // counted; the MP3's Info frame tells ffmpeg to trim LAME's delay and padding, so
    // the lengths agree within a frame. A resampled source is compared in seconds.
    void lengthKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sox");
        QTest::addColumn<int>("mp3Rate");
        QTest::newRow("opus") << u"tone.opus"_s << u"-r 48000 -b 16 -c 2 synth 2.3 sine 440"_s
                              << 48000;
        QTest::newRow("opus made from 44.1 kHz")
            << u"from44k.opus"_s << u"-r 44100 -b 16 -c 1 synth 1.7 sine 440"_s << 48000;
        QTest::newRow("ogg vorbis")
            << u"vorbis.ogg"_s << u"-r 44100 -c 2 synth 2.1 sine 440"_s << 44100;
        QTest::newRow("flac 96 kHz")
            << u"flac96k.flac"_s << u"-r 96000 -b 24 -c 2 synth 1.9 sine 440"_s << 48000;
    }
    void lengthKept()
    {
        QFETCH(QString, name);
        QFETCH(QString, sox);
        QFETCH(int, mp3Rate);
        QVERIFY(make(name, sox));
        encode({path(name)});
        const QString mp3 = mp3Of(name);
        QCOMPARE(ffprobeRate(mp3), mp3Rate);
        const int sourceRate = ffprobeRate(path(name));
        const qint64 source = decodedSamples(path(name));
        const qint64 decoded = decodedSamples(mp3);
        QVERIFY(source > 0 && decoded > 0);
        const double extraMs = (double(decoded) / mp3Rate - double(source) / sourceRate) * 1000.0;
        qInfo("%s: source %lld samples at %d Hz, MP3 %lld at %d Hz: %.1f ms longer",
              qPrintable(name), source, sourceRate, decoded, mp3Rate, extraMs);
        QVERIFY2(qAbs(extraMs) <= 1152.0 * 1000 / mp3Rate, qPrintable(QString::number(extraMs)));
    }
};

QTEST_MAIN(SourcesE2eTest)
#include "test_sources_e2e.moc"
