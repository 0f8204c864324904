// The window in the user's language: run with LANGUAGE=de, it installs the
// translations as the program does at its start (from the tests' own small German
// file) and shows German captions, messages and statuses, while what it compares
// and what it stores stay those of the English window.

#include "i18n/language.h"
#include "linux/qsettingsstore.h"
#include "settings/joblist.h"
#include "widgets/panelstrip.h"
#include "windowfixture.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The shipped German file, as the program loads it; the pseudo right-to-left
// language lives only in the tests' own folder.
const QString shippedFolder = u":/i18n"_s;
const QString testFolder = u":/i18n-test"_s;

QAction *entryTagged(QMenu *menu, int tag)
{
    for (QAction *a : menu->actions())
        if (!a->isSeparator() && a->data().toInt() == tag)
            return a;
    return nullptr;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class LanguageWindowTest : public QObject, public WindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setUpApplication();
        // As main() does, from the environment this test runs in.
        QCOMPARE(installTranslations(desktopLanguages(), shippedFolder), u"de"_s);
    }
    void init()
    {
        installTranslations(desktopLanguages(), shippedFolder);
        setUpWindow();
    }
    void cleanup() { tearDownWindow(); }

    void captions()
    {
        QCOMPARE(w().Main->tabText(0), u"Dateien"_s);
        QCOMPARE(w().Main->tabText(1), u"Einstellungen"_s);
        QCOMPARE(w().Open->text(), u"&Hinzufügen"_s);
        QCOMPARE(w().Encode->text(), u"&Kodieren"_s);
        QCOMPARE(w().ResetButton->text(), u"Standardwerte wiederherstellen"_s);
        QCOMPARE(w().OffSpace->text(), u"Speicherplatzprüfung ausschalten"_s);
        // Captions made from the stored values.
        QCOMPARE(w().Priority->text(), u"Niedrig"_s);
        QCOMPARE(w().Selector->text(), u"Stapel"_s);
        QCOMPARE(w().CloseProg->text(), u"Nach Abschluss schließen"_s);
        // A figure in the run display, with the German decimal comma.
        QCOMPARE(w().AllBar2->text(2), u"0,00x"_s);
    }

    void messageBox()
    {
        setUpEncoder();
        w().EncodeClick();
        QCOMPARE(f().prompter.asked.size(), 1);
        QCOMPARE(f().prompter.asked.first().text, u"Nichts zu tun!"_s);
        QCOMPARE(f().prompter.asked.first().title, u"Warnung"_s);
    }

    // Shown in German, kept and compared in English: the queued row is what a
    // batch takes and what Remove may take away.
    void rowStatus()
    {
        w().QueueFile(file(u"take.wav"_s));
        const QModelIndex status = w().queueModel()->index(0, QueueModel::StatusColumn);
        QCOMPARE(status.data().toString(), u"Wartend"_s);
        QCOMPARE(status.data(QueueModel::StatusKeyRole).toString(), u"Queued"_s);
        QCOMPARE(row(0)->status, u"Queued"_s);
    }

    // A running row is drawn as a bar from its kept status, with the German text on
    // it.
    void runningStatusIsABar()
    {
        w().QueueFile(file(u"a.wav"_s));
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        QueueModel *q = w().queueModel();
        const QModelIndex index = q->index(0, QueueModel::StatusColumn);
        const auto barPixels = [&](const QString &status) { return statusBarPixels(w(), status); };
        const int queued = barPixels(u"Queued"_s);
        const int half = barPixels(u"50% completed"_s);
        QVERIFY2(half > queued + 50, qPrintable(u"%1 %2"_s.arg(queued).arg(half)));
        QCOMPARE(index.data().toString(), u"50 % fertig"_s);
    }

    // The captions are German; the choices are made by what the entries stand for.
    void drivesAndMenus()
    {
        w().fillDrivesMenu({u"/"_s, u"/media/usb"_s});
        const QList<QAction *> drives = w().DrivesMenu->actions();
        QCOMPARE(drives.at(1)->text(), u"auf Datenträger /media/usb"_s);
        drives.at(1)->trigger();
        QCOMPARE(w().chosenDriveRoot(), u"/media/usb"_s);

        w().Main->setCurrentWidget(w().Defaults);
        entryTagged(w().PrioMenu, 3005)->trigger();
        QCOMPARE(w().Priority->text(), u"Sehr hoch"_s);
        QCOMPARE(w().DefaultPriority, 5);
        // Opened again, the menu marks the entry of the value, not of a caption.
        entryTagged(w().PrioMenu, 3003)->setChecked(true);
        w().Mp3MenuPopup(w().PrioMenu);
        QVERIFY(entryTagged(w().PrioMenu, 3005)->isChecked());
    }

    // The same actions under German and under English write the same bytes.
    void settingsFileSameInEveryLanguage()
    {
        QByteArray written[2];
        for (const bool german : {true, false}) {
            installTranslations(german ? desktopLanguages() : QStringList{u"en"_s}, shippedFolder);
            QTemporaryDir home;
            QSettingsStore settings(home.path());
            FakeSeams fakes;
            WendrowSeams seams = fakes.seams();
            seams.settings = &settings;
            {
                TWendrow window(seams, {});
                QCOMPARE(window.Main->tabText(0), german ? u"Dateien"_s : u"Files"_s);
                // Its fitted size follows the captions: the same size for both.
                window.resize(900, 700);
                window.move(40, 30);
                window.show();
                window.Main->setCurrentWidget(window.Defaults);
                entryTagged(window.BitrateMenu, 2192)->trigger();
                entryTagged(window.PrioMenu, 3005)->trigger();
                entryTagged(window.EstMenu, 5001)->trigger();
                window.CRCBit->click();
                window.OffSpace->click();
                window.OutputFolder->setText(home.filePath(u"out"_s));
                window.fillDrivesMenu({u"/"_s, u"/media/usb"_s});
                window.DrivesMenu->actions().at(1)->trigger();
                QVERIFY(window.close());
            }
            written[german ? 0 : 1] = contents(home.filePath(u"Ulvesk/Wendrow.conf"_s))
                                          .replace(home.path().toUtf8(), "HOME");
        }
        QCOMPARE(written[0], written[1]);
        QVERIFY(written[0].contains("Priority=5"));
    }

    // A finished row says so in German, yet is the finished row that Remove
    // completed takes and that the saved job list leaves out.
    void finishedRow()
    {
        setUpEncoder();
        w().JobListPath = m_dir->filePath(u"wendrow.dat"_s);
        w().SaveListButton->setChecked(true);
        w().LoadJobList(); // a list is written only once the old one is read
        QTRY_VERIFY(w().jobListRestored() && w().intakeIdle());
        w().QueueFile(file(u"done.wav"_s));
        w().Encode->click();
        f().ticks.advance(1000);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        const QModelIndex status = w().queueModel()->index(0, QueueModel::StatusColumn);
        QCOMPARE(status.data().toString(), u"Fertig in 00:00:01"_s);
        QCOMPARE(row(0)->status, u"Completed in 00:00:01"_s);
        w().QueueFile(file(u"next.wav"_s));
        w().QueueFile(file(u"last.wav"_s));
        QVERIFY(w().close());
        QFile list(w().JobListPath);
        QVERIFY(list.open(QIODevice::ReadOnly));
        JobListReader reader(list.readAll());
        QStringList saved;
        while (const std::optional<JobRecord> r = reader.next())
            saved << QFile::decodeName(r->Path);
        QCOMPARE(saved,
                 (QStringList{m_dir->filePath(u"next.wav"_s), m_dir->filePath(u"last.wav"_s)}));
        w().RemoveCompletedClick();
        QCOMPARE(queuedPaths(), saved);
    }

    // A pseudo right-to-left language mirrors the whole layout, as Arabic does.
    void rightToLeft()
    {
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(installTranslations({u"ar-XB"_s}, testFolder), u"ar_XB"_s);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        tearDownWindow();
        setUpWindow();
        QCOMPARE(w().layoutDirection(), Qt::RightToLeft);
        QCOMPARE(w().Open->layoutDirection(), Qt::RightToLeft);
        QVERIFY(w().Main->tabText(0).contains(u"Files"_s));
        installTranslations({u"en"_s}, testFolder);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(LanguageWindowTest)
#include "test_language_window.moc"
