// A whole batch through the window with the real encoder process and clock: three
// files with different attributes, each MP3 decoded and its frame headers read.

#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "support/realencoderseams.h"
#include "wendrow/wendrow.h"

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct FrameHeader
{
    bool crc;
    int bitrate;
    int sampleRate;
    bool mono;
    bool privateBit;
    bool copyright;
    bool original;
};

FrameHeader firstFrame(const QByteArray &mp3)
{
    const auto *b = reinterpret_cast<const unsigned char *>(mp3.constData());
    static const int rates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int sampleRates[] = {44100, 48000, 32000, 0};
    return {!(b[1] & 1),      rates[b[2] >> 4], sampleRates[(b[2] >> 2) & 3],
            (b[3] >> 6) == 3, bool(b[2] & 1),   bool(b[3] & 8),
            bool(b[3] & 4)};
}

} // namespace

class BatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(u"Wendrow"_s); }

    void threeFilesInOneBatch()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        struct Case
        {
            QString name;
            int rate, channels, bitrate;
            bool mono, crc, privateBit, copyright, original, copy;
        };
        const Case cases[] = {
            {u"one.wav"_s, 44100, 2, 128, false, true, false, false, true, false},
            {u"-two.wav"_s, 48000, 2, 320, true, false, true, true, false, true},
            {u"three [Live].wav"_s, 32000, 1, 64, false, true, false, true, false, false},
        };

        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        window.BladePath->setText(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s);
        window.OutputFolder->setText(out);
        window.show();

        for (const Case &c : cases) {
            QFile f(dir.filePath(c.name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fixtures::toneWave(c.rate, quint16(c.channels), 1.5));
            f.close();
            TFileData *d = window.QueueFile(f.fileName()).record;
            QVERIFY(d);
            d->Bitrate = c.bitrate;
            d->Mono = c.mono;
            d->Checksums = c.crc;
            d->PrivateBit = c.privateBit;
            d->CopyrightBit = c.copyright;
            d->OriginalBit = c.original;
            d->CopyBit = c.copy;
        }
        window.RefreshTotals();
        window.Encode->click();
        QVERIFY(!window.Encode->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 60000);
        QVERIFY2(real.prompter.asked.isEmpty(),
                 qPrintable(real.prompter.asked.isEmpty() ? QString()
                                                          : real.prompter.asked.first().text));

        for (int i = 0; i < 3; ++i) {
            const Case &c = cases[i];
            const QueueRow *row = window.queueModel()->row(i);
            QVERIFY2(QRegularExpression(u"^Completed in \\d\\d:\\d\\d:\\d\\d$"_s)
                         .match(row->status)
                         .hasMatch(),
                     qPrintable(row->status));
            const QString mp3 = out + u'/' + QFileInfo(c.name).completeBaseName() + u".mp3";
            QVERIFY2(QFile::exists(mp3), qPrintable(mp3));
            QVERIFY(!QFile::exists(dir.filePath(QFileInfo(c.name).completeBaseName() + u".mp3")));
            QFile f(mp3);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const FrameHeader h = firstFrame(f.read(4));
            QCOMPARE(h.crc, c.crc);
            QCOMPARE(h.bitrate, c.bitrate);
            QCOMPARE(h.sampleRate, c.rate);
            QCOMPARE(h.mono, c.mono || c.channels == 1);
            QCOMPARE(h.privateBit, c.privateBit);
            QCOMPARE(h.copyright, c.copyright);
            QCOMPARE(h.original, c.original); // set only by -ORIGINAL, which follows -COPY

            QProcess decoder;
            decoder.start(u"mpg123"_s, {u"-q"_s, u"-w"_s, dir.filePath(u"decoded.wav"_s), mp3});
            QVERIFY(decoder.waitForFinished(30000));
            QCOMPARE(decoder.exitCode(), 0);
            QVERIFY(decoder.readAllStandardError().isEmpty());
            // 1.5 s of audio, give or take the encoder's delay and one frame.
            const qint64 decodedFrames = (QFileInfo(dir.filePath(u"decoded.wav"_s)).size() - 44) /
                                         (2 * (c.mono || c.channels == 1 ? 1 : 2));
            QVERIFY2(std::abs(decodedFrames - qint64(c.rate * 1.5)) <= 1152 * 2 + 576,
                     qPrintable(QString::number(decodedFrames)));
        }
    }
};

QTEST_MAIN(BatchTest)
#include "test_batch.moc"
