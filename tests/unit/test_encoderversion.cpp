/*
 * Checks how probeEncoderVersion() finds the version text in an encoder's binary: it searches for
 * a marker, takes up to four bytes after it and gives a caption when they form a number, otherwise
 * an empty string. Most tests build a file from filler, marker and version bytes, write it to a
 * temporary folder and compare the caption. Others cover how much of the file is read and which
 * kinds of path are opened at all. The last table calls isDecimalNumber() directly, with texts
 * longer than the four bytes a file can supply.
 */
#include "encode/encoderversion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// 13 bytes long, the same as the overlap between chunks that placement_data() counts with.
const QByteArray marker = "MP3 Encoder v";

// Filler with no part of the marker in it.
QByteArray filler(qsizetype size)
{
    // The marker has no x and no NUL, so filler cannot complete a piece of it. Index 0 is a NUL,
    // so text right before filler ends there.
    QByteArray bytes(size, 'x');
    for (qsizetype i = 0; i < size; i += 61)
        bytes[i] = '\0';
    return bytes;
}

// A file of `size` bytes (at least what is put in) with marker and version bytes
// starting at `at`.
QByteArray withMarkerAt(qsizetype at, const QByteArray &version, qsizetype size = 0)
{
    // The size is a minimum: withMarkerAt(5000, "7") makes a file of 5014 bytes that ends right
    // after the version.
    QByteArray bytes = filler(at) + marker + version;
    if (bytes.size() < size)
        bytes += filler(size - bytes.size());
    return bytes;
}

} // namespace

class EncoderVersionTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString write(const QByteArray &bytes)
    {
        // Counts across all tests, so each call gets a file of its own and no row sees another
        // row's bytes.
        static int n = 0;
        const QString path = m_dir.filePath(u"enc%1"_s.arg(++n));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // This process's bytes read, from /proc/self/io; -1 when it cannot be read.
    static qint64 bytesRead()
    {
        // The rchar line counts the bytes that read calls returned, also those from the page
        // cache, so a file written a moment ago still counts. The text before the number is 7
        // characters long.
        QFile io(u"/proc/self/io"_s);
        if (!io.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : io.readAll().split('\n')) {
            if (line.startsWith("rchar: "))
                return line.mid(7).toLongLong();
        }
        return -1;
    }

private Q_SLOTS:
    // The four bytes after the marker, as text up to a NUL, must be a number.
    void versionBytes_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("caption");

        QTest::newRow("0.94") << QByteArray("0.94") << u"v 0.94"_s;
        QTest::newRow("0.94.2 gives four bytes") << QByteArray("0.94.2") << u"v 0.94"_s;
        QTest::newRow("1.10") << QByteArray("1.10") << u"v 1.10"_s;
        QTest::newRow("1.00 and more") << QByteArray("1.00\nBuilt") << u"v 1.00"_s;
        // The length is given because QByteArray would otherwise stop at the first NUL of the
        // literal.
        QTest::newRow("0.9 and NUL") << QByteArray("0.9\0", 4) << u"v 0.9"_s;
        QTest::newRow("1 NUL then letters") << QByteArray("1\0ab", 4) << u"v 1"_s;
        // A blank after the number spoils it, while the leading blank two rows down is accepted
        // and kept, which gives two blanks in the caption.
        QTest::newRow("1.0 and a blank") << QByteArray("1.0 ") << QString();
        QTest::newRow("ab12") << QByteArray("ab12") << QString();
        QTest::newRow("leading blank") << QByteArray(" 1.0") << u"v  1.0"_s;
        QTest::newRow("sign") << QByteArray("+1.5") << u"v +1.5"_s;
        // Digits on one side of the point are enough, before it or after it. The point alone has
        // none and is refused.
        QTest::newRow("minus, no digit before the point") << QByteArray("-.5\0", 4) << u"v -.5"_s;
        QTest::newRow("no digit after the point") << QByteArray("5.\0\0", 4) << u"v 5."_s;
        QTest::newRow("a point alone") << QByteArray(".\0\0\0", 4) << QString();
        QTest::newRow("a sign alone") << QByteArray("-\0\0\0", 4) << QString();
        QTest::newRow("two points") << QByteArray("1..0") << QString();
        QTest::newRow("four NULs") << QByteArray(4, '\0') << QString();
        // The caption shows the text as it stands in the file, not its value, so this is not
        // turned into 100000.
        QTest::newRow("exponent") << QByteArray("1e5\0", 4) << u"v 1e5"_s;
        QTest::newRow("exponent with sign") << QByteArray("1E+5") << u"v 1E+5"_s;
        QTest::newRow("exponent, letter after") << QByteArray("1e5x") << QString();
        QTest::newRow("exponent without digits") << QByteArray("1e\0\0", 4) << QString();
        QTest::newRow("exponent sign without digits") << QByteArray("2e-\0", 4) << QString();
        QTest::newRow("exponent alone") << QByteArray("e5\0\0", 4) << QString();
        QTest::newRow("digits then a blank") << QByteArray("12  ") << QString();
        QTest::newRow("tab before") << QByteArray("\t1.0") << QString();
        // A byte above 127 is negative where char is signed, and must be refused like any other
        // character that is no part of a number.
        QTest::newRow("high byte") << QByteArray("1.0\xB0") << QString();
    }
    void versionBytes()
    {
        QFETCH(QByteArray, version);
        QFETCH(QString, caption);
        QCOMPARE(probeEncoderVersion(write("bladeenc " + marker + version + filler(40))), caption);
    }

    // Where the marker lies against the 4096-byte chunks, each after the first
    // starting 13 bytes before the end of the one before (0, 4083, 8166, ...).
    void placement_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("caption");

        QTest::newRow("at the start") << withMarkerAt(0, "1.00", 9000) << u"v 1.00"_s;
        // The marker fills 4082 to 4094, so only the first version byte, at 4095, is still in the
        // first chunk; the other three lie beyond it.
        QTest::newRow("ending 14 bytes before the boundary")
            << withMarkerAt(4082, "1.00", 9000) << u"v 1.00"_s;
        QTest::newRow("ending at the boundary, version in the next chunk")
            << withMarkerAt(4083, "1.00", 9000) << u"v 1.00"_s;
        // The marker's last byte is at 4096, just outside the first chunk. Only the second chunk,
        // which starts at 4083, holds the marker whole.
        QTest::newRow("in the last 12 bytes of the first chunk")
            << withMarkerAt(4084, "1.00", 9000) << u"v 1.00"_s;
        QTest::newRow("across the first boundary")
            << withMarkerAt(4090, "1.00", 9000) << u"v 1.00"_s;
        QTest::newRow("one byte in the first chunk")
            << withMarkerAt(4095, "1.00", 9000) << u"v 1.00"_s;
        // The second chunk covers 4083 to 8178 and the marker ends at 8179, so it is whole only in
        // the third chunk, from 8166.
        QTest::newRow("in the last 12 bytes of the second chunk")
            << withMarkerAt(8167, "0.94", 9000) << u"v 0.94"_s;
        QTest::newRow("across the second boundary")
            << withMarkerAt(8175, "0.94", 12000) << u"v 0.94"_s;
        QTest::newRow("deep in a larger file")
            << withMarkerAt(200000, "1.10", 300000) << u"v 1.10"_s;
        QTest::newRow("file of the marker and version only")
            << withMarkerAt(0, "1.10") << u"v 1.10"_s;
        // Missing bytes at the end of the file end the text as a NUL does.
        QTest::newRow("at the end, three bytes after") << withMarkerAt(5000, "1.0") << u"v 1.0"_s;
        QTest::newRow("at the end, one byte after") << withMarkerAt(5000, "7") << u"v 7"_s;
        QTest::newRow("at the very end") << withMarkerAt(5000, {}) << QString();
        // Twelve bytes are all but the final v, which is not enough for a match.
        QTest::newRow("cut short at the end") << filler(5000) + marker.left(12) << QString();
        QTest::newRow("no marker") << filler(20000) << QString();
        QTest::newRow("lower case is no marker")
            << filler(100) + "mp3 encoder v1.00" + filler(100) << QString();
        // The search ends at the first marker even when its bytes are no number, so the good
        // version after it is not used.
        QTest::newRow("the first marker counts")
            << withMarkerAt(100, "ab12") + marker + "1.00" << QString();
        QTest::newRow("the first marker counts, across a boundary")
            << withMarkerAt(4090, "1.10") + marker + "ab12" << u"v 1.10"_s;
        QTest::newRow("empty file") << QByteArray() << QString();
        // Seven bytes, fewer than the 13 that a step to the next chunk goes back.
        QTest::newRow("smaller than the overlap") << QByteArray("MP3 Enc") << QString();
    }
    void placement()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caption);
        const QString path = write(bytes);
        // An empty path gives an empty caption too, so a failed write would look just like the
        // rows that expect none.
        QVERIFY(!path.isEmpty());
        QCOMPARE(probeEncoderVersion(path), caption);
    }

    // Reading stops at the chunk that holds the marker; the file is never read whole.
    void stopsAtTheMarker()
    {
        // The file has 4 MiB, far above the limit tested below. The marker at 5000 lies in the
        // second chunk, so two chunks have to be enough.
        const QString path = write(withMarkerAt(5000, "1.00", 4 << 20));
        const qint64 before = bytesRead();
        QCOMPARE(probeEncoderVersion(path), u"v 1.00"_s);
        const qint64 after = bytesRead();
        // Comes after the caption check, so that part still runs where the counters cannot be
        // read.
        if (before < 0 || after < 0)
            QSKIP("/proc/self/io is not readable here");
        // Two chunks and the version, and the counters' own read of /proc/self/io.
        QVERIFY2(after - before < 3 * 4096 + 4096, qPrintable(QString::number(after - before)));
    }

    void notARegularFile()
    {
        QCOMPARE(probeEncoderVersion(m_dir.filePath(u"missing"_s)), QString());
        QCOMPARE(probeEncoderVersion(QString()), QString());
        QVERIFY(QDir(m_dir.path()).mkdir(u"folder"_s));
        QCOMPARE(probeEncoderVersion(m_dir.filePath(u"folder"_s)), QString());
        // A named pipe with no writer would block a plain open.
        const QByteArray fifo = QFile::encodeName(m_dir.filePath(u"pipe"_s));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        // The probe has to return by itself here; nothing in this test would ever let a blocked
        // open go.
        QCOMPARE(probeEncoderVersion(QFile::decodeName(fifo)), QString());
        // A pipe that a writer holds open, with a marker waiting in it, is not read either.
        const int writer = ::open(fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        // Opened for both directions because a non-blocking open for writing alone fails on a pipe
        // without a reader.
        QVERIFY(writer >= 0);
        const QByteArray text = marker + "1.00";
        QCOMPARE(::write(writer, text.constData(), size_t(text.size())), ssize_t(text.size()));
        QCOMPARE(probeEncoderVersion(QFile::decodeName(fifo)), QString());
        ::close(writer);
        // A character device that never reaches an end, so reading on until the end of the file
        // would not stop.
        QCOMPARE(probeEncoderVersion(u"/dev/zero"_s), QString());
    }

    // A symbolic link to the encoder is followed.
    void symbolicLink()
    {
        const QString target = write(withMarkerAt(10, "0.94"));
        const QString link = m_dir.filePath(u"link"_s);
        QVERIFY(QFile::link(target, link));
        QCOMPARE(probeEncoderVersion(link), u"v 0.94"_s);
    }

    void isDecimalNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("long") << QByteArray("  -123.456e+78") << true;
        QTest::newRow("digits") << QByteArray("12") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("blanks") << QByteArray("   ") << false;
        // The NUL ends the text, so the letters after it do not count, although the array is six
        // bytes long.
        QTest::newRow("ends at NUL") << QByteArray("3.5\0zz", 6) << true;
        // After the exponent only digits may follow; a point there is refused.
        QTest::newRow("exponent then point") << QByteArray("1e5.0") << false;
    }
    void isDecimalNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, number);
        // The leading colons reach the free function, which the slot of the same name hides inside
        // the class.
        QCOMPARE(::isDecimalNumber(text), number);
    }
};

QTEST_APPLESS_MAIN(EncoderVersionTest)
#include "test_encoderversion.moc"
