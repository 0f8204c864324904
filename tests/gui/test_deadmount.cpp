#include "encode/encoderversion.h"
#include "files/boundedcall.h"
#include "support/stuckcall.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

qint64 ms(std::chrono::milliseconds span)
{
    return span.count();
}

} // namespace

// A dead network mount holds stat() and open() for minutes. The window asks such
// questions through calls the tests replace with ones that stay stuck until let go;
// it must answer well before, with its fallback.
class DeadMountTest : public QObject, public WindowFixture
{
    Q_OBJECT

    // Where a dialog opened, how long the click took to open it, and whether the
    // window's events ran while it waited.
    struct Opened
    {
        QString folder;
        qint64 afterMs = -1;
        bool eventsRan = false;
    };

    QString existingFolder() const
    {
        const QString music = m_dir->filePath(u"music"_s);
        return QDir().mkpath(music) ? music : QString();
    }

    // Clicks the button of dialog with its folder text set to folder.
    Opened open(const QString &dialog, const QString &folder)
    {
        Opened opened;
        QElapsedTimer clock;
        clock.start();
        bool fired = false;
        QObject scope; // a timer that never fired goes with the call
        QTimer::singleShot(0, &scope, [&fired] { fired = true; });
        f().chooser.whileOpen = [&] {
            opened = {dialog == u"target folder" ? f().chooser.folderRequests.last().folder
                                                 : f().chooser.requests.last().folder,
                      clock.elapsed(), fired};
        };
        if (dialog == u"target folder") {
            w().OutputFolder->setText(folder);
            w().OutFolderButton->click();
        } else if (dialog == u"Add") {
            f().settings.preset(u"Path"_s, folder);
            w().Open->click();
        } else {
            w().BladePath->setText(folder + u"/bladeenc"_s);
            w().PathButton->click();
        }
        f().chooser.whileOpen = nullptr;
        return opened;
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    // The version is read off the window's thread: the settings load returns at
    // once, and the label takes the answer when it comes.
    void versionProbeDoesNotHoldTheWindow()
    {
        const QString encoder = file(u"tools/bladeenc"_s, "x MP3 Encoder v0.94 y");
        StuckCall stuck;
        w().setFileQuestions(isExistingFolder, stuck.thenAnswer(u"v 0.94"_s));
        f().settings.preset(u"BladePath"_s, encoder);
        QElapsedTimer clock;
        clock.start();
        w().LoadSettings();
        QVERIFY(clock.elapsed() < ms(StuckCall::answeredWithin));
        QCOMPARE(w().BladePath->text(), encoder);
        QCOMPARE(w().BEVersion->text(), QString());
        QTRY_COMPARE(stuck.blocked(), 1);
        stuck.release();
        QTRY_COMPARE(w().BEVersion->text(), u"v 0.94"_s);
    }

    // Only the newest path's version is shown: none while its answer is out, and an
    // older path's answer that comes late is dropped.
    void versionOfTheNewestPathOnly()
    {
        const QString first = file(u"a/bladeenc"_s, "x MP3 Encoder v0.94 y");
        const QString third = file(u"c/bladeenc"_s, "x MP3 Encoder v1.10 y");
        w().BladePath->setText(first);
        w().ProbeEncoderVersion();
        QTRY_COMPARE(w().BEVersion->text(), u"v 0.94"_s);

        StuckCall stuck;
        w().setFileQuestions(isExistingFolder, stuck.thenAnswer(u"v 9.99"_s));
        w().BladePath->setText(file(u"b/bladeenc"_s, "x"));
        w().ProbeEncoderVersion();
        QCOMPARE(w().BEVersion->text(), QString());
        QTRY_COMPARE(stuck.blocked(), 1);

        w().setFileQuestions(isExistingFolder, probeEncoderVersion);
        w().BladePath->setText(third);
        w().ProbeEncoderVersion();
        QTRY_COMPARE(w().BEVersion->text(), u"v 1.10"_s);
        stuck.release();
        QTRY_COMPARE(stuck.blocked(), 0);
        QTest::qWait(200); // for the late answer to arrive, if it were taken
        QCOMPARE(w().BEVersion->text(), u"v 1.10"_s);
    }

    // A named pipe as the encoder: the real probe does not wait for a writer.
    void encoderPathNamingAPipe()
    {
        const QString pipe = m_dir->filePath(u"bladeenc"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        f().settings.preset(u"BladePath"_s, pipe);
        w().LoadSettings();
        QTest::qWait(200);
        QCOMPARE(w().BEVersion->text(), QString());
    }

    void dialogsStartAtAFallback_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("fallback");
        QTest::newRow("Add") << u"Add"_s << QDir::homePath();
        QTest::newRow("encoder") << u"encoder"_s << QDir::homePath();
        QTest::newRow("target folder") << u"target folder"_s << QDir::homePath();
    }
    // A folder the file system does not answer for: the dialog opens at its fallback
    // after the bound, the window's events running meanwhile; once the file system
    // answers again, the folder itself.
    void dialogsStartAtAFallback()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, fallback);
        const QString folder = existingFolder();
        StuckCall stuck;
        w().setFileQuestions(stuck.thenAnswer(true), probeEncoderVersion);
        const Opened stuckOpen = open(dialog, folder);
        QCOMPARE(stuckOpen.folder, fallback);
        QVERIFY2(stuckOpen.afterMs < ms(StuckCall::answeredWithin),
                 qPrintable(QString::number(stuckOpen.afterMs)));
        QVERIFY(stuckOpen.afterMs >= ms(fileSystemBound) - 100);
        QVERIFY(stuckOpen.eventsRan);
        QVERIFY(stuck.blocked() > 0);
        QVERIFY(!w().Open->isDown());
        QVERIFY(!w().PathButton->isChecked());
        QVERIFY(!w().OutFolderButton->isChecked());

        stuck.release();
        w().setFileQuestions(isExistingFolder, probeEncoderVersion);
        QCOMPARE(open(dialog, folder).folder, folder);
    }
};

QTEST_MAIN(DeadMountTest)
#include "test_deadmount.moc"
