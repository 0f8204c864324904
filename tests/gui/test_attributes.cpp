/*
 * Drives the main window's attribute menus, summary buttons and figure strip as a user would, and
 * checks the queue rows, the defaults and the captions that result. A test queues files of one
 * size, selects rows, then triggers a menu entry or starts the batch, and reads both the row data
 * and the shown text. The current page decides where a choice goes: to the selected rows on the
 * files page, to the defaults on the settings page. Menu marks are refreshed by aboutToShow, so a
 * test that depends on them has to emit it first. The encoder is started through a fake launcher,
 * which lets a test hold a row busy.
 */
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "tags/attributes.h"
#include "wendrow/wendrow.h"
#include "widgets/panelstrip.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace fixtures;

// QObject has to stay the first base, for moc demands it under multiple inheritance.
class AttributesWindowTest : public QObject, public WindowFixture
{
    Q_OBJECT

    // 44100 Hz 16-bit stereo, 10,584,044 bytes: 64 s, 960,004 bytes at 128 kbit/s.
    TFileData *queue(const QString &name)
    {
        // The record returned is the row's own. Writing to it, as in queue(...)->Bitrate = 160,
        // goes round the menus, so ExpectedBytes does not follow and a test has to select
        // afterwards to see the change.
        TFileData *d = w().QueueFile(file(name, wave(10584044))).record;
        w().ReportAddResults(0);
        return d;
    }
    // Selects exactly these rows. Each select() call adds to the selection, so without the
    // clearing first the rows of an earlier call would stay in. The summary therefore also passes
    // through the smaller selections on the way.
    void select(const QList<int> &rows)
    {
        QItemSelectionModel *s = w().Queue->selectionModel();
        s->clearSelection();
        for (const int r : rows)
            s->select(w().queueModel()->index(r, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Finds an entry by its exact caption, mnemonic "&" included: "Mono output" would not find
    // "&Mono output". The tests use the result without looking, so the caption has to exist in the
    // menu.
    QAction *entry(QMenu *menu, const QString &caption) const
    {
        for (QAction *a : menu->actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
    // The captions of a menu's checked entries.
    QStringList checked(QMenu *menu) const
    {
        // Stands in for opening the popup: the marks are brought up to date by this signal, and
        // nothing has to appear on screen.
        Q_EMIT menu->aboutToShow();
        QStringList captions;
        for (QAction *a : menu->actions())
            if (a->isChecked())
                captions << a->text();
        return captions;
    }
    QStringList panels() const
    {
        QStringList texts;
        for (int i = 0; i < 6; ++i)
            texts << w().WaveBar->text(i);
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    // Runs before each test function and each row of a data table, with cleanup() after it even
    // when a check failed, so no queue or default carries over from one test to the next.
    void init()
    {
        setUpWindow();
        // The encoder only has to exist; the fake launcher runs it.
        const QString encoder = file(u"bin/bladeenc"_s, "#!/bin/sh\n");
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        w().BladePath->setText(encoder);
        w().OffSpace->setChecked(true);
    }
    void cleanup() { tearDownWindow(); }

    void menusAsBuilt()
    {
        QCOMPARE(w().BitrateMenu->actions().size(), 14);
        QCOMPARE(w().BitrateMenu->actions().first()->data().toInt(), 2032);
        QCOMPARE(w().PrioMenu->actions().last()->text(), u"Highest"_s);
        QStringList bits;
        for (QAction *a : w().BitsMenu->actions())
            bits << (a->isSeparator() ? u"-"_s : a->text());
        // The separator parts three entries from four, the same grouping as the two runs of
        // letters in the button's "___  ____" caption.
        QCOMPARE(bits, (QStringList{u"&Mono output"_s, u"&Delete source"_s, u"Check&sums"_s, u"-"_s,
                                    u"&Private"_s, u"Copy&right"_s, u"&Original"_s, u"&Copy"_s}));
        QCOMPARE(entry(w().EstMenu, u"Batch"_s)->data().toInt(), 5002);
        // The marks as built, before any popup replaces them.
        for (const auto &[menu, caption] :
             {std::pair{w().BitrateMenu, u"320kbps"_s}, std::pair{w().PrioMenu, u"Highest"_s},
              std::pair{w().EstMenu, u"Batch"_s}}) {
            // Read straight from the actions and not through checked(), whose aboutToShow would
            // replace the very marks under test.
            QStringList marks;
            for (QAction *a : menu->actions())
                if (a->isChecked())
                    marks << a->text();
            QCOMPARE(marks, QStringList{caption});
        }
        // Radio entries uncheck each other; the flag entries do not.
        entry(w().BitrateMenu, u"64kbps"_s)->setChecked(true);
        QVERIFY(!entry(w().BitrateMenu, u"320kbps"_s)->isChecked());
        // setChecked() moves a mark without emitting triggered(), so only the grouping of the
        // actions is looked at here.
        entry(w().BitsMenu, u"&Mono output"_s)->setChecked(true);
        entry(w().BitsMenu, u"&Copy"_s)->setChecked(true);
        QVERIFY(entry(w().BitsMenu, u"&Mono output"_s)->isChecked());
    }

    void summaryFollowsTheSelection()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s)->Bitrate = 160;
        queue(u"c.wav"_s);
        // QStringList(6) is six null strings, which compare equal to empty ones: with nothing
        // selected every panel is blank.
        QCOMPARE(panels(), QStringList(6));
        QVERIFY(!w().IDButton->isEnabled() && !w().Mp3BitrateButton->isEnabled());
        QCOMPARE(w().Mp3BitsButton->text(), u"Attributes"_s);

        select({0});
        // text() counts in units of 1024: 10,584,044 / 1024 is 10,335.98, hence 10336kb, and
        // 960,004 / 1024 is 937.5, hence 938kb. shownText() gives the same bytes in decimal units.
        QCOMPARE(panels(), (QStringList{u"Stereo"_s, u"44100Hz"_s, u"16-bit"_s, u"01:04"_s,
                                        u"10336kb"_s, u"938kb"_s}));
        // The sizes are shown as people read them, from the bytes.
        QCOMPARE(w().WaveBar->shownText(4), u"10.6 MB"_s);
        QCOMPARE(w().WaveBar->shownText(5), u"960.0 kB"_s);
        QCOMPARE(w().WaveBar->panel(0)->frameShape(), QFrame::Panel);
        QVERIFY(w().IDButton->isEnabled() && w().Mp3BitrateButton->isEnabled());
        QCOMPARE(w().Mp3BitrateButton->text(), u"128kbps"_s);
        QCOMPARE(w().Mp3PrioButton->text(), u"Lower"_s);
        QCOMPARE(w().Mp3BitsButton->text(), u"Attributes :  ___  ____"_s);

        // Whichever rows are selected: a and c share 128, b does not.
        select({0, 2});
        QCOMPARE(w().Mp3BitrateButton->text(), u"128kbps"_s);
        // With several rows the first two panels go blank, the third counts the rows, and the rest
        // are sums. Two files make 21,168,088 bytes, 20.19 units of 1,048,576 and so 20mb; their
        // MP3s make 1,920,008 bytes, 1.83 and so 2mb.
        QCOMPARE(panels(),
                 (QStringList{QString(), QString(), u"002"_s, u"02:08"_s, u"20mb"_s, u"2mb"_s}));
        QCOMPARE(w().WaveBar->shownText(4), u"21.2 MB"_s);
        QCOMPARE(w().WaveBar->shownText(5), u"1.9 MB"_s);
        QCOMPARE(w().WaveBar->panel(0)->frameShape(), QFrame::NoFrame);
        QVERIFY(!w().IDButton->isEnabled());
        select({0, 1});
        QCOMPARE(w().Mp3BitrateButton->text(), u"Various"_s);
    }

    // A busy row holds the drop-downs; one busy row alone keeps the ID3 button.
    void busyRows()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        queue(u"c.wav"_s);
        select({0});
        // Starts row 0 on the fake launcher, and the row stays busy until the test calls finish().
        w().Encode->click();
        QCOMPARE(row(0)->data.Busy, quint8(1));
        QVERIFY(w().IDButton->isEnabled());
        for (QToolButton *b : {w().Mp3BitrateButton, w().Mp3PrioButton, w().Mp3BitsButton})
            QVERIFY(!b->isEnabled());
        select({0, 1, 2});
        QVERIFY(!w().IDButton->isEnabled());
        QVERIFY(!w().Mp3BitrateButton->isEnabled());
        QCOMPARE(w().Mp3BitrateButton->text(), u"128kbps"_s); // the captions still tell
        // The batch is still running, but neither of these rows is busy: the lock goes by the
        // selected rows, not by the batch.
        select({1, 2});
        QVERIFY(w().Mp3BitrateButton->isEnabled());
        // A halt frees the row again and the summary follows at once.
        select({0});
        f().launcher().finish(-1);
        // Lets anything the finish has posted to the event loop arrive before the row and the
        // buttons are read.
        QCoreApplication::processEvents();
        QCOMPARE(row(0)->data.Busy, quint8(0));
        QVERIFY(w().Mp3BitrateButton->isEnabled());
    }

    // A menu opened on queued rows may be chosen from after the batch has taken one
    // of them: the row being encoded keeps what the encoder was given, the others
    // change.
    void menuChosenAfterTheBatchTookARow_data()
    {
        // The menus go by name because Qt Test fills this table before init() has made the window,
        // when there is no QMenu to point to yet.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::newRow("bit rate") << u"BitrateMenu"_s << u"320kbps"_s;
        QTest::newRow("priority") << u"PrioMenu"_s << u"Highest"_s;
        QTest::newRow("flag") << u"BitsMenu"_s << u"&Mono output"_s;
    }
    void menuChosenAfterTheBatchTookARow()
    {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QMenu *opened = menu == u"BitrateMenu"_s ? w().BitrateMenu
                        : menu == u"PrioMenu"_s  ? w().PrioMenu
                                                 : w().BitsMenu;
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        select({0, 1});
        Q_EMIT opened->aboutToShow(); // open while both rows wait
        w().Encode->click();
        QCOMPARE(row(0)->data.Busy, quint8(1));
        // A copy, not a reference: it has to keep the values from before the choice, while busy
        // and waiting below read the rows after it.
        const TFileData before = row(0)->data;
        entry(opened, caption)->trigger();
        const TFileData &busy = row(0)->data;
        const TFileData &waiting = row(1)->data;
        QCOMPARE(busy.Bitrate, before.Bitrate);
        QCOMPARE(busy.ExpectedBytes, before.ExpectedBytes);
        QCOMPARE(busy.Priority, before.Priority);
        QCOMPARE(busy.Mono, before.Mono);
        if (menu == u"BitrateMenu"_s)
            QCOMPARE(waiting.Bitrate, 320);
        else if (menu == u"PrioMenu"_s)
            QCOMPARE(waiting.Priority, 5);
        else
            QVERIFY(waiting.Mono);
        // What the encoder was started with is still what the row says.
        QCOMPARE(f().launcher().starts.size(), 1);
        // The bit rate reaches the encoder as an argument, -128 here, in all three cases; the 320
        // chosen later must not be what row 0 claims.
        QVERIFY(f().launcher().starts.first().arguments.contains(u"-128"_s));
    }

    void bitRateOfRows()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        queue(u"c.wav"_s);
        QCOMPARE(w().TotalBar->text(0), u"3mb"_s); // 3 × 960,004 bytes
        QCOMPARE(w().TotalBar->shownText(0), u"2.9 MB"_s);
        select({0, 2});
        entry(w().BitrateMenu, u"320kbps"_s)->trigger();
        QCOMPARE(row(0)->data.Bitrate, 320);
        // The estimate scales with the bit rate: 960,004 × 320 / 128 = 2,400,010.
        QCOMPARE(row(0)->data.ExpectedBytes, qint64(2400010));
        QCOMPARE(row(1)->data.Bitrate, 128);
        QCOMPARE(row(2)->data.ExpectedBytes, qint64(2400010));
        // Two selected rows make 4,800,020 bytes, 4.58 units of 1,048,576, rounded to 5mb. The
        // total of all three, 5,760,024, is 5.49 and rounds to 5mb as well.
        QCOMPARE(w().WaveBar->text(5), u"5mb"_s);
        // The totals see the edit, though no row was added or removed.
        QCOMPARE(w().TotalBar->text(0), u"5mb"_s); // 960,004 + 2 × 2,400,010
        QCOMPARE(w().Mp3BitrateButton->text(), u"320kbps"_s);
    }

    void settingsPageSetsTheDefaultsOnly()
    {
        queue(u"a.wav"_s);
        select({0});
        // Row 0 stays selected while the page changes, so the checks on it below show that a
        // selection does not draw the choice away from the defaults.
        w().Main->setCurrentWidget(w().Defaults);
        entry(w().BitrateMenu, u"192kbps"_s)->trigger();
        entry(w().PrioMenu, u"Idle"_s)->trigger();
        QCOMPARE(w().DefaultBitrate, 192);
        QCOMPARE(w().Bitrate->text(), u"192kbps"_s);
        QCOMPARE(w().DefaultPriority, 0);
        QCOMPARE(w().Priority->text(), u"Idle"_s);
        QCOMPARE(row(0)->data.Bitrate, 128);
        QCOMPARE(row(0)->data.Priority, 2);
        QCOMPARE(w().Mp3BitrateButton->text(), u"128kbps"_s);
        // The popup marks follow the page's buttons.
        QCOMPARE(checked(w().BitrateMenu), QStringList{u"192kbps"_s});
        QCOMPARE(checked(w().PrioMenu), QStringList{u"Idle"_s});
        // The next file queued takes the new defaults.
        w().Main->setCurrentWidget(w().FilesPage);
        QCOMPARE(queue(u"b.wav"_s)->Bitrate, 192);
    }

    void priorityOfRows()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        select({0, 1});
        entry(w().PrioMenu, u"Higher"_s)->trigger();
        // The priority is stored as a number that rises with the caption: Idle is 0, Lower 2,
        // Higher 4 and Highest 5 in these tests.
        QCOMPARE(row(0)->data.Priority, 4);
        QCOMPARE(row(1)->data.Priority, 4);
        QCOMPARE(w().Mp3PrioButton->text(), u"Higher"_s);
        QCOMPARE(w().DefaultPriority, 2);
    }

    void popupMarksOnTheFilesPage()
    {
        queue(u"a.wav"_s)->Bitrate = 192;
        queue(u"b.wav"_s)->Bitrate = 192;
        select({0});
        QCOMPARE(checked(w().BitrateMenu), QStringList{u"192kbps"_s});
        QCOMPARE(checked(w().PrioMenu), QStringList{u"Lower"_s});
        // Several rows: the defaults are marked, whatever the rows share.
        select({0, 1});
        // Both rows are at 192, yet 128 is marked, which tells the default from a value the rows
        // share.
        QCOMPARE(checked(w().BitrateMenu), QStringList{u"128kbps"_s});
        // No match leaves the marks as they were.
        w().DefaultBitrate = 100;
        // No entry offers 100, so the refresh finds nothing to mark and 128 stays from the call
        // before.
        QCOMPARE(checked(w().BitrateMenu), QStringList{u"128kbps"_s});
    }

    // A flag is checked only when every selected row has it; choosing it sets it on
    // all, choosing it again clears it on all.
    void flagsOnSeveralRows()
    {
        queue(u"a.wav"_s)->Mono = true;
        queue(u"b.wav"_s)->Mono = true;
        queue(u"c.wav"_s);
        select({0, 1, 2});
        // Besides the check, this refreshes the mark to off, since c lacks the flag. trigger()
        // flips a checkable entry, so the order of refresh and trigger matters: off becomes on
        // here, and after the next refresh on becomes off.
        QVERIFY(!checked(w().BitsMenu).contains(u"&Mono output"_s));
        entry(w().BitsMenu, u"&Mono output"_s)->trigger();
        for (int i = 0; i < 3; ++i)
            QVERIFY(row(i)->data.Mono);
        QVERIFY(checked(w().BitsMenu).contains(u"&Mono output"_s));
        QCOMPARE(w().Mp3BitsButton->text(), u"Attributes :  m__  ____"_s);
        entry(w().BitsMenu, u"&Mono output"_s)->trigger();
        for (int i = 0; i < 3; ++i)
            QVERIFY(!row(i)->data.Mono);
        // The other flags are untouched.
        row(1)->data.CopyBit = true;
        entry(w().BitsMenu, u"Check&sums"_s)->trigger();
        // Row 1 alone had CopyBit, and setting Checksums on all three rows must neither clear it
        // there nor spread it to row 0.
        QVERIFY(row(1)->data.CopyBit && !row(0)->data.CopyBit);
        QVERIFY(row(0)->data.Checksums && row(2)->data.Checksums);
    }

    void estimateMode()
    {
        w().Main->setCurrentWidget(w().Defaults);
        entry(w().EstMenu, u"Current"_s)->trigger();
        QCOMPARE(w().EstimateMode, quint8(0));
        QCOMPARE(w().Selector->text(), u"current"_s);
        entry(w().EstMenu, u"Batch"_s)->trigger();
        QCOMPARE(w().Selector->text(), u"batch"_s);
        // The estimate mode belongs to no row, so its mark has to be the same on either page.
        for (QWidget *page : {w().Defaults, w().FilesPage}) {
            w().Main->setCurrentWidget(page);
            QCOMPARE(checked(w().EstMenu), QStringList{u"Batch"_s});
        }
    }

    // What a screen reader reads: the entries by their captions, with their marks,
    // and the strip's panels.
    void readableThroughTheAccessibilityTree()
    {
        queue(u"a.wav"_s)->Mono = true;
        select({0});
        w().show();
        // Brings the Mono mark in line with the selected row before the tree is read.
        Q_EMIT w().BitsMenu->aboutToShow();
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(w().BitsMenu);
        QVERIFY(menu);
        QStringList read;
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface *item = menu->child(i);
            // Separators have a role of their own and are left out, so the positions in read count
            // real entries only.
            if (item->role() == QAccessible::MenuItem)
                read << item->text(QAccessible::Name) +
                            (item->state().checked ? u" (checked)"_s : QString());
        }
        // The accessible name comes without the "&" that the action's text carries.
        QCOMPARE(read.first(), u"Mono output (checked)"_s);
        QCOMPARE(read.at(1), u"Delete source"_s);
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(w().WaveBar->panel(1));
        QCOMPARE(panel->text(QAccessible::Name), u"44100Hz"_s);
        QCOMPARE(panel->text(QAccessible::Description), u"Sample rate"_s);
    }
};

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(AttributesWindowTest)
#include "test_attributes.moc"
