/*
 * Drives the tag dialog of the main window with key events, clicks and accessibility actions, then
 * reads the results back from the queue rows, the widgets and the bytes of the MP3. A test fills
 * the list with queue(), opens the dialog with openOn() and acts on it through type(), keys() and
 * press(). The dialog is a single object owned by the window, so a second opening within a test
 * meets the same boxes and locks as the first. Three stores are compared throughout: what the
 * boxes show, what the row's data holds, and whether the row counts as tagged, which only
 * assigning brings about.
 */
#include "dialogs/idform.h"
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "tags/genres.h"
#include "tags/id3v1.h"
#include "tags/id3v2.h"
#include "wendrow/wendrow.h"
#include "widgets/panelstrip.h"
#include "widgets/togglebutton.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

// QTest keeps the cells of a data table as QVariant values, so the enum has to be known to the
// meta-type system before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(Id3v2Version)
using namespace fixtures;

// QObject has to stand first among the bases, because moc takes the first one for the QObject
// side. The fixture base brings m_window and the helpers around it.
class IDFormTest : public QObject, public WindowFixture
{
    Q_OBJECT

    TIDForm &form() const { return *m_window->IDForm; }

    // A failing QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test goes on with its next line.
    void queue(const QStringList &names)
    {
        for (const QString &name : names)
            QVERIFY(w().QueueFile(file(name)).record);
        // The flags are bits, 1 for unsupported and 2 for duplicate, so 0 reports that nothing was
        // refused.
        w().ReportAddResults(0);
    }
    void select(const QList<int> &rows)
    {
        QItemSelectionModel *s = w().Queue->selectionModel();
        // Select adds to what is already selected, so without this clearing the rows of an earlier
        // call would stay in the selection. The Rows flag widens each index of column 0 to its
        // whole row.
        s->clearSelection();
        for (const int r : rows)
            s->select(w().queueModel()->index(r, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The dialog open on one row, the title box focused.
    void openOn(int r)
    {
        select({r});
        // click() does nothing on a disabled button, so the check that follows also covers the
        // button being usable with one row selected.
        w().IDButton->click();
        QVERIFY(form().isVisible());
        // Gives press() a known target, since it sends its keys to the focus widget of the form.
        form().IDTitle->setFocus();
    }
    // A key as the user presses it: to whatever has the focus in the dialog.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // focusWidget() of the form is the child that last had setFocus() called on it, even while
        // the window is not the active one. The form itself takes the key when no child has been
        // focused yet.
        QWidget *focus = form().focusWidget() ? form().focusWidget() : &form();
        QTest::keyClick(focus, key, modifiers);
    }
    // One key per character, whatever its alphabet, as an input method sends it.
    static void keys(QWidget *to, const QString &text)
    {
        // toUcs4() gives one entry for each code point, so a character outside the basic plane
        // goes out as one key event with a text of two UTF-16 units, not as two halves.
        for (const uint c : text.toUcs4()) {
            const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
            // Most such characters have no key code of their own. The line edit inserts the text
            // of the event, so the code can stay unknown.
            QTest::sendKeyEvent(QTest::Press, to, Qt::Key_unknown, one, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, to, Qt::Key_unknown, one, Qt::NoModifier);
        }
    }
    void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        // With the old text selected, the first character typed replaces all of it. An empty text
        // sends no key, and the old contents then stay in the box, merely selected.
        box->selectAll();
        keys(box, text);
    }
    // An MP3 stand-in beside the row's source, as a finished file leaves it.
    QString mp3Beside(int r, const QByteArray &bytes)
    {
        // Only the last three characters are exchanged, so the source needs a three-letter
        // extension: a.wav gives a.mp3.
        QString mp3 = row(r)->data.Path;
        mp3.replace(mp3.size() - 3, 3, u"mp3"_s);
        QFile f(mp3);
        // A file that cannot be opened or is written short gives an empty path, which the caller
        // has to check.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        // The file object closes on return, which flushes its buffer before the caller reads the
        // file.
        return mp3;
    }
    // A file that cannot be opened reads as empty, so an empty result alone does not prove that
    // the file exists.
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    // QtTest runs init() and cleanup() around each test function and each row of its data table,
    // so a table of five rows calls setUpWindow() five times.
    void init()
    {
        setUpWindow();
        // From the top left corner there is room below and to the right of the rows, which
        // placedUnderTheRow() needs for its first, unshifted position.
        w().move(0, 0);
        w().show();
        // Row rectangles and global positions are meaningful only once the window has been laid
        // out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
    }
    void cleanup() { tearDownWindow(); }

    void builtOnceWithItsControls()
    {
        QCOMPARE(form().windowTitle(), u"ID3 Tag"_s);
        QCOMPARE(form().parent(), &w());
        QCOMPARE(form().IDGenre->count(), 148);
        // The box lists the genres in sorted order, so its index is a position in sortedGenres()
        // and not the genre number of ID3v1. The row's TagGenre uses the same index.
        QCOMPARE(form().IDGenre->itemText(0), sortedGenres().first());
        // -1 means no genre chosen. 0 would be the first genre of the list.
        QCOMPARE(form().IDGenre->currentIndex(), -1);
        QCOMPARE(form().IDGenre->maxVisibleItems(), 12);
        for (ToggleButton *lock : {form().LockedTitle, form().LockedArtist, form().LockedAlbum,
                                   form().LockedYear, form().LockedGenre, form().LockedComment}) {
            QVERIFY(lock->isCheckable());
            QVERIFY(!lock->isChecked());
        }
        // Focus walks the boxes in the order of the tag.
        queue({u"a.wav"_s});
        openOn(0);
        QStringList order;
        // The name is read before Tab is pressed, so six passes record the starting box and the
        // five after it. A lock or button standing between two boxes in the tab chain would show
        // up in the list.
        for (int i = 0; i < 6; ++i) {
            order << form().focusWidget()->objectName();
            press(Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{u"IDTitle"_s, u"IDArtist"_s, u"IDAlbum"_s, u"IDYear"_s,
                                     u"IDGenre"_s, u"IDComment"_s}));
        // Modal for input: the main window waits while it shows.
        QCOMPARE(QApplication::activeModalWidget(), &form());
        press(Qt::Key_Escape);
        QVERIFY(!form().isVisible());
    }

    void opensOnExactlyOneRow()
    {
        queue({u"a.wav"_s, u"b.wav"_s});
        select({0, 1});
        // Called directly rather than through the button, so the refusal of two rows is checked in
        // the handler itself, whatever the state of the button.
        w().IDButtonClick();
        QVERIFY(!form().isVisible());
        // A double click with two rows selected opens nothing...
        QMouseEvent withCtrl(QEvent::MouseButtonDblClick,
                             w().Queue->visualRect(w().queueModel()->index(1, 0)).center(),
                             w().Queue->viewport()->mapToGlobal(QPoint()), Qt::LeftButton,
                             Qt::LeftButton, Qt::ControlModifier);
        // sendEvent() returns after the event has been handled, so the dialog's visibility can be
        // checked without waiting.
        QCoreApplication::sendEvent(w().Queue->viewport(), &withCtrl);
        QVERIFY(!form().isVisible());
        // ...one on a single row opens it, and so does Enter in the list.
        select({1});
        const QPoint at = w().Queue->visualRect(w().queueModel()->index(1, 0)).center();
        QTest::mouseDClick(w().Queue->viewport(), Qt::LeftButton, {}, at);
        // The waiting form lets the event loop run in case the dialog opens only after the click
        // has been handled.
        QTRY_VERIFY(form().isVisible());
        QCOMPARE(form().IDTitle->text(), u"b"_s);
        form().CancelButton->click();
        QVERIFY(!form().isVisible());
        select({0});
        w().Queue->setFocus();
        QTest::keyClick(w().Queue, Qt::Key_Return);
        QVERIFY(form().isVisible());
        QCOMPARE(form().IDTitle->text(), u"a"_s);
    }

    // Under the row, across from its left edge, and inside the screen near its edge.
    void placedUnderTheRow()
    {
        queue({u"a.wav"_s, u"b.wav"_s});
        openOn(1);
        const QRect cell = w().Queue->visualRect(w().queueModel()->index(1, 0));
        // The x comes from the edge of the viewport, not from the cell, whose left side depends on
        // indentation and scrolling. With a viewport at 10,100 and rows 20 pixels high, row 1
        // starts at y 120 and the dialog belongs at 10,140.
        const QPoint rowTopLeft = w().Queue->viewport()->mapToGlobal(QPoint(0, cell.top()));
        QCOMPARE(form().pos(), QPoint(rowTopLeft.x(), rowTopLeft.y() + cell.height()));
        form().CancelButton->click();

        const QRect area = w().screen()->availableGeometry();
        // Puts the centre of the window at the bottom right corner of the usable screen, so that a
        // dialog placed by the window alone could hang over the edges.
        w().move(area.right() - w().width() / 2, area.bottom() - w().height() / 2);
        // The window system may carry out a move later. The dialog takes its place from the
        // window, so the window must have arrived before the dialog opens.
        QTRY_COMPARE(w().pos().x(), area.right() - w().width() / 2);
        openOn(0);
        // frameGeometry() includes the title bar and borders, so these have to fit on the screen
        // as well.
        QVERIFY2(area.contains(form().frameGeometry()), qPrintable(u"%1,%2 %3x%4"_s.arg(form().x())
                                                                       .arg(form().y())
                                                                       .arg(form().width())
                                                                       .arg(form().height())));
    }

    // A row given no title opens with its file name; Assign stores it cut to its
    // field, the ID3v1 one unless an ID3v2 tag takes it whole.
    void displayNameIsTheTitleUntilOneIsGiven_data()
    {
        QTest::addColumn<Id3v2Version>("version");
        QTest::addColumn<int>("kept");
        // The name used has 40 characters. The ID3v1 field keeps 30 of them, while both ID3v2
        // versions keep all 40.
        QTest::newRow("ID3v1 alone") << Id3v2Version::None << 30;
        QTest::newRow("ID3v2.4") << Id3v2Version::V24 << 40;
        QTest::newRow("ID3v2.3") << Id3v2Version::V23 << 40;
    }
    void displayNameIsTheTitleUntilOneIsGiven()
    {
        QFETCH(Id3v2Version, version);
        QFETCH(int, kept);
        w().setId3v2Version(version);
        const QString name = QString(40, u't');
        queue({name + u".wav"_s});
        openOn(0);
        QCOMPARE(form().IDTitle->text(), name); // shown whole
        form().IDAssign->click();
        QVERIFY(form().isVisible());
        QCOMPARE(row(0)->data.HasTag, true);
        QCOMPARE(row(0)->data.TagTitle, QString(kept, u't'));
        QCOMPARE(row(0)->statePicture, int(PictureId3));
    }

    void removeThenAssignAnEmptyTitle()
    {
        queue({u"song.wav"_s});
        openOn(0);
        type(form().IDArtist, u"Someone"_s);
        form().IDGenre->setCurrentIndex(3);
        form().IDAssign->click();
        form().IDRemove->click();
        QVERIFY(form().isVisible());
        // A reference into the row, so the later checks on d see what Remove and the second Assign
        // wrote.
        const TFileData &d = row(0)->data;
        QCOMPARE(d.HasTag, false);
        // Remove fills the texts with NUL characters to the width of their ID3v1 fields, 30 for
        // the title and 4 for the year. That marks a field as blanked, unlike the empty string of
        // a row that was given no title.
        QCOMPARE(d.TagTitle, QString(30, QChar(0)));
        QCOMPARE(d.TagYear, QString(4, QChar(0)));
        QCOMPARE(d.TagGenre, -1);
        QCOMPARE(row(0)->statePicture, int(NoPicture));
        // Blank, not empty: the title stays empty instead of showing the file name.
        QCOMPARE(form().IDTitle->text(), QString());
        QCOMPARE(form().IDArtist->text(), QString());
        QCOMPARE(form().IDGenre->currentIndex(), -1);
        form().IDAssign->click();
        QCOMPARE(d.HasTag, true);
        QCOMPARE(d.TagTitle, QString());
        // The second Assign replaced the NULs with a truly empty title. Reloading the boxes
        // therefore falls back to the file name, even though the row now has a tag.
        form().ShowFileTag();
        QCOMPARE(form().IDTitle->text(), u"song"_s);
    }

    // Locked artist and album go with Page Down from row to row; a tag only where
    // Assign is pressed, there with the row's own title.
    void lockedFieldsWalkDown()
    {
        queue({u"r0.wav"_s, u"r1.wav"_s, u"r2.wav"_s, u"r3.wav"_s, u"r4.wav"_s, u"r5.wav"_s});
        // Six different rates, so the text of the strip tells which row it belongs to.
        const int rates[] = {32, 40, 48, 56, 64, 80};
        for (int i = 0; i < 6; ++i)
            row(i)->data.Bitrate = rates[i];
        openOn(0);
        // The locks go on before the typing, because clicking a lock reloads the unlocked boxes
        // and would throw the typed text away, as lockClickDropsTyping() shows.
        form().LockedArtist->click();
        form().LockedAlbum->click();
        type(form().IDArtist, u"The Band"_s);
        type(form().IDAlbum, u"Live"_s);
        form().IDTitle->setFocus();
        for (int i = 1; i <= 5; ++i) {
            press(Qt::Key_PageDown);
            QCOMPARE(w().firstSelectedRow(), i);
            QCOMPARE(w().Queue->selectionModel()->selectedRows().size(), 1);
            QCOMPARE(w().Queue->currentIndex().row(), i);
            // The title is not locked, so it changes to the name of each row while the artist
            // stays.
            QCOMPARE(form().IDTitle->text(), u"r%1"_s.arg(i));
            QCOMPARE(form().IDArtist->text(), u"The Band"_s);
            // The strip under the list follows the selection.
            QCOMPARE(w().Mp3BitrateButton->text(), u"%1kbps"_s.arg(rates[i]));
        }
        // Leaving a row with Page Down stores the boxes in it, the title included, but neither
        // marks it as tagged nor gives it the tag picture. Row 5 is left out because the walk
        // ended there and nothing has been stored in it yet.
        for (int i = 0; i < 5; ++i) {
            const TFileData &d = row(i)->data;
            QCOMPARE(d.TagArtist, u"The Band"_s);
            QCOMPARE(d.TagAlbum, u"Live"_s);
            QCOMPARE(d.TagTitle, u"r%1"_s.arg(i));
            QCOMPARE(d.HasTag, false);
            QCOMPARE(row(i)->statePicture, int(NoPicture));
        }
        press(Qt::Key_Enter, Qt::ControlModifier);
        const TFileData &last = row(5)->data;
        QCOMPARE(last.HasTag, true);
        QCOMPARE(last.TagTitle, u"r5"_s);
        QCOMPARE(last.TagArtist, u"The Band"_s);
        QCOMPARE(last.TagAlbum, u"Live"_s);
        QCOMPARE(row(5)->statePicture, int(PictureId3));
        // Page Up goes back and shows what was carried there.
        press(Qt::Key_PageUp);
        QCOMPARE(w().firstSelectedRow(), 4);
        QCOMPARE(form().IDTitle->text(), u"r4"_s);
        QCOMPARE(form().IDAlbum->text(), u"Live"_s);
    }

    void pageKeysAtTheEnds()
    {
        queue({u"first.wav"_s, u"last.wav"_s});
        openOn(1);
        type(form().IDArtist, u"Kept"_s);
        form().IDTitle->setFocus();
        // There is no row below, so the selection stays. The key still stores the boxes in the
        // row, as the artist shows, again without marking it as tagged.
        press(Qt::Key_PageDown);
        QCOMPARE(w().firstSelectedRow(), 1);
        QCOMPARE(row(1)->data.TagArtist, u"Kept"_s);
        QCOMPARE(form().IDArtist->text(), u"Kept"_s);
        QCOMPARE(row(1)->data.HasTag, false);
        press(Qt::Key_PageUp);
        // The first Page Up reached row 0, so this one has nowhere to go and must leave the
        // selection there.
        press(Qt::Key_PageUp);
        QCOMPARE(w().firstSelectedRow(), 0);
        QCOMPARE(form().IDTitle->text(), u"first"_s);
        // The artist box is unlocked, so it shows row 0's own empty artist and not the text typed
        // on row 1.
        QCOMPARE(form().IDArtist->text(), QString());
    }

    // One line at a time: down when the target nears the bottom, up when above the top.
    void walkingScrollsTheList()
    {
        QStringList names;
        for (int i = 0; i < 60; ++i)
            names << u"row %1.wav"_s.arg(i, 2, 10, QChar(u'0'));
        queue(names);
        const int visible = w().fullyVisibleRows();
        // With five or more visible rows the first loop below makes at least one press that must
        // not scroll.
        QVERIFY(visible > 4);
        openOn(0);
        form().IDTitle->setFocus();
        // With 10 visible rows the loop makes 6 presses and stops on row 6 with the list still at
        // the top. The press to row 7 scrolls one line, and the one to row 8 scrolls another, so
        // the top row becomes 2.
        for (int i = 1; i < visible - 3; ++i)
            press(Qt::Key_PageDown);
        QCOMPARE(w().topVisibleRow(), 0);
        press(Qt::Key_PageDown); // target visible - 3
        QCOMPARE(w().topVisibleRow(), 1);
        press(Qt::Key_PageDown);
        QCOMPARE(w().topVisibleRow(), 2);
        const int at = w().firstSelectedRow();
        // Walks up to row 2, the top row itself. That row is still in view, so the list must not
        // move until the next press asks for row 1.
        for (int i = at; i > 2; --i)
            press(Qt::Key_PageUp);
        QCOMPARE(w().topVisibleRow(), 2);
        press(Qt::Key_PageUp); // target 1, above the top
        QCOMPARE(w().topVisibleRow(), 1);
        // The dialog follows the row.
        const QRect cell = w().Queue->visualRect(w().queueModel()->index(1, 0));
        // QRect::bottom() is the last pixel line inside the rectangle, so one more gives the line
        // right below the row.
        QCOMPARE(form().y(), w().Queue->viewport()->mapToGlobal(QPoint(0, cell.bottom() + 1)).y());
    }

    void lockClickDropsTyping()
    {
        queue({u"a.wav"_s});
        // Set in the data without a tag, which shows that the box reads the stored field whether
        // or not HasTag is set.
        row(0)->data.TagArtist = u"Stored"_s;
        openOn(0);
        type(form().IDArtist, u"Typed"_s);
        type(form().IDTitle, u"My title"_s);
        // By the time the boxes are reloaded, the title already counts as locked. That is why the
        // typed title stays and the typed artist goes back to the stored one.
        form().LockedTitle->click();
        QVERIFY(form().LockedTitle->isChecked());
        QCOMPARE(form().IDArtist->text(), u"Stored"_s);
        QCOMPARE(form().IDTitle->text(), u"My title"_s); // locked now
        // The screen reader's toggle does what the click does.
        type(form().IDArtist, u"Typed again"_s);
        QAccessibleInterface *lock = QAccessible::queryAccessibleInterface(form().LockedAlbum);
        QVERIFY(lock && lock->actionInterface());
        // The accessibility action does not pass through a mouse event, so the reload must not
        // depend on one.
        lock->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(form().LockedAlbum->isChecked());
        QCOMPARE(form().IDArtist->text(), u"Stored"_s);
    }

    void closingDropsTyping()
    {
        queue({u"a.wav"_s});
        openOn(0);
        type(form().IDComment, u"never assigned"_s);
        form().CancelButton->click();
        QVERIFY(!form().isVisible());
        QCOMPARE(row(0)->data.TagComment, QString());
        // The same dialog object is shown again, so the comment box is empty only if opening
        // reloads it from the row.
        openOn(0);
        QCOMPARE(form().IDComment->text(), QString());
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("assigns");
        QTest::newRow("Ctrl+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        // Keys of the number pad carry KeypadModifier, so the dialog has to disregard that flag.
        // Shift or Alt beside Ctrl does count, and the cases further down assign nothing.
        QTest::newRow("Ctrl+keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier)
            << true;
        QTest::newRow("Ctrl+Insert")
            << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Ctrl+Shift+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
            << false;
        QTest::newRow("Ctrl+Alt+Insert")
            << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
            << false;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers() << false;
    }
    // Shares its name with the static helper that types a text. Only this one is a slot without
    // arguments, which is what QtTest runs.
    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, assigns);
        queue({u"a.wav"_s});
        // Whichever control has the focus, the dialog sees the key first.
        for (QWidget *focus :
             {static_cast<QWidget *>(form().IDTitle), static_cast<QWidget *>(form().IDGenre),
              static_cast<QWidget *>(form().IDRemove)}) {
            openOn(0);
            // Has to follow openOn(), which puts the focus on the title box. In the second and
            // third pass the dialog is already open when openOn() runs.
            focus->setFocus();
            press(Qt::Key(key), modifiers);
            QCOMPARE(row(0)->data.HasTag, assigns);
            QVERIFY(form().isVisible()); // nothing closes it but Esc and Close
            // Back to an untagged row. Otherwise the tag from one control would make the check
            // pass for the next one even if its key did nothing.
            w().removeTag(row(0));
        }
    }

    // Ctrl+Delete removes, and the focused box also gets the key.
    void keysAlsoReachTheControl()
    {
        queue({u"a.wav"_s});
        openOn(0);
        form().IDAssign->click();
        // Locked so that the reload after the removal leaves the title box alone. The text must
        // still be there for the box's own handling of the key.
        form().LockedTitle->click();
        showTitle(u"Hello World"_s);
        // From position 0, deleting to the end of the word takes away Hello and the space after
        // it, which leaves World.
        form().IDTitle->setCursorPosition(0);
        press(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(row(0)->data.HasTag, false);
        QCOMPARE(form().IDTitle->text(), u"World"_s);
        // Page Down is used up: the genre box does not move with it.
        form().IDGenre->setCurrentIndex(5);
        form().IDGenre->setFocus();
        // With a single row and the genre locked, no walk or reload can change the index. A change
        // could then come only from the combo box paging through its own list.
        form().LockedGenre->click();
        press(Qt::Key_PageDown);
        QCOMPARE(form().IDGenre->currentIndex(), 5);
    }

    void assignOnARunningRow()
    {
        // The script holds just its first line, because the test writes the output and ends the
        // job itself.
        const QString encoder = file(u"bin/bladeenc"_s, "#!/bin/sh\n");
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        w().BladePath->setText(encoder);
        w().OffSpace->setChecked(true);
        queue({u"a.wav"_s});
        w().Encode->click();
        QVERIFY(w().Timer->isActive());
        openOn(0);
        type(form().IDTitle, u"Running"_s);
        form().IDAssign->click();
        QCOMPARE(row(0)->statePicture, int(PictureId3));
        const QString mp3 = w().batch().job(0).CurrentOutputPath;
        // While the job runs, Assign marks the row but writes no tag yet. The tags are expected
        // only in the finished file, after the encoder's bytes are there.
        QCOMPARE(contents(mp3), QByteArray());
        // The batch goes on while the dialog shows.
        QFile out(mp3);
        // Takes the encoder's part: 1000 known bytes that must stand unchanged between the two
        // tags later on.
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(1000, 'x'));
        out.close();
        f().launcher().finish(0);
        QTRY_VERIFY(row(0)->status.startsWith(u"Completed"_s));
        QVERIFY(form().isVisible());
        const QByteArray bytes = contents(mp3);
        // No version is set in this test, so the tag in front is the one the window starts with,
        // ID3v2.4.
        const QByteArray front = id3v2TagBytes(row(0)->data, Id3v2Version::V24);
        QCOMPARE(bytes.size(), front.size() + 1000 + Id3v1Size);
        QCOMPARE(bytes.left(front.size()), front);
        // The first 33 bytes of the ID3v1 block are its mark TAG and the title field of 30, here
        // the 7 letters of Running and 23 NULs.
        QCOMPARE(bytes.mid(front.size() + 1000, 33),
                 QByteArray("TAGRunning") + QByteArray(23, '\0'));
    }

    void assignAndRemoveOnADoneRow()
    {
        queue({u"a.wav"_s});
        // Makes the row a finished one without encoding anything, so that Assign goes to the MP3
        // beside the source at once.
        row(0)->data.Done = true;
        const QByteArray audio(5000, 'a');
        const QString mp3 = mp3Beside(0, audio);
        QVERIFY(!mp3.isEmpty());
        openOn(0);
        type(form().IDTitle, u"Café Straße"_s);
        type(form().IDArtist, u"日本"_s);
        form().IDYear->setFocus();
        keys(form().IDYear, u"2001"_s);
        form().IDGenre->setCurrentIndex(int(sortedGenres().indexOf(u"Blues"_s)));
        form().IDAssign->click();
        const QByteArray tagged = contents(mp3);
        const QByteArray front = id3v2TagBytes(row(0)->data, Id3v2Version::V24);
        QVERIFY(front.startsWith("ID3\x04"));
        // The sizes must add up exactly. A second tag left in the file, or audio lost while
        // rewriting, would change the sum.
        QCOMPARE(tagged.size(), front.size() + audio.size() + Id3v1Size);
        QCOMPARE(tagged.left(front.size()), front);
        QCOMPARE(tagged.mid(front.size(), audio.size()), audio);
        QCOMPARE(tagged.right(Id3v1Size), id3v1Block(row(0)->data));
        const qsizetype block = tagged.size() - Id3v1Size;
        // The offsets are those of ID3v1: title at 3, artist at 33 and year at 93. The title is
        // stored in ISO-8859-1, one byte for é and one for ß, 11 in all. The literal is split
        // because the e after \xdf would otherwise be read as another hex digit.
        QCOMPARE(tagged.mid(block + 3, 11), QByteArray("Caf\xe9 Stra\xdf"
                                                       "e",
                                                       11));
        // The artist has no ISO-8859-1 form, so each of its two characters becomes a question
        // mark. The length is given so that the NUL after them is compared too.
        QCOMPARE(tagged.mid(block + 33, 3), QByteArray("??\0", 3));
        QCOMPARE(tagged.mid(block + 93, 4), QByteArray("2001"));
        // The last byte of the block holds ID3v1's own number for the genre, which is 0 for Blues
        // wherever it stands in the sorted box.
        QCOMPARE(quint8(tagged.at(tagged.size() - 1)), quint8(0)); // Blues
        form().IDRemove->click();
        // Remove takes both tags out again and leaves the audio byte for byte as it was.
        QCOMPARE(contents(mp3), audio);
    }

    // Typing stops where the field is full, counted in the bytes it is stored as;
    // with an ID3v2 tag the box takes 250 characters of any script, the year 4.
    void boxesHoldWhatTheFieldHolds_data()
    {
        QTest::addColumn<Id3v2Version>("version");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const Id3v2Version none = Id3v2Version::None;
        QTest::newRow("ASCII") << none << QString(35, u'a') << QString(30, u'a');
        QTest::newRow("ISO-8859-1") << none << QString(35, u'é') << QString(30, u'é');
        // Each note is two UTF-16 units but only one byte in the block, where it becomes a
        // question mark. The box has to keep 30 of them, 60 units, so a plain limit of 30 units
        // would stop at 15.
        QTest::newRow("a pair of surrogates is one byte")
            << none << u"🎵"_s.repeated(31) << u"🎵"_s.repeated(30);
        QTest::newRow("2.4 Cyrillic")
            << Id3v2Version::V24 << QString(251, u'ж') << QString(250, u'ж');
        // Here too the limit counts characters: 250 pairs are 500 UTF-16 units.
        QTest::newRow("2.3 pairs of surrogates")
            << Id3v2Version::V23 << u"🎵"_s.repeated(251) << u"🎵"_s.repeated(250);
    }
    void boxesHoldWhatTheFieldHolds()
    {
        QFETCH(Id3v2Version, version);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        w().setId3v2Version(version);
        queue({u"a.wav"_s});
        openOn(0);
        for (QLineEdit *box : {form().IDTitle, form().IDArtist, form().IDAlbum, form().IDComment}) {
            // The title box opens with the file name in it, and its one letter would use up part
            // of the limit.
            box->clear();
            box->setFocus();
            keys(box, typed);
            QCOMPARE(box->text(), kept);
        }
        // keys() sends its events to the box itself, so no focus is needed. The year stops at four
        // digits with either kind of tag.
        form().IDYear->clear();
        keys(form().IDYear, u"199999"_s);
        QCOMPARE(form().IDYear->text(), u"1999"_s);
    }

    // Where the ID3v1 block cuts a long text: said to the eye and to the screen
    // reader, and only while the box takes more than the block.
    void theBoxShowsWhereTheBlockCuts()
    {
        queue({u"a.wav"_s});
        openOn(0);
        form().IDArtist->setText(u"Мумий Тролль и его друзья, и ещё"_s);
        // The artist has 32 characters, so the block loses the last two and the hint ends with a
        // single question mark for the last word. Letters without an ISO-8859-1 form turn into
        // question marks, while spaces and the comma stay.
        const QString said = u"The ID3v1 block keeps the first 30 characters: "
                             u"????? ?????? ? ??? ??????, ? ?"_s;
        QCOMPARE(form().IDArtist->toolTip(), said);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(form().IDArtist);
        QCOMPARE(iface->text(QAccessible::Description), said);
        form().IDArtist->setText(u"Short"_s);
        // Read through the interface fetched before, which must give the current description and
        // not the one it had then.
        QCOMPARE(iface->text(QAccessible::Description), QString());
        form().CancelButton->click();
        // Changed while the dialog is closed. Without an ID3v2 tag the box takes no more than the
        // block does, so the 40 letters below bring up no hint.
        w().setId3v2Version(Id3v2Version::None);
        openOn(0);
        form().IDArtist->setText(QString(40, u'a'));
        QCOMPARE(form().IDArtist->toolTip(), QString());
    }

    // A file name longer than the field is shown whole and may shrink, not grow.
    void longFileNameInTheTitleBox()
    {
        w().setId3v2Version(Id3v2Version::None);
        const QString name = QString(35, u'n');
        queue({name + u".wav"_s});
        openOn(0);
        // Moves the cursor behind the last letter without selecting anything, so the next key
        // would add to the name and not replace it.
        form().IDTitle->end(false);
        QTest::keyClick(form().IDTitle, Qt::Key_X);
        QCOMPARE(form().IDTitle->text(), name);
        QTest::keyClick(form().IDTitle, Qt::Key_Backspace);
        QCOMPARE(form().IDTitle->text(), QString(34, u'n'));
        // 34 characters are still over the limit of 30, so a letter is refused here as well,
        // although one has just been deleted.
        QTest::keyClick(form().IDTitle, Qt::Key_X);
        QCOMPARE(form().IDTitle->text(), QString(34, u'n'));
    }

    // The unlocked genre box shows the row's genre; a locked one keeps its choice.
    void genreOfTheRow()
    {
        queue({u"a.wav"_s, u"b.wav"_s, u"c.wav"_s});
        openOn(0);
        QCOMPARE(form().IDGenre->currentIndex(), -1);
        form().IDGenre->setCurrentIndex(7);
        form().IDAssign->click();
        QCOMPARE(row(0)->data.TagGenre, 7);
        press(Qt::Key_PageDown);
        QCOMPARE(form().IDGenre->currentIndex(), -1); // never given a tag
        press(Qt::Key_PageUp);
        QCOMPARE(form().IDGenre->currentIndex(), 7);
        form().LockedGenre->click();
        press(Qt::Key_PageDown);
        press(Qt::Key_PageDown);
        QCOMPARE(form().IDGenre->currentIndex(), 7);
        // Row 1 got the locked genre when the second Page Down left it, with no Assign.
        QCOMPARE(row(1)->data.TagGenre, 7);
    }

    void readableThroughTheAccessibilityTree()
    {
        queue({u"a.wav"_s});
        openOn(0);
        QStringList names;
        for (QWidget *control : form().findChildren<QWidget *>()) {
            // Skips what a keyboard user cannot reach, such as labels and hidden inner widgets.
            // What remains needs a name for the screen reader.
            if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control);
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
            names << a->text(QAccessible::Name);
        }
        // findChildren() follows the object tree, not the alphabet, so the names are sorted before
        // the comparison. The list is complete: a new control that takes the focus fails the test
        // until it is added here.
        names.sort();
        QCOMPARE(names, (QStringList{u"Album"_s, u"Artist"_s, u"Assign"_s, u"Close"_s, u"Comment"_s,
                                     u"Genre"_s, u"Lock Album"_s, u"Lock Artist"_s,
                                     u"Lock Comment"_s, u"Lock Genre"_s, u"Lock Title"_s,
                                     u"Lock Year"_s, u"Remove"_s, u"Title"_s, u"Year"_s}));
    }

private:
    // Sets the text without key events and leaves the focus on the title box, so that the next
    // press() goes there.
    void showTitle(const QString &text)
    {
        form().IDTitle->setText(text);
        form().IDTitle->setFocus();
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code is included
// after it, where the class is complete.
QTEST_MAIN(IDFormTest)
#include "test_idform.moc"
