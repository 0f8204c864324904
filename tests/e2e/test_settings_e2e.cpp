// The window on the real settings file: what one run sets through its controls is
// there in the next, and a damaged file gives the defaults without harm.

#include "fakefilechooser.h"
#include "fakelauncher.h"
#include "fakenotifier.h"
#include "fakepoweroff.h"
#include "fakeprompter.h"
#include "fakeshellverb.h"
#include "fakesingleinstance.h"
#include "faketaskbarprogress.h"
#include "faketicks.h"
#include "fakevolumes.h"
#include "linux/qsettingsstore.h"
#include "wendrow/wendrow.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Every seam faked but the settings, which are the real file under configHome.
struct Run
{
    explicit Run(const QString &configHome) : settings(configHome) {}
    FakeSingleInstance single;
    FakePrompter prompter;
    FakeLaunchers launchers;
    FakeTicks ticks;
    FakePowerOff powerOff;
    FakeVolumes volumes;
    QSettingsStore settings;
    FakeFileChooser chooser;
    FakeShellVerb shellVerb;
    FakeNotifier notifier;
    FakeTaskbarProgress taskbar;
    WendrowSeams seams()
    {
        return {&single,   &prompter, launchers.factory(), &ticks,    &powerOff, &volumes,
                &settings, &chooser,  &shellVerb,          &notifier, &taskbar};
    }
};

void choose(QMenu *menu, const QString &caption)
{
    for (QAction *a : menu->actions())
        if (a->text() == caption)
            a->trigger();
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class SettingsEndToEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(u"Wendrow"_s); }

    void survivesARestart()
    {
        QTemporaryDir home;
        const QString file = home.filePath(u"Ulvesk/Wendrow.conf"_s);
        {
            Run run(home.path());
            TWendrow window(run.seams(), {});
            // A first start makes the folder, and writes nothing before the close.
            QVERIFY(QFileInfo(home.filePath(u"Ulvesk"_s)).isDir());
            QVERIFY(!QFile::exists(file));
            window.show();
            window.Main->setCurrentWidget(window.Defaults);
            window.CRCBit->click();
            window.OffOverWrite->click();
            window.CloseProg->click();
            choose(window.BitrateMenu, u"192kbps"_s);
            choose(window.PrioMenu, u"Highest"_s);
            choose(window.EstMenu, u"Current"_s);
            window.OutputFolder->setText(home.filePath(u"out"_s));
            QVERIFY(window.close());
            QVERIFY(QFile::exists(file));
        }
        QVERIFY(contents(file).contains("Bitrate=192")); // readable and editable by hand
        Run next(home.path());
        TWendrow window(next.seams(), {});
        QVERIFY(window.CRCBit->isChecked() && window.OffOverWrite->isChecked());
        QVERIFY(window.CloseProg->isChecked() && !window.ShutDown->isChecked());
        QCOMPARE(window.DefaultBitrate, 192);
        QCOMPARE(window.Bitrate->text(), u"192kbps"_s);
        QCOMPARE(window.Priority->text(), u"Highest"_s);
        QCOMPARE(window.Selector->text(), u"current"_s);
        QCOMPARE(window.OutputFolder->text(), home.filePath(u"out"_s));
    }

    // Settings kept elsewhere and linked in: a reset and the close write through
    // the link, which stays.
    void restoreDefaultsKeepsALink()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.filePath(u"Ulvesk"_s)));
        const QString file = home.filePath(u"Ulvesk/Wendrow.conf"_s);
        const QString elsewhere = home.filePath(u"dotfiles.conf"_s);
        QFile f(elsewhere);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nCRC=1\nBitrate=192\n");
        f.close();
        QVERIFY(QFile::link(elsewhere, file));
        {
            Run run(home.path());
            TWendrow window(run.seams(), {});
            QVERIFY(window.CRCBit->isChecked());
            window.ResetButtonClick();
            QVERIFY(!window.CRCBit->isChecked());
            QCOMPARE(QFileInfo(file).symLinkTarget(), elsewhere);
            window.MonoBit->click();
            QVERIFY(window.close());
        }
        QCOMPARE(QFileInfo(file).symLinkTarget(), elsewhere);
        const QByteArray text = contents(elsewhere);
        QVERIFY(text.contains("Mono=1"));
        QVERIFY(text.contains("CRC=0"));
        QVERIFY(text.contains("Bitrate=128"));
    }

    // A damaged file costs only its bad lines: the rest reads, the file is kept
    // aside, the message bar says so, and the close replaces it.
    void damagedFile()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.filePath(u"Ulvesk"_s)));
        const QString file = home.filePath(u"Ulvesk/Wendrow.conf"_s);
        QByteArray garbage("[General\nSavelist=1\n# note\nBitrate=192\n\x01\x02\xff\xfe=\n[[[");
        garbage += QByteArray(300, '\0');
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
        f.close();
        {
            Run run(home.path());
            TWendrow window(run.seams(), {});
            QCOMPARE(window.DefaultBitrate, 192);
            QVERIFY(window.SaveListButton->isChecked());
            QCOMPARE(window.BladePath->text(), u"bladeenc"_s);
            QCOMPARE(window.Selector->text(), u"batch"_s);
            QCOMPARE(window.messageText(),
                     u"Some settings could not be read and have their defaults; the old file is "
                     u"kept as Wendrow.conf.bad"_s);
            QCOMPARE(contents(file), garbage); // kept while the window runs
            window.MonoBit->click();
            QVERIFY(window.close());
        }
        QCOMPARE(contents(file + u".bad"_s), garbage);
        // Replaced at the close by what the window held.
        Run next(home.path());
        QCOMPARE(next.settings.readState(), ISettingsStore::ReadState::Whole);
        TWendrow window(next.seams(), {});
        QVERIFY(window.MonoBit->isChecked());
        QCOMPARE(window.DefaultBitrate, 192);
        QCOMPARE(window.messageText(), QString());
    }
};

QTEST_MAIN(SettingsEndToEndTest)
#include "test_settings_e2e.moc"
