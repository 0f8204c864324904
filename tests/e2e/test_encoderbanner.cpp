// The version caption the window finds in the encoder we build.
#include "encode/encoderversion.h"
#include "version.h"

#include <QTest>

using namespace Qt::StringLiterals;

class EncoderBannerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtEncoder()
    {
        const QString bin = qEnvironmentVariable("WENDROW_BIN_DIR");
        QVERIFY(!bin.isEmpty());
        QCOMPARE(probeEncoderVersion(bin + u"/bladeenc"_s),
                 u"v "_s + QLatin1StringView(BLADEENC_VERSION));
    }
};

QTEST_APPLESS_MAIN(EncoderBannerTest)
#include "test_encoderbanner.moc"
