/*
 * Checks how the window reads, shows and writes its settings, and what it tells the user when
 * reading or saving fails. A test presets the fake store, builds a window on it, works the
 * controls or calls their handlers, and reads the outcome from the widgets, the store and the
 * recorded questions and dialog requests. The window reads the store while it is being built, so
 * presets meant for the start come before the constructor. Answers for dialogs and questions are
 * likewise set before the click that needs them. Files and folders are made under the temporary
 * folder in m_dir.
 */
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "tags/id3v2.h"
#include "wendrow/wendrow.h"
#include "widgets/panelstrip.h"
#include "windowfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace fixtures;

// init() gives every test a window of its own; tests that need stored values at the start throw it
// away and build another, mostly through restart().
class SettingsWindowTest : public QObject, public WindowFixture
{
    Q_OBJECT

    // A window on settings preset as a test wants them.
    void restart(const QList<std::pair<QString, QString>> &stored)
    {
        // The old window is taken down before the fakes it was built on are replaced.
        tearDownWindow();
        m_dir = std::make_unique<QTemporaryDir>();
        m_fakes = std::make_unique<FakeSeams>();
        for (const auto &[name, text] : stored)
            m_fakes->settings.preset(name, text);
        m_window = std::make_unique<TWendrow>(m_fakes->seams(), QStringList{});
    }
    // The values a close writes, by name.
    QString written(const QString &name) const
    {
        return f().settings.value(name).value_or(u"(none)"_s);
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    // Nothing stored: every default, the window centred, nothing written until close.
    void firstStart()
    {
        QCOMPARE(w().DefaultBitrate, 128);
        QCOMPARE(w().Bitrate->text(), u"128kbps"_s);
        QCOMPARE(w().DefaultPriority, 2);
        QCOMPARE(w().Priority->text(), u"Lower"_s);
        QCOMPARE(w().EstimateMode, quint8(1));
        QCOMPARE(w().Selector->text(), u"batch"_s);
        QCOMPARE(w().BladePath->text(), u"bladeenc"_s);
        QCOMPARE(w().id3v2Version(), Id3v2Version::V24);
        QCOMPARE(w().failurePolicy(), FailurePolicy::StopBatch);
        QCOMPARE(w().OutputFolder->text(), QString());
        // The failure text is the button's object name, which tells which one of the list was on.
        for (QAbstractButton *t :
             {w().CRCBit, w().DeleteBit, w().MonoBit, w().PrivateBit, w().CopyrightBit, w().CopyBit,
              w().OriginalBit, w().CloseProg, w().ShutDown, w().SaveListButton, w().RegistryButton,
              w().OffSpace, w().OffOverWrite, w().m_coverArtButton})
            QVERIFY2(!t->isChecked(), qPrintable(t->objectName()));
        // Centred on the whole screen, not on its available area, and by the outer frame: on a
        // screen 1000 wide, a frame of 600 starts 200 from the left edge.
        const QRect screen = w().screen()->geometry();
        const QSize outer = w().frameGeometry().size();
        QCOMPARE(w().pos(), QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                                   screen.top() + (screen.height() - outer.height()) / 2));
        QVERIFY(f().settings.writes.isEmpty());
        QCOMPARE(f().settings.syncs, 0);
    }

    // What a close writes, in its order, read back by the next start.
    void roundTrip()
    {
        for (QAbstractButton *t :
             {w().CRCBit, w().MonoBit, w().CopyBit, w().OriginalBit, w().ShutDown,
              w().SaveListButton, w().OffSpace, w().OffOverWrite})
            t->setChecked(true);
        // Set as plain members, without their menus. The captions checked after the restart must
        // therefore come from the stored numbers.
        w().DefaultBitrate = 192;
        w().DefaultPriority = 4;
        w().EstimateMode = 0;
        w().OutputFolder->setText(u"/music/out"_s);
        w().setId3v2Version(Id3v2Version::V23);
        // The button switches cover art off, so checked means coverArtOn() is false and the entry
        // is called "OffCoverArt".
        w().m_coverArtButton->setChecked(true);
        w().showFilesAtOnce(3);
        w().setFailurePolicy(FailurePolicy::GoOn);
        w().move(123, 45);
        // Counted up from the minimum size, so the resize is not held back by it.
        const QSize size = w().minimumSize() + QSize(150, 200);
        w().resize(size);
        w().SaveSettings();
        QStringList names;
        // The fake records a write as "name=value"; the part before the first equals sign is the
        // name.
        for (const QString &entry : std::as_const(f().settings.writes))
            names << entry.section(u'=', 0, 0);
        // The order is part of the check, and the position check further down picks Top and Left
        // by their places in it, 13 and 14.
        QCOMPARE(names,
                 (QStringList{u"CRC"_s,         u"Delete"_s,      u"Mono"_s,     u"Copy"_s,
                              u"Copyright"_s,   u"Original"_s,    u"Private"_s,  u"Close"_s,
                              u"Shutdown"_s,    u"Selector"_s,    u"Savelist"_s, u"Bitrate"_s,
                              u"Priority"_s,    u"Top"_s,         u"Left"_s,     u"Width"_s,
                              u"Height"_s,      u"Shell"_s,       u"OffSpace"_s, u"OffOverwrite"_s,
                              u"KeepFolders"_s, u"SkipEncoded"_s, u"Output"_s,   u"Id3v2"_s,
                              u"OffCoverArt"_s, u"FilesAtOnce"_s, u"OnFailure"_s}));
        QCOMPARE(written(u"Bitrate"_s), u"192"_s);
        QCOMPARE(written(u"Selector"_s), u"0"_s);
        // Compared with where the window really is, since a window system may not place it exactly
        // where move() asked.
        QCOMPARE(written(u"Top"_s), QString::number(w().pos().y()));
        QCOMPARE(written(u"Id3v2"_s), u"3"_s);
        QCOMPARE(written(u"OnFailure"_s), u"1"_s);
        QVERIFY(f().settings.syncs >= 1);

        QList<std::pair<QString, QString>> stored;
        // Takes everything after the first equals sign, so a value containing another one would
        // stay whole.
        for (const QString &entry : std::as_const(f().settings.writes))
            stored << std::pair{entry.section(u'=', 0, 0), entry.section(u'=', 1)};
        // The new store holds just what the save wrote, so whatever the next window shows has come
        // through those entries.
        restart(stored);
        QVERIFY(w().CRCBit->isChecked() && w().MonoBit->isChecked() && w().CopyBit->isChecked());
        QVERIFY(w().OriginalBit->isChecked() && w().ShutDown->isChecked());
        QVERIFY(!w().CloseProg->isChecked() && !w().DeleteBit->isChecked());
        QVERIFY(w().SaveListButton->isChecked() && w().OffSpace->isChecked());
        QVERIFY(w().OffOverWrite->isChecked()); // written "OffOverwrite", read "OffOverWrite"
        QCOMPARE(w().DefaultBitrate, 192);
        QCOMPARE(w().Bitrate->text(), u"192kbps"_s);
        QCOMPARE(w().Priority->text(), u"Higher"_s);
        QCOMPARE(w().Selector->text(), u"current"_s);
        QCOMPARE(w().OutputFolder->text(), u"/music/out"_s);
        QCOMPARE(w().id3v2Version(), Id3v2Version::V23);
        QCOMPARE(w().m_id3v2Button->text(), u"2.3"_s);
        QVERIFY(!w().coverArtOn());
        QCOMPARE(w().m_filesAtOnceButton->text(), u"3"_s);
        QCOMPARE(w().failurePolicy(), FailurePolicy::GoOn);
        // Both radio buttons are checked, since the policy and the pair that shows it have to
        // agree.
        QVERIFY(w().m_goOnAfterFailure->isChecked() && !w().m_stopOnFailure->isChecked());
        // Entry 14 is Left and entry 13 is Top, hence x before y.
        QCOMPARE(w().pos(),
                 QPoint(stored.value(14).second.toInt(), stored.value(13).second.toInt()));
        QCOMPARE(w().size(), size);
    }

    void storedIntegers_data()
    {
        // The columns are the stored text, the number the window takes from it, and the text in
        // the store once the window has started.
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QString>("after");
        // A dollar sign marks hexadecimal: A0 is 10 * 16 = 160. The entry keeps its spelling.
        QTest::newRow("hexadecimal") << u"$A0"_s << 160 << u"$A0"_s;
        // Text that is no number gives the default but stays in the store as it was.
        QTest::newRow("not a number") << u"12a"_s << 128 << u"12a"_s;
        // A readable number below 15 is different: the default replaces it in the store as well,
        // already at the start.
        QTest::newRow("below 15 is written back") << u"8"_s << 128 << u"128"_s;
        // As a signed 32-bit number this is -2147483648, so it counts as read and falls under the
        // same lower limit.
        QTest::newRow("negative hexadecimal") << u"$80000000"_s << 128 << u"128"_s;
        // Larger than 2147483647, the greatest signed 32-bit number, so it is treated like
        // unreadable text and left in place.
        QTest::newRow("out of range") << u"99999999999"_s << 128 << u"99999999999"_s;
        QTest::newRow("15 taken, no entry needed") << u"15"_s << 15 << u"15"_s;
    }
    void storedIntegers()
    {
        QFETCH(QString, bitrate);
        // Stored in lower case and read back as "Bitrate" below: the case of a name makes no
        // difference.
        restart({{u"bitrate"_s, bitrate}});
        QTEST(w().DefaultBitrate, "loaded");
        // The caption is made from the number, so 15 shows as "15kbps" although the menu has no
        // entry for it.
        QCOMPARE(w().Bitrate->text(), QString::number(w().DefaultBitrate) + u"kbps");
        QTEST(written(u"Bitrate"_s), "after");
    }

    // A stored place is kept while it is on a screen; one on a monitor that has
    // gone comes back into the screen's available area.
    void storedPlace_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("kept");
        QTest::newRow("on the screen") << QPoint(123, 45) << true;
        // Part of the window is still on the screen, which is enough to keep the place, negative x
        // and all.
        QTest::newRow("partly off the left edge") << QPoint(-200, 45) << true;
        QTest::newRow("right of the screen") << QPoint(30000, 100) << false;
        QTest::newRow("above and left") << QPoint(-30000, -30000) << false;
    }
    void storedPlace()
    {
        QFETCH(QPoint, stored);
        QFETCH(bool, kept);
        restart(
            {{u"Left"_s, QString::number(stored.x())}, {u"Top"_s, QString::number(stored.y())}});
        const QRect area = w().screen()->availableGeometry();
        // The position belongs to the frame, so the frame's size goes with it; the inner size
        // would leave out the borders and title bar.
        const QRect placed(w().pos(), w().frameGeometry().size());
        if (kept) {
            QCOMPARE(w().pos(), stored);
        } else {
            // The whole frame must lie inside the available area. Coming from x = 30000 it ends
            // flush with the right edge, from x = -30000 with the left one.
            QVERIFY2(area.contains(placed), qPrintable(u"%1,%2"_s.arg(placed.x()).arg(placed.y())));
            // Moved only as far as it takes.
            QVERIFY(placed.x() == area.left() || placed.right() == area.right());
        }
    }

    // A damaged settings file is told of once, on the message bar; a reset later
    // does not tell it again.
    void damagedFileSaidOnce()
    {
        // Built by hand because restart() presets only values, and the store's read state too must
        // be set before the window exists.
        tearDownWindow();
        m_dir = std::make_unique<QTemporaryDir>();
        m_fakes = std::make_unique<FakeSeams>();
        f().settings.state = ISettingsStore::ReadState::Damaged;
        // Below the limit of 15, so the start writes to the store; the warning must still be there
        // afterwards.
        f().settings.preset(u"Bitrate"_s, u"8"_s); // written back at once
        m_window = std::make_unique<TWendrow>(m_fakes->seams(), QStringList{});
        QCOMPARE(w().messageText(),
                 u"Some settings could not be read and have their defaults; the old file is "
                 u"kept as Wendrow.conf.bad"_s);
        w().MessagesClick();
        // Called directly, without a hold. The test leaves the store marked as damaged, so an
        // empty message bar means the warning was not raised a second time.
        w().ResetButtonClick();
        QCOMPARE(w().messageText(), QString());
    }

    // A save that fails is said: at the close with a question whether to try again,
    // elsewhere on the message bar, and what was set is kept for the next try.
    void failedSaveAtClose_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::newRow("given up") << false;
        QTest::newRow("tried again after room was made") << true;
    }
    void failedSaveAtClose()
    {
        QFETCH(bool, retry);
        w().show();
        w().CRCBit->setChecked(true);
        f().settings.failSync = true;
        // Runs while the question is open, between the failed save and the next try, as when a
        // user makes room before answering.
        f().prompter.whileAsking = [&] {
            if (retry)
                f().settings.failSync = false;
        };
        f().prompter.answers = {retry ? IPrompter::Answer::Yes : IPrompter::Answer::No};
        // The close goes through with either answer; giving up on the save does not keep the
        // window open.
        QVERIFY(w().close());
        QCOMPARE(questions(),
                 QStringList{u"The settings could not be saved.\rWendrow.conf: No space left on "
                             u"device\rTry again?"_s});
        QCOMPARE(f().prompter.asked.first().icon, IPrompter::Icon::Error);
        // One sync for the failed save, and a second only if the answer was Yes.
        QCOMPARE(f().settings.syncs, retry ? 2 : 1);
        // The value had reached the store before the sync failed, so it is there even when the
        // user gives up.
        QCOMPARE(written(u"CRC"_s), u"1"_s);
    }

    void failedSaveOnTheMessageBar()
    {
        f().settings.failSync = true;
        const QString chosen = file(u"tools/bladeenc"_s, "x");
        // The outer list holds one answer per dialog, the inner one the files picked in it.
        f().chooser.answers = {{chosen}};
        w().PathButton->click();
        QCOMPARE(w().messageText(),
                 u"Settings could not be saved: Wendrow.conf: No space left on device"_s);
        QCOMPARE(written(u"BladePath"_s), chosen);
        // Only the close asks a question; a failure while the window stays open is reported
        // without interrupting.
        QVERIFY(f().prompter.asked.isEmpty());
    }

    void priorityOutsideTheTable()
    {
        // 9 has no entry in the priority table, so the default 2 applies. The second name again
        // shows that case does not matter.
        restart({{u"Priority"_s, u"9"_s}, {u"SELECTOR"_s, u"0"_s}});
        QCOMPARE(w().DefaultPriority, 2);
        QCOMPARE(w().Priority->text(), u"Lower"_s);
        QCOMPARE(w().Selector->text(), u"current"_s);
    }

    void eraseSettings()
    {
        // Preset after the window was built, so these entries exist in the store alone and the
        // window never read them.
        f().settings.preset(u"BladePath"_s, u"/opt/bladeenc"_s);
        f().settings.preset(u"Path"_s, u"/music"_s);
        w().RegistryButton->setChecked(true);
        w().EraseSettings();
        QCOMPARE(f().settings.erases, 1);
        QVERIFY(!f().settings.value(u"BladePath"_s));
        QVERIFY(!f().settings.value(u"Path"_s));
        QVERIFY(!w().RegistryButton->isChecked());
    }

    // The encoder dialog starts in the folder of the path, or the nearest that
    // exists, and leaves the current folder alone; a choice is stored at once.
    void encoderDialog()
    {
        const QString tools = m_dir->filePath(u"tools"_s);
        QVERIFY(QDir().mkpath(tools));
        // The folder "old" does not exist, so the dialog has to go up one level, to "tools".
        w().BladePath->setText(tools + u"/old/bladeenc"_s);
        const QString before = QDir::currentPath();
        // Not a program that could run: the version is found in the file's bytes. The name differs
        // in case from the pattern the dialog is given.
        const QString chosen = file(u"tools/BladeEnc"_s, "x MP3 Encoder v0.94 y");
        f().chooser.answers = {{chosen}};
        w().PathButton->click();
        QCOMPARE(f().chooser.requests.size(), 1);
        const IFileChooser::Request r = f().chooser.requests.first();
        QCOMPARE(r.title, u"Open"_s);
        QCOMPARE(r.folder, tools + u'/');
        QCOMPARE(r.filterName, u"BladeEnc executable"_s);
        QCOMPARE(r.patterns, QStringList{u"bladeenc"_s});
        // The current folder is checked twice, as the dialog saw it and after the dialog has
        // closed.
        QCOMPARE(f().chooser.currentFolders.first(), before);
        QCOMPARE(QDir::currentPath(), before);
        QCOMPARE(w().BladePath->text(), chosen);
        QCOMPARE(written(u"BladePath"_s), chosen);
        QVERIFY(f().settings.syncs >= 1);
        QTRY_COMPARE(w().BEVersion->text(), u"v 0.94"_s); // read off the window's thread
        QVERIFY(!w().PathButton->isChecked());
        // Cancelled: nothing changes, the version is probed again.
        f().chooser.answers.clear();
        // With no answer left the fake dialog counts as cancelled.
        w().PathButton->click();
        QCOMPARE(w().BladePath->text(), chosen);
        QCOMPARE(w().BEVersion->text(), u"v 0.94"_s);
    }

    // Five files: one already queued, one an MP3 named .wav.
    void addDialog()
    {
        const QString music = m_dir->filePath(u"music"_s);
        QStringList picked;
        for (const QString &n : {u"a.wav"_s, u"b.aif"_s, u"c.AIFF"_s})
            picked << file(u"music/"_s + n, n.endsWith(u".wav") ? wave(1000) : aiff());
        // Begins like an MPEG audio frame, so the file has to be turned down for its content, as
        // its name would pass.
        picked << file(u"music/fake.wav"_s,
                       QByteArray("\xff\xfb\x90\x00", 4) + QByteArray(400, 'x'));
        // Queued before the dialog opens. The list below names this file twice, and neither
        // mention may add a row.
        w().QueueFile(picked.first());
        picked << picked.first();
        f().chooser.answers = {picked};
        bool downWhileOpen = false;
        // Called while the dialog is open, the only moment at which the pressed state of the
        // button can be seen.
        f().chooser.whileOpen = [this, &downWhileOpen] { downWhileOpen = w().Open->isDown(); };
        w().Open->click();
        QVERIFY(downWhileOpen);
        const IFileChooser::Request r = f().chooser.requests.first();
        QCOMPARE(r.title, u"Add files"_s);
        QCOMPARE(r.folder, QDir::currentPath()); // no "Path" yet
        QCOMPARE(r.filterName, u"Applicable audio"_s);
        QCOMPARE(r.mimeTypes, sourceMimeTypes());
        QVERIFY(r.multiple);
        // The row from before plus b.aif and c.AIFF; the false .wav and both mentions of a.wav add
        // nothing.
        QCOMPARE(queuedPaths().size(), 3);
        // One message covers both reasons, however many files were left out.
        QCOMPARE(w().messageText(),
                 u"There were unsupported files and duplicates, they were not included."_s);
        QCOMPARE(written(u"Path"_s), music);
        QVERIFY(!w().Open->isDown());

        // The folder has gone: its parent, once; the current folder unchanged.
        QVERIFY(QDir(music).removeRecursively());
        const QString before = QDir::currentPath();
        f().chooser.whileOpen = nullptr;
        // The only answer was used up by the first dialog, so this one is cancelled.
        w().Open->click();
        QCOMPARE(f().chooser.requests.last().folder, m_dir->path() + u'/');
        QCOMPARE(QDir::currentPath(), before);
        QCOMPARE(written(u"Path"_s), music); // a cancel writes nothing
    }

    void pathOfAFileAtTheRoot()
    {
        // Cutting "/a.wav" at its last slash would leave nothing; the root must be stored as "/".
        f().chooser.answers = {{u"/a.wav"_s}};
        w().Open->click();
        QCOMPARE(written(u"Path"_s), u"/"_s);
    }

    // The desktop's folder dialog opens at the target, or the nearest folder of it
    // that is there; a choice is stored at once, Cancel keeps the old one.
    void targetFolderDialog_data()
    {
        // In both columns "@" stands for the test's temporary folder, whose path is not known
        // until the test runs; "(current)" stands for the current folder.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opensAt");
        QTest::newRow("none: the current folder") << QString() << u"(current)"_s;
        QTest::newRow("there") << u"@/out"_s << u"@/out"_s;
        // Neither "older" nor "old" is there, so the search climbs two levels to "out".
        QTest::newRow("gone, two levels") << u"@/out/old/older"_s << u"@/out"_s;
        QTest::newRow("written with a trailing slash") << u"@/out/"_s << u"@/out"_s;
    }
    void targetFolderDialog()
    {
        QFETCH(QString, target);
        QFETCH(QString, opensAt);
        // Takes its text by value, since replace() changes the string it is called on.
        const auto at = [this](QString text) {
            return text == u"(current)" ? QDir::currentPath() : text.replace(u'@', m_dir->path());
        };
        QVERIFY(QDir().mkpath(m_dir->filePath(u"out"_s)));
        const QString chosen = m_dir->filePath(u"chosen"_s);
        QVERIFY(QDir().mkpath(chosen));
        w().OutputFolder->setText(at(target));
        bool downWhileOpen = false;
        f().chooser.whileOpen = [this, &downWhileOpen] {
            downWhileOpen = w().OutFolderButton->isChecked();
        };
        w().OutFolderButton->click();
        QCOMPARE(f().chooser.folderRequests.size(), 1);
        QCOMPARE(f().chooser.folderRequests.first().title, u"Select folder"_s);
        QCOMPARE(f().chooser.folderRequests.first().folder, at(opensAt));
        QVERIFY(downWhileOpen);
        QVERIFY(!w().OutFolderButton->isChecked());
        // Cancelled: as it was, and nothing written.
        QCOMPARE(w().OutputFolder->text(), at(target));
        QCOMPARE(written(u"Output"_s), u"(none)"_s);

        // The answer ends in a slash, while the field and the store must both have it without.
        f().chooser.folderAnswers = {chosen + u'/'};
        // Counted before the click, so that a rise can only come from storing this choice.
        const int syncs = f().settings.syncs;
        w().OutFolderButton->click();
        QCOMPARE(w().OutputFolder->text(), chosen);
        QCOMPARE(written(u"Output"_s), chosen);
        QVERIFY(f().settings.syncs > syncs);

        // Clearing stores an empty string at once; the entry is not removed.
        w().ClearFolder->click();
        QCOMPARE(w().OutputFolder->text(), QString());
        QCOMPARE(written(u"Output"_s), QString());
    }

    // A target folder typed or pasted is judged when the field is left: one that is
    // not there is offered to be made.
    void typedTargetFolder_data()
    {
        // The texts in "said" are all that the prompter shows, in order, so an empty list means
        // the path was accepted or cleared without a word.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<IPrompter::Answer>>("answers");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("target"); // afterwards; "@/before" the old one
        using A = IPrompter::Answer;
        const QString makeIt = u"The folder \"%1\" does not exist.\rMake it?"_s;
        QTest::newRow("there") << u"@/there"_s << QList<A>{} << QStringList() << u"@/there"_s;
        // Outer blanks, the doubled slash and the closing "./" are all tidied away, in the field
        // and in the store.
        QTest::newRow("untidy") << u"  @//there/./ "_s << QList<A>{} << QStringList()
                                << u"@/there"_s;
        // Two levels are missing, and one Yes makes both.
        QTest::newRow("not there, made")
            << u"@/new/inner"_s << QList<A>{A::Yes} << QStringList{makeIt.arg(u"@/new/inner"_s)}
            << u"@/new/inner"_s;
        QTest::newRow("not there, not made")
            << u"@/new/inner"_s << QList<A>{A::No} << QStringList{makeIt.arg(u"@/new/inner"_s)}
            << u"@/before"_s;
        // The name is taken by a file, so making the folder fails even after Yes. The failure is
        // shown as a second text and the old folder comes back.
        QTest::newRow("a file, not a folder")
            << u"@/file"_s << QList<A>{A::Yes}
            << QStringList{makeIt.arg(u"@/file"_s), u"The folder \"@/file\" could not be made."_s}
            << u"@/before"_s;
        // The tilde alone is turned into the home folder's path before it is stored.
        QTest::newRow("home") << u"~"_s << QList<A>{} << QStringList() << QDir::homePath();
        QTest::newRow("emptied") << QString() << QList<A>{} << QStringList() << QString();
    }
    void typedTargetFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QList<IPrompter::Answer>, answers);
        QFETCH(QStringList, said);
        QFETCH(QString, target);
        const auto at = [this](QString text) { return text.replace(u'@', m_dir->path()); };
        for (const char *folder : {"before", "there"})
            QVERIFY(QDir().mkpath(m_dir->filePath(QLatin1String(folder))));
        file(u"file"_s);
        // The old folder is set through the dialog, so it is an accepted and stored choice to
        // which a refused path can fall back.
        f().chooser.folderAnswers = {at(u"@/before"_s)};
        w().OutFolderButton->click();
        f().prompter.answers = answers;

        w().OutputFolder->clear();
        // Typed key by key, then ended with Return, so that the field sees real edits; setText()
        // would not count as editing by the user.
        QTest::keyClicks(w().OutputFolder, at(typed));
        QTest::keyClick(w().OutputFolder, Qt::Key_Return);
        QStringList expected;
        for (const QString &text : said)
            expected << at(text);
        QCOMPARE(questions(), expected);
        QCOMPARE(w().OutputFolder->text(), at(target));
        QCOMPARE(written(u"Output"_s), at(target));
        // Whatever was accepted must exist as a folder by now; only the emptied field has none.
        QCOMPARE(QFileInfo(at(target)).isDir(), !target.isEmpty());
        // Looks at the upper level, since a refused offer must not leave even half of the path
        // behind.
        if (target == u"@/before")
            QVERIFY(!QFileInfo::exists(at(u"@/new"_s)));
        // Left again unchanged: nothing asked again.
        QTest::keyClick(w().OutputFolder, Qt::Key_Return);
        // Return ends the editing again, but the text has not changed since it was judged, so the
        // count stays the same.
        QCOMPARE(questions().size(), said.size());
    }

    // An encoder path typed or pasted is stored and judged at once: what is no
    // encoder of ours is said in the message bar, not only at Encode.
    void typedEncoderPath_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("message");
        QTest::newRow("ours") << u"@/bin/bladeenc"_s << u"v 0.94"_s << QString();
        QTest::newRow("another program")
            << u"@/bin/lame"_s << QString()
            << u"\"@/bin/lame\" is not a BladeEnc-compatible encoder"_s;
        QTest::newRow("nothing there")
            << u"@/bin/gone"_s << QString() << u"There is no encoder program at \"@/bin/gone\""_s;
    }
    void typedEncoderPath()
    {
        QFETCH(QString, typed);
        QFETCH(QString, version);
        QFETCH(QString, message);
        const auto at = [this](QString text) { return text.replace(u'@', m_dir->path()); };
        // Only the content tells the two files apart: this one carries the encoder's version text,
        // the other is a bare shell script.
        file(u"bin/bladeenc"_s, "x MP3 Encoder v0.94 y");
        file(u"bin/lame"_s, "#!/bin/sh\n");
        w().BladePath->clear();
        QTest::keyClicks(w().BladePath, at(typed));
        QTest::keyClick(w().BladePath, Qt::Key_Return);
        // The path is stored as typed, even in the rows where it is then found unusable.
        QCOMPARE(written(u"BladePath"_s), at(typed));
        // The version arrives later, from another thread, so it is waited for. In the failing rows
        // the expected text is empty and may match before the check is done, which is why the
        // message is waited for as well.
        QTRY_COMPARE(w().BEVersion->text(), version);
        if (message.isEmpty()) {
            // A message that should not come cannot be waited for; the pause gives a late one time
            // to appear.
            QTest::qWait(100);
            QCOMPARE(w().messageText(), QString());
        } else {
            QTRY_COMPARE(w().messageText(), at(message));
        }
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "test_settings.moc"
