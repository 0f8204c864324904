/*
 * Drives a shown main window through its queue editing and checks the outcome: removing, cutting
 * and pasting, dragging, scrolling while dragging, sorting, and opening menus by mouse or key.
 * Each test fills the queue with small wave files, acts through menu actions, synthetic events or
 * direct calls to the window's handlers, then compares the row order. Since the rows are named by
 * single letters, a whole queue reads as one short string such as "acebd". The window is built
 * anew around each test and each data row, so no order or mark carries over. Tests that reorder or
 * remove rows mostly finish with checkInvariants.
 */
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "wendrow/wendrow.h"
#include "widgets/panelstrip.h"
#include "windowfixture.h"

#include <QAction>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

using namespace fixtures;

// QObject has to stay the first base, as moc requires of a class with several. The private slots
// are the tests. Qt Test runs init and cleanup around each of them, and once per row of a matching
// _data slot, while initTestCase runs once before them.
class EditingTest : public QObject, public WindowFixture
{
    Q_OBJECT

    QueueModel *q() const { return m_window->queueModel(); }
    TFileData *queue(const QString &name, qint64 size = 1411244)
    {
        // The file is written first and then queued by its path, and the add flags are reported as
        // the window expects after an add. The returned record lets a caller adjust the new entry,
        // as sort does with ExpectedBytes.
        const TWendrow::QueueResult r = w().QueueFile(file(name, wave(size)));
        w().ReportAddResults(r.flags);
        return r.record;
    }
    // One-letter rows a, b, c, ... in that order.
    void queueLetters(int count)
    {
        // Sizes differ from row to row (1000, 1100, 1200, ...), so a total that counts the wrong
        // row comes out wrong.
        for (int i = 0; i < count; ++i)
            queue(QString(QChar(u'a' + i)) + u".wav"_s, 1000 + 100 * i);
    }
    // Joins the captions from top to bottom. The comparison with a string of letters works only
    // while each caption is one character long.
    QString captions() const
    {
        QString text;
        for (int i = 0; i < q()->count(); ++i)
            text += row(i)->caption;
        return text;
    }
    // Replaces the selection. The clear comes first because the Select flag only adds. The Rows
    // flag widens column 0 to the whole row, without which isRowSelected in selectedCaptions would
    // not count it.
    void select(const QList<int> &rows) const
    {
        QItemSelectionModel *s = w().Queue->selectionModel();
        s->clearSelection();
        for (int r : rows)
            s->select(q()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Walks the queue rather than the selection, so the result is in row order whatever order the
    // rows were selected in.
    QString selectedCaptions() const
    {
        QString text;
        for (int i = 0; i < q()->count(); ++i) {
            if (w().Queue->selectionModel()->isRowSelected(i, {}))
                text += row(i)->caption;
        }
        return text;
    }
    // Gives viewport coordinates, the same system that mouse() and MenuPoint use. The point
    // belongs to a position, not to a file: after a move it lies on whichever row now stands
    // there.
    QPoint centre(int r) const { return w().Queue->visualRect(q()->index(r, 0)).center(); }
    // Delivers the event straight to the viewport and returns once it is handled, so a test can
    // check the result on its next line.
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget *viewport = w().Queue->viewport();
        // Follows Qt's convention for the two button values. A release no longer counts its own
        // button among those held, and a move has no causing button but still reports the held
        // one, which is what marks it as a drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, pos, viewport->mapToGlobal(pos),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
    int firstVisible() const { return w().Queue->indexAt(QPoint(1, 1)).row(); }
    // Counts the rows that fit whole, as the division drops a partly shown one. At least one row
    // must be queued, because the height of row 0 is the divisor.
    int visibleRows() const
    {
        return w().Queue->viewport()->height() / w().Queue->visualRect(q()->index(0, 0)).height();
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    // The window must really be on screen: row rectangles, scrolling and menu visibility are
    // checked against its actual layout.
    void init()
    {
        setUpWindow();
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
    }
    // Some tests end with a menu still open, columnClick for one, so both are closed before the
    // window goes away.
    void cleanup()
    {
        w().FilesMenu->close();
        w().SortMenu->close();
        tearDownWindow();
    }

    void menuEntries()
    {
        QStringList captions;
        for (const QAction *a : w().FilesMenu->actions())
            captions << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(captions, (QStringList{u"Add..."_s, u"-"_s, u"Cut"_s, u"Paste"_s, u"-"_s,
                                        u"Remove"_s, u"Remove completed"_s}));
        QCOMPARE(w().FilesMenu->objectName(), u"FilesMenu"_s);
    }

    // One unsuitable row in the selection blocks the removal of all of it: rows 0 and 1 fail
    // because row 1 is being prepared. The "completed" column ignores the selection and asks
    // whether some status in the queue begins with a capital "Completed", so "42% completed" and
    // "completed" do not count.
    void removableRule_data()
    {
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<bool>("completed");
        const QStringList mixed{
            u"Queued"_s,          u"Preparing..."_s,  u"Skipped"_s,  u"Completed in 00:00:02"_s,
            u"Completed above"_s, u"42% completed"_s, u"completed"_s};
        QTest::newRow("queued and preparing") << mixed << QList<int>{0, 1} << false << true;
        QTest::newRow("queued, skipped, completed")
            << mixed << QList<int>{0, 2, 3, 4} << true << true;
        QTest::newRow("under way") << mixed << QList<int>{5} << false << true;
        QTest::newRow("case counts") << mixed << QList<int>{6} << false << true;
        QTest::newRow("nothing selected") << mixed << QList<int>{} << false << true;
        QTest::newRow("no completed row")
            << QStringList{u"Queued"_s, u"completed"_s} << QList<int>{0} << true << false;
    }
    void removableRule()
    {
        QFETCH(QStringList, statuses);
        QFETCH(QList<int>, selected);
        QFETCH(bool, removable);
        QFETCH(bool, completed);
        queueLetters(int(statuses.size()));
        for (int i = 0; i < statuses.size(); ++i)
            q()->setStatus(row(i), statuses.at(i));
        select(selected);
        // The entries are enabled or disabled when the menu pops up, so the popup handler runs
        // before the checks, and again after the cut mark is set.
        w().FilesMenuPopup();
        QCOMPARE(w().RemoveFile->isEnabled(), removable);
        QCOMPARE(w().CutGroup->isEnabled(), removable);
        QCOMPARE(w().RemoveCompleted->isEnabled(), completed);
        QVERIFY(w().AddFile->isEnabled());
        QVERIFY(!w().PasteGroup->isEnabled());
        q()->setCut(row(0), true);
        w().FilesMenuPopup();
        QVERIFY(w().PasteGroup->isEnabled());
        // The Delete key keeps to the same rule.
        const int before = q()->count();
        QTest::keyClick(w().Queue, Qt::Key_Delete);
        // A refused removal takes nothing, not even those selected rows that could go alone.
        QCOMPARE(q()->count(), removable ? before - int(selected.size()) : before);
        checkInvariants();
    }

    // Goes by status and needs no selection. Skipped and queued rows stay, which leaves "bd".
    void removeCompleted()
    {
        queueLetters(5);
        const QStringList statuses{u"Completed in 00:01:23"_s, u"Skipped"_s, u"Completed above"_s,
                                   u"Queued"_s, u"Completed in 00:00:01"_s};
        const QList<int> seconds{83, 0, 0, 0, 1};
        for (int i = 0; i < 5; ++i) {
            q()->setStatus(row(i), statuses.at(i));
            row(i)->data.Seconds = seconds.at(i);
        }
        w().batch().BatchStartTick = 5000;
        w().RemoveCompleted->trigger();
        QCOMPARE(captions(), u"bd"_s);
        // The batch start moves forward by the seconds of the removed rows, so the elapsed time no
        // longer includes them: 83 + 0 + 1 = 84 s, and 5000 becomes 89000.
        QCOMPARE(w().batch().BatchStartTick, quint32(5000 + 84000));
        checkInvariants();
    }

    // The same clock shift through Remove on a selection. Only the completed row b brings time
    // with it; the queued row c adds none.
    void removeShiftsTheClock()
    {
        queueLetters(3);
        q()->setStatus(row(1), u"Completed in 00:00:12"_s);
        row(1)->data.Seconds = 12;
        select({1, 2});
        w().batch().BatchStartTick = 0xFFFFF000u; // the tick wraps
        w().RemoveFile->trigger();
        QCOMPARE(captions(), u"a"_s);
        // The sum passes 32 bits and wraps: 4294963200 + 12000 gives 7904. Tick differences stay
        // right because they wrap in the same way.
        QCOMPARE(w().batch().BatchStartTick, quint32(0xFFFFF000u + 12000u));
        checkInvariants();
    }

    // Sums kept across appends start over after a removal, so a removal followed by
    // as many appends gives the same totals as counting afresh.
    void totalsAfterRemovals()
    {
        queueLetters(4);
        // Totals have to exist before the removal, or there would be no kept sums to go stale. Two
        // rows out and two in bring the count back to 4, so the number of rows alone cannot reveal
        // the change.
        w().RefreshTotals();
        select({0, 2});
        w().RemoveFile->trigger();
        queue(u"x.wav"_s, 7000);
        queue(u"y.wav"_s, 9000);
        w().RefreshTotals();
        const long double source = w().batch().BatchSourceBytes;
        const long double encoded = w().batch().BatchEncodedBytes;
        const QString required = w().TotalBar->text(0);
        // The refresh after this call serves as the count afresh that the figures saved above are
        // compared with. The sum over the rows below then checks them independently of
        // RefreshTotals.
        q()->noteRowsEdited();
        w().RefreshTotals();
        QCOMPARE(double(source), double(w().batch().BatchSourceBytes));
        QCOMPARE(double(encoded), double(w().batch().BatchEncodedBytes));
        QCOMPARE(required, w().TotalBar->text(0));
        qint64 sum = 0;
        for (int i = 0; i < q()->count(); ++i)
            sum += row(i)->data.SourceSize;
        QCOMPARE(double(source), double(sum));
        QCOMPARE(captions(), u"bdxy"_s);
    }

    // Cut toggles: used again on the same selection it takes the marks off. The unselected middle
    // row is untouched both times.
    void cutTwice()
    {
        queueLetters(3);
        select({0, 2});
        w().CutGroup->trigger();
        QVERIFY(row(0)->cut && !row(1)->cut && row(2)->cut);
        w().CutGroup->trigger();
        QVERIFY(!row(0)->cut && !row(1)->cut && !row(2)->cut);
    }

    // Marked rows land directly below the target in their queue order: b and d pasted on E give
    // "acebd". A target that is itself marked stays where it is and the others follow it, so on B
    // only d moves, giving "abdce".
    void paste_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("order");
        QTest::newRow("on E") << u"bd"_s << 4 << u"acebd"_s;
        QTest::newRow("on B, itself marked") << u"bd"_s << 1 << u"abdce"_s;
        QTest::newRow("on A") << u"ce"_s << 0 << u"acebd"_s;
        QTest::newRow("nothing marked") << QString() << 2 << u"abcde"_s;
    }
    void paste()
    {
        QFETCH(QString, marked);
        QFETCH(int, target);
        QFETCH(QString, order);
        queueLetters(5);
        for (int i = 0; i < 5; ++i)
            q()->setCut(row(i), marked.contains(row(i)->caption));
        select({0});
        // Paste takes its target from the point where the menu was opened, not from the selection.
        // Row a is selected here only to show that the paste leaves the selection alone.
        w().MenuPoint = centre(target);
        w().PasteGroup->trigger();
        QCOMPARE(captions(), order);
        for (int i = 0; i < 5; ++i)
            QVERIFY(!row(i)->cut);
        QCOMPARE(w().MenuPoint, QPoint(0, 0));
        QCOMPARE(selectedCaptions(), u"a"_s); // the selection stays on its row
        checkInvariants();
    }

    // With no row under the point nothing moves and the cut mark stays, so the paste can be tried
    // again elsewhere. The point is reset all the same.
    void pasteOverNoRow()
    {
        queueLetters(3);
        q()->setCut(row(0), true);
        w().MenuPoint = QPoint(5, w().Queue->viewport()->height() - 2);
        QVERIFY(!w().Queue->indexAt(w().MenuPoint).isValid());
        w().PasteGroup->trigger();
        QCOMPARE(captions(), u"abc"_s);
        QVERIFY(row(0)->cut);
        QCOMPARE(w().MenuPoint, QPoint(0, 0));
    }

    // Each move swaps the dragged row with the one under the pointer. Row f pulled through 4, 3
    // and 2 shifts its neighbours one by one to "abfcdeg", whereas a jump from 5 to 2 exchanges f
    // and c only and gives "abfdecg".
    void drag_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<QString>("order");
        QTest::newRow("slowly") << QList<int>{4, 3, 2} << u"abfcdeg"_s;
        QTest::newRow("jumping") << QList<int>{2} << u"abfdecg"_s;
        QTest::newRow("there and back") << QList<int>{4, 5} << u"abcdefg"_s;
    }
    void drag()
    {
        QFETCH(QList<int>, path);
        QFETCH(QString, order);
        queueLetters(7);
        QVERIFY(visibleRows() > 7); // no scrolling on the way
        mouse(QEvent::MouseButtonPress, centre(5));
        QCOMPARE(w().DragRow, 5);
        for (int r : path)
            mouse(QEvent::MouseMove, centre(r));
        mouse(QEvent::MouseButtonRelease, centre(path.last()));
        QCOMPARE(captions(), order);
        // The press selects the row, and the selection travels with it.
        QCOMPARE(selectedCaptions(), u"f"_s);
        QVERIFY(!w().ScrollTimer->isActive());
        checkInvariants();
    }

    // Holding a dragged row at the bottom edge scrolls the queue and carries the row along to the
    // end. One file is queued first because visibleRows needs a row to measure; the queue is then
    // filled to three views' height.
    void autoScroll()
    {
        queue(u"r000.wav"_s);
        const int rows = visibleRows() * 3;
        for (int i = 1; i < rows; ++i)
            queue(u"r%1.wav"_s.arg(i, 3, 10, QChar(u'0')));
        const int last = visibleRows() - 1;
        mouse(QEvent::MouseButtonPress, centre(last));
        QueueRow *dragged = row(last);
        // One pixel of movement within the same row is enough: being on the last visible row
        // starts the timer, without a swap.
        mouse(QEvent::MouseMove, centre(last) + QPoint(1, 0));
        QVERIFY(w().ScrollTimer->isActive());
        QCOMPARE(w().ScrollTimer->interval(), 500);
        int ticks = 0;
        // Ticks are made by calling the handler, so the test does not wait half a second for each.
        // The limit on ticks ends the loop should the timer never stop.
        while (w().ScrollTimer->isActive() && ticks < rows) {
            const int top = firstVisible();
            w().ScrollTimerTimer();
            ++ticks;
            QCOMPARE(dragged->data.Position, std::min(last + ticks, rows - 1));
            if (w().ScrollTimer->isActive())
                QCOMPARE(firstVisible(), top + 1); // one row per tick
        }
        // With 10 visible rows, 30 are queued and the drag starts at row 9: 20 ticks bring it to
        // row 29, and a 21st finds nowhere to go and stops the timer, which makes 30 - 9.
        QCOMPARE(ticks, rows - last);
        QCOMPARE(w().DragRow, rows - 1);
        mouse(QEvent::MouseButtonRelease, centre(last));
        QVERIFY(!w().ScrollTimer->isActive());
        checkInvariants();
    }

    // The counterpart at the top edge. Reaching row 0 starts the timer, but the first tick finds
    // no row above and stops it without touching the order. The drag itself goes on, so moving
    // back to row 1 swaps again.
    void scrollUpAtTheFirstVisibleRow()
    {
        queueLetters(3);
        mouse(QEvent::MouseButtonPress, centre(1));
        mouse(QEvent::MouseMove, centre(0));
        QVERIFY(w().ScrollTimer->isActive());
        QCOMPARE(captions(), u"bac"_s);
        w().ScrollTimerTimer(); // the dragged row is at the top: off
        QVERIFY(!w().ScrollTimer->isActive());
        QCOMPARE(captions(), u"bac"_s);
        mouse(QEvent::MouseMove, centre(1));
        QCOMPARE(captions(), u"abc"_s);
        QVERIFY(!w().ScrollTimer->isActive());
    }

    // The distance is cut to what the outermost selected row can travel: rows 1 to 3 asked to go
    // up 5 go up 1, and a selected row 0 holds back all the others. Spread rows change places with
    // the row that far away: by two, c swaps with a and f with d, giving "cbafedgh".
    void multiRowMove_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("moved");
        QTest::newRow("up, limited") << QList<int>{1, 2, 3} << -5 << u"bcdaefgh"_s << -1;
        QTest::newRow("down, limited") << QList<int>{4, 5} << 10 << u"abcdghef"_s << 2;
        QTest::newRow("at the top") << QList<int>{0, 2} << -1 << u"abcdefgh"_s << 0;
        QTest::newRow("at the bottom") << QList<int>{7} << 1 << u"abcdefgh"_s << 0;
        QTest::newRow("spread, by one") << QList<int>{1, 3, 4} << -1 << u"badecfgh"_s << -1;
        QTest::newRow("spread, by two") << QList<int>{2, 5} << -2 << u"cbafedgh"_s << -2;
    }
    void multiRowMove()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, by);
        QFETCH(QString, order);
        QFETCH(int, moved);
        queueLetters(8);
        select(selected);
        const QString selection = selectedCaptions();
        // MoveSelection is called without a mouse press, so the drag state it works from is set by
        // hand.
        w().SelFirst = selected.first();
        w().SelLast = selected.last();
        w().DragRow = selected.last();
        w().MoveSelection(by);
        QCOMPARE(captions(), order);
        // The drag state shifts by the limited distance, not the requested one; otherwise it would
        // point at other rows after a move that hit an end.
        QCOMPARE(w().DragRow, selected.last() + moved);
        QCOMPARE(w().SelFirst, selected.first() + moved);
        QCOMPARE(w().SelLast, selected.last() + moved);
        // Equal length plus each old letter present proves the same set of rows, as the captions
        // are unique.
        QCOMPARE(selectedCaptions().size(), selection.size());
        for (QChar c : selection)
            QVERIFY(selectedCaptions().contains(c));
        checkInvariants();
    }

    // Names compare by character code, capitals first, so both B.wav precede a.wav. Rows with
    // equal keys keep their queue order in both directions: descending by name gives "2013", with
    // 1 still before 3, and is not simply "1302" reversed.
    void sort_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("order");
        // Rows 0 a.wav, 1 B.wav, 2 Z/c.wav, 3 b/B.wav; sizes 300, 100, 300, 200.
        QTest::newRow("ascending by name") << 1 << u"1302"_s;
        QTest::newRow("descending by name") << -1 << u"2013"_s;
        QTest::newRow("ascending by path") << 2 << u"1203"_s;
        QTest::newRow("descending by path") << -2 << u"3021"_s;
        QTest::newRow("ascending by space") << 3 << u"1302"_s;
        QTest::newRow("descending by space") << -3 << u"0231"_s;
    }
    void sort()
    {
        QFETCH(int, tag);
        QFETCH(QString, order);
        const QStringList names{u"a.wav"_s, u"B.wav"_s, u"Z/c.wav"_s, u"b/B.wav"_s};
        const QList<qint64> sizes{300, 100, 300, 200};
        for (int i = 0; i < 4; ++i) {
            // Sorting by space reads ExpectedBytes, which leaves SourceSize free to carry the
            // row's original number.
            queue(names.at(i))->ExpectedBytes = sizes.at(i);
            row(i)->data.SourceSize = i; // a label that sorting leaves alone
        }
        select({0});
        QAction *entry = nullptr;
        // The entry is found by its data: 1, 2 or 3 for the key, negative for descending.
        for (QAction *a : w().SortMenu->actions()) {
            if (!a->isSeparator() && a->data().toInt() == tag)
                entry = a;
        }
        QVERIFY(entry);
        entry->trigger();
        QString labels;
        for (int i = 0; i < 4; ++i)
            labels += QString::number(row(i)->data.SourceSize);
        QCOMPARE(labels, order);
        QCOMPARE(selectedCaptions(), u"a"_s);
        checkInvariants();
    }

    void sortMenuEntries()
    {
        QStringList captions;
        for (const QAction *a : w().SortMenu->actions())
            captions << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(captions,
                 (QStringList{u"Ascending by File name"_s, u"Descending by File name"_s, u"-"_s,
                              u"Ascending by Full path"_s, u"Descending by Full path"_s, u"-"_s,
                              u"Ascending by Req. space"_s, u"Descending by Req. space"_s}));
    }

    // Only the name column's header opens the sort menu; a click on the status header opens
    // neither menu.
    void columnClick()
    {
        w().QueueColumnClick(QueueModel::StatusColumn);
        QVERIFY(!w().SortMenu->isVisible());
        QVERIFY(!w().FilesMenu->isVisible());
        w().QueueColumnClick(QueueModel::NameColumn);
        QVERIFY(w().SortMenu->isVisible());
    }

    // The runner keeps its own pointers to the row and record it encodes.
    void runningRowMoved()
    {
        const QString encoder = file(u"bin/bladeenc"_s, "#!/bin/sh\n");
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        w().BladePath->setText(encoder);
        w().OffSpace->setChecked(true);
        // The encoder file is a stub; the launcher in the fixture stands in for the process, and
        // finish(0) below plays its successful end.
        queueLetters(3);
        const QString first = row(0)->data.Path;
        w().Encode->click();
        QCOMPARE(w().batch().job(0).CurrentFile->Path, first);
        QCOMPARE(row(0)->status, u"Preparing..."_s);
        select({0});
        w().SelFirst = 0;
        w().SelLast = 0;
        w().MoveSelection(2); // dragged to the bottom while it runs
        QCOMPARE(captions(), u"cba"_s);
        // Both pointers must follow the row to its new place, or the completion would be written
        // to a different file's row.
        QCOMPARE(w().batch().job(0).CurrentItem, row(2));
        QCOMPARE(w().batch().job(0).CurrentFile, &row(2)->data);
        f().ticks.advance(2000);
        f().launcher().finish(0);
        // The end of the encoder is noticed in the event loop, so the statuses change only after
        // this turn.
        QCoreApplication::processEvents();
        QVERIFY(row(2)->status.startsWith(u"Completed in "_s));
        QCOMPARE(row(2)->data.Path, first);
        // The next file is picked by current position: c now stands first and starts, while b,
        // queued before it, waits.
        QCOMPARE(row(0)->status, u"Preparing..."_s); // the next from the top
        QCOMPARE(w().batch().job(0).CurrentFile->Path, row(0)->data.Path);
        QCOMPARE(row(1)->status, u"Queued"_s);
        checkInvariants();
    }

    // Escape takes the cut marks off without removing or moving a row.
    void escapeClearsMarks()
    {
        queueLetters(3);
        select({0, 1});
        w().CutGroup->trigger();
        QTest::keyClick(w().Queue, Qt::Key_Escape);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!row(i)->cut);
    }

    // F10 alone must not open the menu, only together with Shift.
    void contextMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << false;
    }
    void contextMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        queueLetters(4);
        w().Queue->setCurrentIndex(q()->index(2, 0));
        QTest::keyClick(w().Queue, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w().FilesMenu->isVisible(), opens);
        // A menu opened by key has no pointer position, so the point is set over the current row;
        // Paste would then act on row 2.
        if (opens)
            QCOMPARE(w().Queue->indexAt(w().MenuPoint).row(), 2);
    }

    // The left click comes first to leave DragRow at 1. The right press on row 3 must open the
    // menu at its own point without taking over that value.
    void rightPressOpensTheMenu()
    {
        queueLetters(4);
        mouse(QEvent::MouseButtonPress, centre(1), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, centre(1), Qt::LeftButton);
        QVERIFY(!w().FilesMenu->isVisible());
        mouse(QEvent::MouseButtonPress, centre(3), Qt::RightButton);
        QVERIFY(w().FilesMenu->isVisible());
        QCOMPARE(w().MenuPoint, centre(3));
        QCOMPARE(w().DragRow, 1); // a right press leaves the drag state
    }
};

// Supplies main() for this test program. The moc output included after it is needed because the
// Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(EditingTest)
#include "test_editing.moc"
