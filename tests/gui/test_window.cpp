/*
 * Drives the real main window, with fakes in place of the encoder launcher, dialogs, questions,
 * clock and volumes, and checks what the mouse, the keyboard and a screen reader get from it.
 * init() builds and shows a window for each test and cleanup() takes it down, so a test may alter
 * or close its own. The tests of button actions run twice: operate() and openMenu() write down
 * what happens as a list of strings, once through the accessible action and once through a click
 * on a rebuilt window, and the lists must agree. toggleNames and dropDownNames feed those tests,
 * and two further tests compare these tables with the buttons found in the window. A batch moves
 * on only when a test tells the fake launcher to finish.
 */
#include "queue/queuemodel.h"
#include "space/textformats.h"
#include "support/audiofixtures.h"
#include "wendrow/wendrow.h"
#include "widgets/panelstrip.h"
#include "widgets/queuedelegate.h"
#include "widgets/queueview.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <functional>

using namespace Qt::StringLiterals;

using namespace fixtures;

namespace {

// Every on/off button of the window.
const QStringList toggleNames{u"Encode"_s,          u"Stop"_s,           u"Pause"_s,
                              u"OutFolderButton"_s, u"MonoBit"_s,        u"DeleteBit"_s,
                              u"CRCBit"_s,          u"PrivateBit"_s,     u"CopyrightBit"_s,
                              u"CopyBit"_s,         u"OriginalBit"_s,    u"OffOverWrite"_s,
                              u"OffSpace"_s,        u"CloseProg"_s,      u"ShutDown"_s,
                              u"SaveListButton"_s,  u"RegistryButton"_s, u"CoverArtButton"_s,
                              u"KeepFolders"_s,     u"SkipEncoded"_s,    u"StopOnFailure"_s,
                              u"GoOnAfterFailure"_s};

// Every button of the window that opens a menu.
const QStringList dropDownNames{u"Mp3BitrateButton"_s, u"Mp3PrioButton"_s, u"Mp3BitsButton"_s,
                                u"DriveButton"_s,      u"Bitrate"_s,       u"Priority"_s,
                                u"Selector"_s,         u"Id3v2Button"_s,   u"FilesAtOnce"_s};

// The names Qt gives the actions: actionNames() returns them and doAction() takes them. They also
// go into the names of data rows, so a failing row tells which action was used.
const QString toggle = QAccessibleActionInterface::toggleAction();
const QString press = QAccessibleActionInterface::pressAction();
const QString showMenu = QAccessibleActionInterface::showMenuAction();
const QString setFocus = QAccessibleActionInterface::setFocusAction();

// Looks the number up in Qt's own enum table, so a trace holds a word such as PopupMenu instead of
// a bare number. A value the enum does not know gives an empty string.
QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Takes the path of a screen reader: the action goes through the accessible interface, not through
// click(). The button must exist and must have an action interface, as neither pointer is checked.
void doAction(QAbstractButton *button, const QString &action)
{
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(action);
}

} // namespace

// QObject has to stay the first base, since moc needs it there. The fixture brings m_window, m_dir
// and m_fakes, which tearDownWindow() and setUpWindow() replace, so no pointer into them may be
// kept across those calls.
class WindowTest : public QObject, public WindowFixture
{
    Q_OBJECT

    QRect workArea() const { return m_window->screen()->availableGeometry(); }

    // Searched by object name at each call, so it finds the button of the present window even
    // after a test has rebuilt it. An unknown name gives null.
    QAbstractButton *button(const QString &name) const
    {
        return m_window->findChild<QAbstractButton *>(name);
    }
    // The narrower type is needed for menu(), which QAbstractButton does not have. A name that
    // belongs to another kind of button gives null here, though button() would find it.
    QToolButton *toolButton(const QString &name) const
    {
        return m_window->findChild<QToolButton *>(name);
    }
    // What operating a button leaves behind: its own signals in order, the questions
    // asked, the encoder calls and the toggles that are down.
    QStringList operate(const QString &name, const std::function<void(QAbstractButton *)> &how)
    {
        // The button comes from the window as it stands now, so a test that compares two runs has
        // to rebuild the window between them and not hold on to the first button.
        QAbstractButton *b = button(name);
        QStringList trace;
        QObject probe; // ends the connections with this call
        // Both signals are recorded because they can come apart: setChecked() emits toggled
        // without clicked. A click on a button that is up gives "toggled on" and then "clicked
        // on".
        connect(b, &QAbstractButton::toggled, &probe,
                [&trace](bool on) { trace << (on ? u"toggled on"_s : u"toggled off"_s); });
        connect(b, &QAbstractButton::clicked, &probe,
                [&trace](bool on) { trace << (on ? u"clicked on"_s : u"clicked off"_s); });
        // A button that opens a dialog, answered by the fake as cancelled.
        m_fakes->chooser.whileOpen = [&trace] { trace << u"folder dialog"_s; };
        // The handlers run inside this call, so a folder dialog they open lands in the trace
        // between the button's signals, at the point where it really came up.
        how(b);
        // The callback holds a reference to the local trace. Left in place, a dialog opened later
        // in the same test would write to a list that is gone.
        m_fakes->chooser.whileOpen = nullptr;
        // Questions and launcher calls are taken as they have piled up since the fakes were made,
        // not since this call. Two traces are comparable only if each starts from new fakes.
        trace << questions() << m_fakes->launcher().calls;
        // The end state of all toggles, not just of the one operated: it shows a handler that puts
        // its own button back up or releases another.
        for (const QString &t : toggleNames)
            if (button(t)->isChecked())
                trace << u"down "_s + t;
        // The order is fixed: signals and dialogs as they came, then questions, launcher calls,
        // and the toggles in the order of the table. Two traces can therefore be compared as plain
        // lists.
        return trace;
    }
    // What opening a drop-down's menu shows: the menu's signals, where it stood,
    // whether it was the active popup and the button down while it was up, and the
    // button after. "returned" marks where how() came back. A popup menu runs its own
    // event loop until it closes, so it is closed from that loop once it is up.
    QStringList openMenu(const QString &name, const std::function<void(QToolButton *)> &how)
    {
        // The name must belong to a button with a menu; neither pointer is checked before use.
        QToolButton *b = toolButton(name);
        QMenu *menu = b->menu();
        QStringList trace;
        QObject probe; // ends the connections with this call
        // Runs while the menu is open. The position is taken relative to the button's top left
        // corner, so that two windows placed differently on the screen still give the same trace.
        const auto up = [&trace, b, menu] {
            const QPoint at = menu->pos() - b->mapToGlobal(QPoint(0, 0));
            trace << u"up at %1,%2"_s.arg(at.x()).arg(at.y());
            if (QApplication::activePopupWidget() == menu)
                trace << u"active popup"_s;
            // Has to be read before the menu is hidden, because the button comes up again when its
            // menu closes.
            if (b->isDown())
                trace << u"button down"_s;
            // Ends the menu's own event loop. Without it a click that opens the menu would never
            // come back and the test would hang.
            menu->hide();
        };
        // aboutToShow is emitted before the menu is on the screen, when it has no final position
        // yet. The queued call runs from the event loop afterwards, with the menu up.
        connect(menu, &QMenu::aboutToShow, &probe, [&trace, &probe, up] {
            trace << u"about to show"_s;
            QMetaObject::invokeMethod(&probe, up, Qt::QueuedConnection);
        });
        connect(menu, &QMenu::aboutToHide, &probe, [&trace] { trace << u"about to hide"_s; });
        // With a mouse click this blocks until the menu has closed; with an accessible action it
        // comes back at once and the menu is still to open. The place of "returned" in the trace
        // tells the two apart.
        how(b);
        trace << u"returned"_s;
        // A menu opened by an action comes up in here: its loop runs nested in this call, the
        // queued look at it runs too and hides it, so the menu is closed again when the call ends.
        QCoreApplication::processEvents(); // what the call queued
        // Read after everything queued has run, so "menu open" here means a menu that really
        // stayed up, and "button left down" below a button that stuck.
        trace << (menu->isVisible() ? u"menu open"_s : u"menu closed"_s);
        if (b->isDown())
            trace << u"button left down"_s;
        return trace;
    }
    // Writes a small script with the execute bit into the test's folder and enters its path as the
    // encoder. The starts go to the fake launcher. The space check is turned off so that the
    // volumes' free space has no say in the batch.
    void useFakeEncoder()
    {
        const QString encoder = file(u"bin/bladeenc"_s, "#!/bin/sh\n");
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_window->BladePath->setText(encoder);
        m_window->OffSpace->setChecked(true);
    }
    // A batch on the queued rows, with the fake encoder.
    void startBatch()
    {
        useFakeEncoder();
        // With the overwrite check off, no question about existing files can come up, so tests
        // that count questions see just the ones they provoke.
        m_window->OffOverWrite->setChecked(true);
        m_window->Encode->click();
        // A failure here leaves this helper only: the calling test is marked as failed but runs on
        // with its next line.
        QVERIFY(m_window->batch().running());
    }
    // Every queued row completes.
    void finishBatch()
    {
        // Each round reports one encoder as done and then lets the event loop run, so that the
        // window can deal with it and take up the next row. The loop ends when the batch itself
        // says it is no longer running.
        while (m_window->batch().running()) {
            m_fakes->launcher().finish(0);
            QCoreApplication::processEvents();
        }
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    // The wait matters for tests that look at geometry, painting or popups, which need a window on
    // the screen. A test that rebuilds its window has to show it and wait again if it needs the
    // same.
    void init()
    {
        setUpWindow();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { tearDownWindow(); }

    void idleDisplay()
    {
        QCOMPARE(m_window->windowTitle(), u"Wendrow 2.92"_s);
        QCOMPARE(m_window->BaseTitle, u"Wendrow"_s);
        QCOMPARE(m_window->Main->tabText(0), u"Files"_s);
        QCOMPARE(m_window->Main->tabText(1), u"Settings"_s);
        // Counts are padded to three digits, so an empty queue reads 000 of 000.
        // countAndRequiredSpace() sees the same form with rows in the queue, as 007.
        QCOMPARE(m_window->AllBar1->text(0), u"000"_s);
        QCOMPARE(m_window->AllBar1->text(1), u"of"_s);
        QCOMPARE(m_window->AllBar1->text(2), u"000"_s);
        QCOMPARE(m_window->AllBar1->text(3), u"Estimated time for"_s);
        QCOMPARE(m_window->Selector->text(), u"batch"_s);
        QCOMPARE(m_window->AllBar2->text(0), u"00:00:00"_s);
        QCOMPARE(m_window->AllBar2->text(1), u"Speed"_s);
        QCOMPARE(m_window->AllBar2->text(2), u"0.00x"_s);
        QCOMPARE(m_window->AllBar3->text(0), u"Elapsed time"_s);
        QCOMPARE(m_window->AllBar3->text(1), u"00:00:00"_s);
        QCOMPARE(m_window->AllBar3->text(4), u"0%"_s);
        QCOMPARE(m_window->Completed->value(), 0);
        QCOMPARE(m_window->TotalBar->text(0), u"0mb"_s);
        QCOMPARE(m_window->TotalBar->text(1), u"102400mb"_s); // the fake root: 100 GiB free
        // text() is the value as kept, in binary megabytes, and shownText() what stands on the
        // panel, in decimal units: 102400 × 1,048,576 = 107,374,182,400 bytes, shown as 107.4 GB.
        QCOMPARE(m_window->TotalBar->shownText(0), u"0 bytes"_s);
        QCOMPARE(m_window->TotalBar->shownText(1), u"107.4 GB free"_s);
        QCOMPARE(m_window->DriveButton->text(), u"Required and free"_s);
        QVERIFY(m_window->Encode->isEnabled());
        QVERIFY(!m_window->Stop->isEnabled() && !m_window->Pause->isEnabled());
        // No timer may run while the window is idle. The intervals are still checked below, as
        // they are set before any timer starts.
        for (QTimer *t : {m_window->Timer, m_window->SettingsTimer, m_window->ScrollTimer})
            QVERIFY(!t->isActive());
        QCOMPARE(m_window->Timer->interval(), 1000);
        QCOMPARE(m_window->SettingsTimer->interval(), 100);
        QCOMPARE(m_window->ScrollTimer->interval(), 500);
        // The flag goes down only after the window has been up for a moment, so the check retries
        // instead of looking once.
        QTRY_COMPARE(m_window->FirstPaintPending, quint8(0));
    }

    // At least the design size, starting at the smallest that fits, and no panel
    // clipped with the widest texts a batch writes.
    void everyTextFits()
    {
        QVERIFY(m_window->width() >= TWendrow::designSize().width());
        QVERIFY(m_window->height() >= TWendrow::designSize().height());
        // The window opens at its minimum, so the width checks below run on the tightest layout
        // there is; any larger window only gives the panels more room.
        QCOMPARE(m_window->size(), m_window->minimumSize());
        // QWIDGETSIZE_MAX is Qt's value for "no maximum set", so the user can enlarge the window
        // in both directions.
        QCOMPARE(m_window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        m_window->AllBar1->setText(0, u"1234"_s);
        m_window->AllBar1->setText(2, u"1234"_s);
        m_window->AllBar2->setText(0, u"100:00:00"_s);
        m_window->AllBar2->setText(2, u"12.05x"_s);
        m_window->AllBar3->setText(1, u"100:00:00"_s);
        m_window->AllBar3->setText(4, u"100%"_s);
        // The third argument is the text shown in place of the kept one. 123456 binary megabytes
        // are 129,452,998,656 bytes, and it is the shown form that has to fit the panel.
        m_window->TotalBar->setText(0, u"123456mb"_s, dataSizeText(123456.0 * 1024 * 1024));
        m_window->TotalBar->setText(1, u"> 1953125mb"_s);
        // Panels 4 and 5 are the source size and the MP3 size of the selected file.
        for (const int i : {4, 5})
            m_window->WaveBar->setText(i, u"999999mb"_s, dataSizeText(999.9e6));
        // Longer texts only ask for a new layout, which is done from the event loop. Without this
        // the loop below would measure the old widths.
        QCoreApplication::processEvents();
        for (PanelStrip *strip : m_window->findChildren<PanelStrip *>()) {
            for (int i = 0; i < strip->count(); ++i) {
                // A label narrower than its size hint cuts its text, so comparing the two finds a
                // clipped panel without looking at pixels.
                QLabel *l = strip->panel(i);
                QVERIFY2(l->width() >= l->sizeHint().width(),
                         qPrintable(strip->objectName() + u' ' + l->text()));
            }
        }
        for (int page = 0; page < 2; ++page) {
            // A page that is not the current one may not have been laid out yet, so each page is
            // brought to the front, and the events run, before its buttons are measured.
            m_window->Main->setCurrentIndex(page);
            QCoreApplication::processEvents();
            for (QToolButton *b : m_window->Main->widget(page)->findChildren<QToolButton *>())
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
        }
    }

    // The two rows stand on either side of the limit: an offset of 14 pixels is still pulled to
    // the edge, 15 is left alone.
    void snapsToEdges_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("snaps");
        QTest::newRow("14 from the left and top") << 14 << 14 << true;
        QTest::newRow("15 stays") << 15 << 15 << false;
    }
    void snapsToEdges()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, snaps);
        // Offsets count from the work area, not from the screen, so a desktop panel at the left or
        // top does not shift the edge the window is expected to snap to.
        const QRect area = workArea();
        m_window->move(area.left() + dx, area.top() + dy);
        QCoreApplication::processEvents();
        const QPoint expected = snaps ? area.topLeft() : area.topLeft() + QPoint(dx, dy);
        // move() places the corner of the frame, title bar included, so frameGeometry() is the
        // matching value; geometry() would be off by the decoration.
        QCOMPARE(m_window->frameGeometry().topLeft(), expected);
    }

    // Made bigger, the queue and the message bar take the room; the tool bar and the
    // run display keep their height. Never smaller than what the controls need.
    void resizable()
    {
        // The fitted size is the minimum as well, which everyTextFits() checks, so it serves as
        // the lower limit in the rest of this test.
        const QSize fitted = m_window->size();
        const int queueHeight = m_window->Queue->height();
        const int queueWidth = m_window->Queue->width();
        const int barHeight = m_window->MinPanel->height();
        m_window->resize(fitted + QSize(300, 250));
        // All 250 added pixels must go to the queue. Had the run display taken 10 of them, this
        // would read 240 and the height check of MinPanel below would fail too.
        QTRY_COMPARE(m_window->Queue->height(), queueHeight + 250);
        QCOMPARE(m_window->Queue->width(), queueWidth + 300);
        QCOMPARE(m_window->MinPanel->height(), barHeight);
        QCOMPARE(m_window->Messages->width() > queueWidth, true);
        // Asks for less than the minimum in both directions; Qt holds the window at its minimum,
        // so the size comes out as fitted.
        m_window->resize(fitted - QSize(100, 100));
        QCOMPARE(m_window->size(), fitted);
        // With CustomizeWindowHint set, a window gets just the title bar buttons it names, so the
        // maximize button has to be named. Without that hint the desktop's usual buttons apply and
        // there is nothing to check.
        QVERIFY(!(m_window->windowFlags() & Qt::CustomizeWindowHint) ||
                (m_window->windowFlags() & Qt::WindowMaximizeButtonHint));

        // The compact view comes back at the size the user gave the full one.
        const QSize big = fitted + QSize(200, 180);
        m_window->resize(big);
        QTRY_COMPARE(m_window->size(), big);
        // Switches between the full and the compact view: the first call folds the window, the
        // second unfolds it.
        m_window->SpeedBar1DblClick();
        QTRY_VERIFY(m_window->height() < fitted.height());
        // While folded, the window remembers the size the user had given it, not the fitted one.
        // The second switch needs this value to bring the window back.
        QCOMPARE(m_window->fullSize(), big);
        m_window->resize(m_window->width(), big.height()); // the compact view keeps its height
        QVERIFY(m_window->height() < fitted.height());
        m_window->SpeedBar1DblClick();
        QTRY_COMPARE(m_window->size(), big);
        // Folding has to lower the minimum height, so unfolding must put the old minimum back;
        // otherwise the full view could afterwards be made too small for its controls.
        QCOMPARE(m_window->minimumSize(), fitted);
    }

    void compactViewOnBottomEdge()
    {
        const QRect area = workArea();
        const int fullHeight = m_window->frameGeometry().height();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a work area
        // from 0 to 999 and a frame 600 high, the top goes to 999 + 1 − 600 = 400 and the frame
        // ends on row 999.
        m_window->move(area.left() + 40, area.bottom() + 1 - fullHeight);
        QCoreApplication::processEvents();
        const int bottom = m_window->frameGeometry().bottom();
        QCOMPARE(bottom, area.bottom());

        m_window->SpeedBar1DblClick();
        QCoreApplication::processEvents();
        QVERIFY(!m_window->Main->isVisible());
        QVERIFY(m_window->frameGeometry().height() < fullHeight);
        // A window standing on the bottom edge folds downwards: its height shrinks and its bottom
        // stays, so the compact view does not hang above the edge.
        QCOMPARE(m_window->frameGeometry().bottom(), bottom);

        m_window->SpeedBar1DblClick();
        QCoreApplication::processEvents();
        QVERIFY(m_window->Main->isVisible());
        QCOMPARE(m_window->frameGeometry().height(), fullHeight);
        // Unfolding grows upwards from the same bottom. Growing from the top would push the lower
        // part off the screen.
        QCOMPARE(m_window->frameGeometry().bottom(), bottom);
    }

    void compactViewAwayFromBottom()
    {
        const QRect area = workArea();
        // Far enough from every edge that no snapping takes place, so the window keeps the
        // position it is given.
        m_window->move(area.left() + 40, area.top() + 40);
        QCoreApplication::processEvents();
        const int top = m_window->frameGeometry().top();
        const int fullHeight = m_window->frameGeometry().height();
        // This time the view is switched by a real double click on the tool bar, near its right
        // end, which proves the bar is connected to the switch. The way back calls the slot
        // directly.
        QTest::mouseDClick(m_window->SpeedBar1, Qt::LeftButton, {},
                           QPoint(m_window->SpeedBar1->width() - 5, 5));
        QCoreApplication::processEvents();
        QVERIFY(!m_window->Main->isVisible());
        // Away from the bottom edge the rule is the other way round: the top stays and the lower
        // end moves.
        QCOMPARE(m_window->frameGeometry().top(), top);
        m_window->SpeedBar1DblClick();
        QCoreApplication::processEvents();
        QCOMPARE(m_window->frameGeometry().top(), top);
        QCOMPARE(m_window->frameGeometry().height(), fullHeight);
    }

    // The keys of the tool bar reach the window wherever the focus is in it.
    void shortcuts()
    {
        // Shortcuts are only delivered in an active window, so keys sent before that would be
        // lost.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        for (int i = 0; i < 3; ++i)
            QVERIFY(m_window->QueueFile(file(u"s%1.wav"_s.arg(i))).record);
        // The focus starts in a text box on purpose, since that is where a window's shortcut is
        // most easily swallowed.
        m_window->BladePath->setFocus();
        QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_fakes->chooser.requests.size(), 1);
        QCOMPARE(m_fakes->chooser.requests.first().title, u"Add files"_s);

        // Ctrl+A in a text box is the box's own; anywhere else it takes every row.
        QTest::keyClick(m_window->BladePath, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(m_window->Queue->selectionModel()->selectedRows().isEmpty());
        QCOMPARE(m_window->BladePath->selectedText(), m_window->BladePath->text());
        // Moves the focus out of the text box, so that the same Ctrl+A now belongs to the window
        // and selects the three rows queued above.
        m_window->Open->setFocus();
        QTest::keyClick(m_window->Open, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_window->Queue->selectionModel()->selectedRows().size(), 3);

        // Encode with no encoder to be found: its message shows it ran, once a key.
        m_window->BladePath->setText(m_dir->filePath(u"no-such-encoder"_s));
        for (const QKeyCombination keys :
             {QKeyCombination(Qt::ControlModifier, Qt::Key_E), QKeyCombination(Qt::Key_F5)}) {
            // The fake keeps all questions of the test, so each key is measured against the count
            // before it. Exactly one more also rules out a key that fires twice.
            const qsizetype before = m_fakes->prompter.asked.size();
            QTest::keyClick(m_window->Queue, keys.key(), keys.keyboardModifiers());
            QCOMPARE(m_fakes->prompter.asked.size(), before + 1);
        }
        // Nothing while the button cannot be pressed.
        m_window->Encode->setEnabled(false);
        // A disabled button must swallow its key as well; the count of questions then stays where
        // it was.
        const qsizetype before = m_fakes->prompter.asked.size();
        QTest::keyClick(m_window->Queue, Qt::Key_F5);
        QCOMPARE(m_fakes->prompter.asked.size(), before);

        // Ctrl+Q closes as the close box does: during a batch it asks first.
        m_window->Encode->setEnabled(true);
        // Puts a working encoder path in place of the missing one above, so that this batch really
        // starts.
        startBatch();
        m_fakes->prompter.answers = {IPrompter::Answer::No};
        QTest::keyClick(m_window->Queue, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_fakes->prompter.asked.last().text,
                 u"Encoding is not completed.\rAre you sure to lose changes?"_s);
        // With the batch over there is nothing to lose, so the next Ctrl+Q has to close the window
        // without a question.
        finishBatch();
        QTest::keyClick(m_window->Queue, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!m_window->isVisible());
    }

    // Every figure of the strips says what it is when the pointer rests on it.
    void panelsSayWhatTheyAre_data()
    {
        QTest::addColumn<QString>("strip");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("tip");
        // The numbers are panel positions within a strip. Panels with fixed words, such as "of" at
        // position 1 of AllBar1, carry no figure and are not listed.
        const std::tuple<const char *, int, const char *> rows[] = {
            {"WaveBar", 0, "Channels"},       {"WaveBar", 1, "Sample rate"},
            {"WaveBar", 2, "Sample size"},    {"WaveBar", 3, "Play time"},
            {"WaveBar", 4, "Source size"},    {"WaveBar", 5, "MP3 size"},
            {"TotalBar", 0, "Required"},      {"TotalBar", 1, "Free"},
            {"AllBar1", 0, "Current file"},   {"AllBar1", 2, "Files in the queue"},
            {"AllBar2", 0, "Remaining time"}, {"AllBar2", 2, "Speed"},
            {"AllBar3", 1, "Elapsed time"},   {"AllBar3", 4, "Batch done"}};
        // addRow() builds the row's name as printf does, for example "WaveBar 4", so a failure
        // names the strip and the panel.
        for (const auto &[strip, panel, tip] : rows)
            QTest::addRow("%s %d", strip, panel)
                << QString::fromLatin1(strip) << panel << QString::fromLatin1(tip);
    }
    void panelsSayWhatTheyAre()
    {
        QFETCH(QString, strip);
        QFETCH(int, panel);
        QLabel *label = m_window->findChild<PanelStrip *>(strip)->panel(panel);
        QTEST(label->toolTip(), "tip");
        // A screen reader reads the figure as the label's name, so what the figure means has to
        // reach it as the description, in the same words as the tool tip.
        QTEST(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description), "tip");
    }

    // An empty queue says how files get in, on the list and to a screen reader.
    void emptyQueueShowsAHint()
    {
        auto *view = qobject_cast<QueueView *>(m_window->Queue);
        QVERIFY(view);
        const QString hint = u"Drop audio files or folders here, or press Add"_s;
        QCOMPARE(view->placeholderText(), hint);
        // Whether the list looks otherwise without its hint.
        const auto hintShows = [view, hint] {
            // Paints the list with its hint and without it and compares the pictures. The hint
            // text is always set, so only painting tells whether it is visible; the text is put
            // back before returning.
            const QImage with = view->viewport()->grab().toImage();
            view->setPlaceholderText(QString());
            const QImage without = view->viewport()->grab().toImage();
            view->setPlaceholderText(hint);
            return with != without;
        };
        QVERIFY(hintShows());
        QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Description), hint);
        QVERIFY(m_window->QueueFile(file(u"a.wav"_s)).record);
        // With a row in the list the hint remains stored but is no longer painted, and the
        // description below becomes empty, so a screen reader does not announce a queue with files
        // as empty.
        QVERIFY(!hintShows());
        QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Description),
                 QString());
        m_window->RemoveFileClick(); // nothing selected: nothing goes
        // The removal takes the selected rows, so the row is selected first; the call before it
        // proves that an empty selection removes nothing.
        m_window->selectOnlyRow(0);
        m_window->RemoveFileClick();
        QVERIFY(hintShows());
    }

    // The names take the width the window is given; the status keeps its own, and
    // a long name is cut in its middle, where the files of one album differ.
    void nameColumnTakesTheFreeWidth()
    {
        QHeaderView *header = m_window->Queue->header();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const int name = header->sectionSize(QueueModel::NameColumn);
        const int status = header->sectionSize(QueueModel::StatusColumn);
        // The longest of the usual status texts has to fit, measured in the window's own font
        // rather than in fixed pixels.
        QVERIFY(status >= m_window->fontMetrics().horizontalAdvance(u"Completed in 00:00:00"_s));
        // The two columns together fill the view exactly: no gap at the right and no need to
        // scroll sideways.
        QCOMPARE(name + status, m_window->Queue->viewport()->width());
        m_window->resize(m_window->width() + 200, m_window->height());
        // The view is as wide as the window allows, so 200 more pixels must turn up in the name
        // column in full while the status column stays as it is.
        QTRY_COMPARE(header->sectionSize(QueueModel::NameColumn), name + 200);
        QCOMPARE(header->sectionSize(QueueModel::StatusColumn), status);
        QCOMPARE(m_window->Queue->textElideMode(), Qt::ElideMiddle);
    }

    // A running row's status is a bar as long as its percentage, with the text on it.
    void runningStatusIsABar()
    {
        QVERIFY(m_window->QueueFile(file(u"a.wav"_s)).record);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Sets the status and counts the pixels of the painted bar, so the length of a bar is
        // compared by how much of it is there.
        const auto barPixels = [&](const QString &status) {
            return statusBarPixels(*m_window, status);
        };
        const int queued = barPixels(u"Queued"_s);
        const int none = barPixels(u"0% completed"_s);
        const int half = barPixels(u"50% completed"_s);
        const int whole = barPixels(u"100% completed"_s);
        // A status without a percentage gets no bar at all, while "0% completed" may still paint
        // some of its frame, which is why the lengths below are compared with that value and not
        // with zero.
        QCOMPARE(queued, 0);
        QVERIFY2(half > none + 50 && whole > half + 50,
                 qPrintable(u"%1 %2 %3"_s.arg(none).arg(half).arg(whole)));
        // A finished row is plain text again, although its text is close to that of a running one.
        QCOMPARE(barPixels(u"Completed in 00:00:41"_s), 0);
    }

    // The bar carries the status as the list shows it, not as it is kept.
    void runningStatusBarShowsTheShownText()
    {
        // A model made by hand lets the kept status and the shown text differ, as they do under a
        // translation. The queue's own model would not allow the two to be set apart so freely.
        QStandardItemModel model(1, QueueModel::ColumnCount);
        QTreeView view;
        view.setModel(&model);
        QueueDelegate delegate(nullptr, nullptr);
        const QModelIndex cell = model.index(0, QueueModel::StatusColumn);
        // The percentage that gives the bar its length stays at 50 for both pictures; only the
        // shown text changes between them.
        model.setData(cell, u"50% completed"_s, QueueModel::StatusKeyRole);
        const auto painted = [&](const QString &shown) {
            model.setData(cell, shown, Qt::DisplayRole);
            QImage image(240, 24, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.rect = image.rect();
            option.widget = &view;
            delegate.paint(&painter, option, cell);
            // The painter must let go of the image before it is handed back.
            painter.end();
            return image;
        };
        // The key is the same in both pictures, so they can differ only if the delegate draws the
        // display text. A delegate that drew the kept status would paint both alike.
        QVERIFY(painted(u"50 % fertig"_s) != painted(QString()));
    }

    // The keys the README lists: the tool bar's mnemonics, F9 for the compact view,
    // Ctrl+Shift+S for the sort menu.
    void keys()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Mnemonics work only in the active window. This is repeated after the window has been
        // closed and shown again, since closing takes the activation away.
        QApplication::setActiveWindow(m_window.get());
        QTest::keyClick(m_window->Queue, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(m_fakes->chooser.requests.size(), 1); // Add, after the click shows
        QTest::keyClick(m_window->Queue, Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(!m_window->isVisible()); // Bye
        // Closing only hides the window here; the object lives on in the fixture, so it can be
        // shown again for the remaining keys.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::setActiveWindow(m_window.get());

        QTest::keyClick(m_window->Queue, Qt::Key_F9);
        // isHidden() asks whether the panel itself was hidden, whatever its parents do, which is
        // just what the compact view does to it.
        QVERIFY(m_window->Main->isHidden());
        QTest::keyClick(m_window->Queue, Qt::Key_F9);
        QVERIFY(!m_window->Main->isHidden());

        QTest::keyClick(m_window->Queue, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(m_window->SortMenu->isVisible());
        // An open popup holds the keyboard and the mouse, so it must be gone before the test ends.
        m_window->SortMenu->hide();
    }

    // An attribute menu opens with its current entry highlighted, so the arrow keys
    // start from it.
    void menuOpensAtItsCurrentEntry()
    {
        // The attribute buttons work on the selected row, so there has to be one, and its bitrate
        // decides which entry is the current one.
        QVERIFY(m_window->QueueFile(file(u"a.wav"_s)).record);
        m_window->selectOnlyRow(0);
        QMenu *menu = m_window->BitrateMenu;
        QString active;
        QObject probe;
        connect(menu, &QMenu::aboutToShow, &probe, [&] {
            // After the window's own handling, which also waits for the menu to be up.
            QTimer::singleShot(50, &probe, [&] {
                // "none" keeps the string from staying empty when no entry is highlighted: the
                // wait below then ends at once and the failure shows that word.
                active = menu->activeAction() ? menu->activeAction()->text() : u"none"_s;
                menu->hide();
            });
        });
        // Comes back before the menu is open. The menu opens while the next line waits, and the
        // timer set above closes it again.
        doAction(m_window->Mp3BitrateButton, showMenu);
        QTRY_VERIFY(!active.isEmpty());
        QCOMPARE(active, u"128kbps"_s);
    }

    // Whatever a screen reader presses or toggles is clicked, as the mouse clicks it.
    void everyButtonThroughItsAccessibleAction()
    {
        // Counted so that a filter that skips too much, or a button added to the window, makes the
        // test fail instead of passing without notice.
        int buttons = 0;
        for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>()) {
            // The drop-downs open their menus instead: a test of their own.
            const auto *tool = qobject_cast<QToolButton *>(b);
            // Leaves out buttons of dialogs, which are windows of their own, and the scroll
            // buttons Qt puts into a tab bar.
            if (b->window() != m_window.get() || qobject_cast<QTabBar *>(b->parentWidget()) ||
                (tool && tool->menu()))
                continue;
            // Takes the window's handlers off the button, so that clicking Bye or Encode has no
            // effect on the rest of the loop. It must come before the spy is made, or the spy
            // would be cut off as well.
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            b->setEnabled(true);
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
            QVERIFY2(a && a->actionInterface(), qPrintable(b->objectName()));
            const QStringList names = a->actionInterface()->actionNames();
            // A checkable button offers "toggle" and a plain one "press"; both have to end in the
            // same clicked signal.
            const QString action = b->isCheckable() ? QAccessibleActionInterface::toggleAction()
                                                    : QAccessibleActionInterface::pressAction();
            QVERIFY2(names.contains(action), qPrintable(b->objectName()));
            QSignalSpy clicked(b, &QAbstractButton::clicked);
            a->actionInterface()->doAction(action);
            // Exactly one: none would mean the button only looks pressed to the user of a screen
            // reader, two that its handler runs twice.
            QCOMPARE(clicked.size(), 1);
            ++buttons;
        }
        QCOMPARE(buttons, 29); // the 22 toggles and seven push buttons
    }

    // The Settings page's on/off settings are check boxes with their captions, in
    // the two groups, and say their state to a screen reader.
    void settingsAreCheckBoxesInGroups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        const QString attributes = u"Default file attributes"_s;
        const QString options = u"Other options"_s;
        // The array's size is written out, so a row too many does not compile.
        const std::array<std::array<QString, 3>, 13> rows{{
            {u"MonoBit"_s, attributes, u"Produce mono"_s},
            {u"DeleteBit"_s, attributes, u"Delete source"_s},
            {u"CRCBit"_s, attributes, u"Checksums"_s},
            {u"PrivateBit"_s, attributes, u"Private bit"_s},
            {u"CopyrightBit"_s, attributes, u"Copyright bit"_s},
            {u"OriginalBit"_s, attributes, u"Original bit"_s},
            {u"CopyBit"_s, attributes, u"Copy bit"_s},
            {u"OffOverWrite"_s, options, u"Turn off overwrite check"_s},
            {u"OffSpace"_s, options, u"Turn off space check"_s},
            {u"CloseProg"_s, options, u"Close after done"_s},
            {u"ShutDown"_s, options, u"Shutdown after done"_s},
            {u"SaveListButton"_s, options, u"Save unfinished job"_s},
            {u"RegistryButton"_s, options, u"File manager menu"_s},
        }};
        for (const auto &[name, group, caption] : rows)
            QTest::newRow(qPrintable(name)) << name << group << caption;
    }
    void settingsAreCheckBoxesInGroups()
    {
        QFETCH(QString, name);
        // Brings the Settings page to the front, where these boxes are.
        m_window->Main->setCurrentWidget(m_window->Defaults);
        // Searching for QCheckBox rather than for any button makes the test fail if a setting
        // turns into another kind of button under the same name.
        auto *box = m_window->findChild<QCheckBox *>(name);
        QVERIFY(box);
        // The box must sit directly in its group; a widget in between would make the cast give
        // null.
        auto *group = qobject_cast<QGroupBox *>(box->parentWidget());
        QVERIFY(group);
        QTEST(group->title(), "group");
        QTEST(box->text(), "caption");
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(a->role(), QAccessible::CheckBox);
        // Both states are tried, since a box that always reported the same state would pass one of
        // them. The accessible state is a bit field, hence the conversion to bool.
        for (const bool on : {true, false}) {
            box->setChecked(on);
            QCOMPARE(bool(a->state().checked), on);
        }
    }

    // Every button of the tool bar says what it does, with its keys where it has any.
    void toolTipsWithTheirKeys()
    {
        QCOMPARE(m_window->Open->toolTip().contains(u"Ctrl+O"_s), true);
        QCOMPARE(m_window->Encode->toolTip().contains(u"Ctrl+E, F5"_s), true);
        QCOMPARE(m_window->Bye->toolTip().contains(u"Ctrl+Q"_s), true);
        // These two have no keys to name, so it is enough that they have a tip.
        for (QToolButton *b : {m_window->Stop, m_window->Pause})
            QVERIFY(!b->toolTip().isEmpty());
        QVERIFY(m_window->SpeedBar1->toolTip().contains(u"compact view"_s));
    }

    void closeQuestionDuringBatch()
    {
        m_window->QueueFile(file(u"a.wav"_s));
        // From here on closing has to ask. The helper also turns off the overwrite question, so
        // the close question is the first one the prompter sees.
        startBatch();
        m_fakes->prompter.answers = {IPrompter::Answer::No};
        // close() returns false when the window refuses the close event, which is what the answer
        // No must lead to.
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->Encode->isChecked());
        QCOMPARE(m_fakes->prompter.asked.size(), 1);
        // A reference into the fake's list: it may be used only until the next question is asked,
        // as adding to the list can move its elements.
        const FakePrompter::Question &q = m_fakes->prompter.asked.first();
        QCOMPARE(q.text, u"Encoding is not completed.\rAre you sure to lose changes?"_s);
        QCOMPARE(q.title, u"Warning"_s);
        QCOMPARE(q.icon, IPrompter::Icon::Question);
        QCOMPARE(q.buttons, IPrompter::Buttons::YesNo);

        m_fakes->prompter.answers = {IPrompter::Answer::Yes};
        // The second attempt goes through the Bye button, which must ask the same question; the
        // count of 2 below proves it was asked again and not remembered.
        QTest::mouseClick(m_window->Bye, Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_fakes->prompter.asked.size(), 2);
    }

    void closesUnaskedWhenIdleOrOnSignal()
    {
        QVERIFY(m_window->close());
        QVERIFY(m_fakes->prompter.asked.isEmpty());
        m_window->show();
        // Encode is disabled while a batch runs. closeOnSignal() has to close in that state too,
        // without a question that nobody may be there to answer.
        m_window->Encode->setEnabled(false);
        m_window->closeOnSignal();
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_fakes->prompter.asked.isEmpty());
    }

    void drops_data()
    {
        QTest::addColumn<QStringList>("names"); // "dir:" makes a folder, "http:" a remote URL
        QTest::addColumn<int>("queued");
        QTest::addColumn<QString>("message");
        // Each row gives the dropped names, how many rows they leave in the queue and the message.
        // In "mixture" the first a.wav is queued, the second is a duplicate, and the text file and
        // the folder are unsupported, so one row remains.
        QTest::newRow("files") << QStringList{u"a.wav"_s, u"b.aiff"_s} << 2 << QString();
        QTest::newRow("folder") << QStringList{u"dir:album"_s} << 0
                                << u"There were unsupported files, they were not included."_s;
        QTest::newRow("same file twice") << QStringList{u"a.wav"_s, u"a.wav"_s} << 1
                                         << u"There were duplicates, they were not queued."_s;
        QTest::newRow("mixture")
            << QStringList{u"a.wav"_s, u"a.wav"_s, u"notes.txt"_s, u"dir:album"_s} << 1
            << u"There were unsupported files and duplicates, they were not included."_s;
        QTest::newRow("remote") << QStringList{u"http:a.wav"_s} << 0
                                << u"There were unsupported files, they were not included."_s;
    }
    void drops()
    {
        QFETCH(QStringList, names);
        QList<QUrl> urls;
        for (const QString &name : names) {
            // The prefix picks the kind of URL and is cut off: "dir:album" becomes the folder
            // album, "http:a.wav" a remote address ending in a.wav.
            if (name.startsWith(u"dir:"_s)) {
                // The folder holds a usable sound file, so the expected count of 0 shows that a
                // dropped folder is turned down as a whole and not searched.
                file(name.mid(4) + u"/inner.wav"_s);
                urls << QUrl::fromLocalFile(m_dir->filePath(name.mid(4)));
            } else if (name.startsWith(u"http:"_s)) {
                urls << QUrl(u"http://example.invalid/"_s + name.mid(5));
            } else {
                // The content has to suit the extension, as the queue is to take the sound files
                // and refuse the text file; a name without a special case gets the fixture's
                // default content.
                const QString path = name.endsWith(u".txt"_s)    ? file(name, "text")
                                     : name.endsWith(u".aiff"_s) ? file(name, aiff())
                                                                 : file(name);
                urls << QUrl::fromLocalFile(path);
            }
        }
        // Hands the URLs straight to the slot, so no drag has to be played through.
        m_window->FilesDropped(urls);
        QTEST(m_window->queueModel()->count(), "queued");
        QTEST(m_window->messageText(), "message");
    }

    void titleWhileMinimizedOrInactive()
    {
        // Two titles are in play: the application's, which carries the progress, and the window's,
        // which normally shows name and version. Setting the first shows up in the second at once.
        m_window->setApplicationTitle(u"42% -=- Wendrow"_s);
        QCOMPARE(m_window->windowTitle(), u"42% -=- Wendrow"_s);
        m_window->showMinimized();
        // Minimizing goes through the window system, so the flag follows with a delay.
        QTRY_COMPARE(m_window->AppMinimized, quint8(1));
        m_window->showNormal();
        QTRY_COMPARE(m_window->AppMinimized, quint8(0));
        // Coming back from the minimized state clears the progress from both titles.
        QCOMPARE(m_window->applicationTitle(), u"Wendrow"_s);
        QCOMPARE(m_window->windowTitle(), u"Wendrow 2.92"_s);

        m_window->setApplicationTitle(u"7% -=- Wendrow"_s);
        // Calls the slot itself, as the test cannot count on another application taking the focus.
        m_window->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(m_window->AppActive, quint8(0));
        // In the background the progress must stay in the title, where the task bar shows it; only
        // the return to the foreground puts the usual title back.
        QCOMPARE(m_window->windowTitle(), u"7% -=- Wendrow"_s);
        m_window->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(m_window->AppActive, quint8(1));
        QCOMPARE(m_window->windowTitle(), u"Wendrow 2.92"_s);
    }

    void restoreRequestShowsTheWindow()
    {
        m_window->showMinimized();
        // Waits until the window is really minimized; otherwise the check after the request could
        // pass without anything having been restored.
        QTRY_VERIFY(m_window->isMinimized());
        m_window->restoreRequested({});
        QTRY_VERIFY(!m_window->isMinimized());
        QVERIFY(m_window->isVisible());
    }

    void countAndRequiredSpace()
    {
        for (int i = 0; i < 7; ++i)
            m_window->QueueFile(file(QString::number(i) + u".wav"_s, wave(10584044)));
        // Reports an adding run without any problem and brings the counters up to date, which the
        // checks below read.
        m_window->ReportAddResults(0);
        QCOMPARE(m_window->AllBar1->text(2), u"007"_s);
        // 7 × 960,004 bytes on the one volume there is, the one chosen.
        QCOMPARE(m_window->batch().BatchSourceBytes, 7.0L * 10584044);
        // Nothing has been encoded yet, so this sum must be zero however many rows wait.
        QCOMPARE(m_window->batch().BatchEncodedBytes, 0.0L);
        // 7 × 960,004 = 6,720,028 bytes, which is 6.41 binary megabytes and shows as 6mb.
        QCOMPARE(m_window->TotalBar->text(0), u"6mb"_s);

        // A removal starts the sums over; they stay exact.
        m_window->queueModel()->removeAt(3);
        m_window->RefreshTotals();
        QCOMPARE(m_window->AllBar1->text(2), u"006"_s);
        // Compared exactly, not within a margin: sums that were kept by subtracting or rounding
        // could drift from the rows that are left.
        QCOMPARE(m_window->batch().BatchSourceBytes, 6.0L * 10584044);
        // After the removal of row 3 the old row 4 has to carry position 3, and so on, without a
        // gap.
        for (int i = 0; i < m_window->queueModel()->count(); ++i)
            QCOMPARE(m_window->queueModel()->row(i)->data.Position, i);

        // Only rows whose MP3 lands on the chosen drive count; with a target
        // folder, all of them or none.
        m_fakes->volumes.mounts = {u"/"_s, u"/nowhere"_s};
        // The order is reversed on purpose: entry 0 is /nowhere, where no file lies, and entry 1
        // is the root, where all of them do.
        m_window->fillDrivesMenu({u"/nowhere"_s, u"/"_s});
        m_window->DriveClick(m_window->DrivesMenu->actions().at(1));
        // 5,760,024 bytes are 5.49 binary megabytes and show as 5mb.
        QCOMPARE(m_window->TotalBar->text(0), u"5mb"_s); // 6 × 960,004 bytes
        m_window->OutputFolder->setText(m_dir->path() + u"/out"_s);
        // Refreshed by hand after the folder was entered in code. The target lies on the root
        // volume, the chosen one, so all six rows still count.
        m_window->RefreshTotals();
        QCOMPARE(m_window->TotalBar->text(0), u"5mb"_s);
        m_window->DriveClick(m_window->DrivesMenu->actions().at(0));
        // With /nowhere chosen, none of the MP3s lands on that volume, so nothing is required
        // there.
        QCOMPARE(m_window->TotalBar->text(0), u"0mb"_s);
    }

    void drivesMenu()
    {
        m_window->fillDrivesMenu({u"/"_s, u"/media/usb"_s});
        const QList<QAction *> entries = m_window->DrivesMenu->actions();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0)->text(), u"on disk /"_s);
        QCOMPARE(entries.at(1)->text(), u"on disk /media/usb"_s);
        // A newly filled menu has its first entry chosen, so there is a drive to report on before
        // the user picks one.
        QVERIFY(entries.at(0)->isChecked());
        QCOMPARE(m_window->chosenDriveRoot(), u"/"_s);
        // Goes through the action, as a click on the entry does. The entries exclude each other,
        // so the first must lose its mark.
        entries.at(1)->trigger();
        QVERIFY(entries.at(1)->isChecked() && !entries.at(0)->isChecked());
        QCOMPARE(m_window->chosenDriveRoot(), u"/media/usb"_s);
    }

    // The state picture stands before the row's picture; a cut row's picture is dimmed.
    void rowPictures()
    {
        m_window->QueueFile(file(u"a.wav"_s));
        QueueModel *q = m_window->queueModel();
        const QModelIndex name = q->index(0, QueueModel::NameColumn);
        // Paints the name cell with the queue's own delegate into an image of fixed size on white,
        // so the result depends neither on the window's size nor on what covers it.
        const auto render = [this, &name] {
            QStyleOptionViewItem option;
            option.initFrom(m_window->Queue->viewport());
            option.rect = QRect(0, 0, 240, 20);
            option.widget = m_window->Queue;
            // Neither selected nor focused: the highlight colour could otherwise be counted as
            // blue of the picture.
            option.state = QStyle::State_Enabled;
            QImage image(240, 20, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            m_window->Queue->itemDelegate()->paint(&painter, option, name);
            return image;
        };
        // Pixels of the pictures' blue in the first 20 columns, and where the page's
        // dark outline begins.
        const auto look = [](const QImage &image) {
            // An outline of -1 means no dark pixel was found in the first 40 columns.
            int blue = 0, outline = -1;
            // The columns are the outer loop, so the first dark pixel met lies in the leftmost
            // column that has one.
            for (int x = 0; x < 40; ++x)
                for (int y = 0; y < image.height(); ++y) {
                    const QColor c = image.pixelColor(x, y);
                    // Blue has to exceed red by more than 60, which leaves out white, grey and
                    // black, where the channels are nearly equal.
                    if (x < 20 && c.blue() > c.red() + 60)
                        ++blue;
                    if (outline < 0 && c.red() < 90 && c.green() < 90 && c.blue() < 90)
                        outline = x;
                }
            return std::pair{blue, outline};
        };
        const auto [plainBlue, plainOutline] = look(render());
        q->setStatePicture(q->row(0), PictureId3);
        const auto [taggedBlue, taggedOutline] = look(render());
        QVERIFY2(taggedBlue > plainBlue + 60, qPrintable(QString::number(taggedBlue)));
        // The state picture goes in front, so the row's own picture must start at least 16 columns
        // further right than without it.
        QVERIFY(taggedOutline >= plainOutline + 16);
        // Takes the state picture away again, so that the next image differs from the first one by
        // the cut alone.
        q->setStatePicture(q->row(0), NoPicture);
        q->setCut(q->row(0), true);
        const auto [cutBlue, cutOutline] = look(render());
        // Makes sure the uncut picture has blue in it at all; without this a count of zero for the
        // cut row would prove nothing.
        QVERIFY(plainBlue > 5);
        QCOMPARE(cutBlue, 0); // the disabled mode greys the picture
        // Dimming can lift the outline above the dark limit, so finding none is fine; if one is
        // found, it may not have moved to the left.
        QCOMPARE(cutOutline == -1 || cutOutline >= plainOutline, true);
        // A row without a state picture has nothing to describe. With one, the meaning of the
        // picture has to come as text, since a screen reader cannot see it.
        QCOMPARE(q->data(name, Qt::AccessibleDescriptionRole), QVariant());
        q->setStatePicture(q->row(0), PictureId3);
        QCOMPARE(q->data(name, Qt::AccessibleDescriptionRole).toString(), u"ID3 tag"_s);
    }

    void captionsReachScreenReaders()
    {
        for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>()) {
            if (qobject_cast<QTabBar *>(b->parentWidget()) // the tab bar's scroll buttons
                || b->window() != m_window.get())          // the dialogs have tests of their own
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
            QVERIFY(iface);
            // A button without a caption (nothing selected) still says what it is.
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty() ||
                         !iface->text(QAccessible::Description).isEmpty(),
                     qPrintable(b->objectName()));
            // The ampersand only marks the mnemonic letter and must not be read out: "&Other" has
            // to be announced as "Other".
            QCOMPARE(iface->text(QAccessible::Name), b->text().remove(u'&'));
        }
        // For a figure the name is the value itself and the description says what it stands for;
        // with the name alone the user would hear just "0.00x".
        QAccessibleInterface *speed =
            QAccessible::queryAccessibleInterface(m_window->AllBar2->panel(2));
        QCOMPARE(speed->text(QAccessible::Name), u"0.00x"_s);
        QCOMPARE(speed->text(QAccessible::Description), u"Speed"_s);
    }

    void toggleTableCoversTheWindow()
    {
        // Guards the table at the top: a checkable button added to the window but not to
        // toggleNames fails here, instead of going without the toggle tests.
        QStringList checkable;
        for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>())
            if (b->isCheckable() && b->window() == m_window.get())
                checkable << b->objectName();
        // findChildren() returns the buttons in the order of the object tree, so both lists are
        // sorted before they are compared.
        checkable.sort();
        QStringList expected = toggleNames;
        expected.sort();
        QCOMPARE(checkable, expected);
    }

    void togglesReadLikeToggles_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : toggleNames)
            QTest::newRow(qPrintable(name)) << name;
    }
    void togglesReadLikeToggles()
    {
        QFETCH(QString, name);
        QAbstractButton *b = button(name);
        b->setEnabled(true);
        // A choice of a radio group is off once another one is on.
        const auto *radio = qobject_cast<QRadioButton *>(b);
        // A radio button in an exclusive group cannot be switched off by itself; it goes off when
        // another one of the group goes on.
        if (radio) {
            for (QRadioButton *other : b->parentWidget()->findChildren<QRadioButton *>())
                if (other != b)
                    other->setChecked(true);
        } else {
            b->setChecked(false); // "Keep folder structure" starts on
        }
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
        // All toggles except radio buttons must read as check boxes, also tool buttons such as
        // Stop and Pause, so that their state is announced.
        QCOMPARE(iface->role(), radio ? QAccessible::RadioButton : QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), b->text().remove(u'&'));
        // Set after the interface was fetched: the interface has to read the button at each call
        // and may not keep an old text.
        b->setAccessibleDescription(u"about it"_s);
        QCOMPARE(iface->text(QAccessible::Description), u"about it"_s);
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked && !iface->state().pressed && !iface->state().disabled);
        // The exact list. "press" is not offered, yet it has to work when it is called, which
        // toggleActionsDoWhatAClickDoes() checks.
        QCOMPARE(iface->actionInterface()->actionNames(), (QStringList{toggle, setFocus}));
        b->setChecked(true);
        QVERIFY(iface->state().checked);
        // Down and checked are separate states: held down is what "pressed" reports, and it must
        // go away on release while the button stays checked.
        b->setDown(true);
        QVERIFY(iface->state().pressed);
        b->setDown(false);
        b->setEnabled(false);
        QVERIFY(iface->state().disabled);
        // A disabled button offers no action, so a screen reader does not promise one that does
        // nothing.
        QVERIFY(iface->actionInterface()->actionNames().isEmpty());
    }

    // A screen reader's toggle or press must do what a click does, or the button
    // shows down and nothing starts.
    void toggleActionsDoWhatAClickDoes_data()
    {
        // The 22 toggles with two actions each give 44 rows, named for example after the button
        // and "Toggle" or "Press".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        for (const QString &name : toggleNames)
            for (const QString &action : {toggle, press})
                QTest::newRow(qPrintable(name + u' ' + action)) << name << action;
    }
    void toggleActionsDoWhatAClickDoes()
    {
        QFETCH(QString, name);
        QFETCH(QString, action);
        // Stop and Pause wait for a batch; enabled, they show their handlers' effect.
        const auto enabledThen = [](const std::function<void(QAbstractButton *)> &how) {
            return [how](QAbstractButton *b) {
                b->setEnabled(true);
                how(b);
            };
        };
        const QStringList byAction =
            operate(name, enabledThen([&action](QAbstractButton *b) { doAction(b, action); }));
        // The first run has changed toggles, questions and launcher calls, all of which go into
        // the trace. Without new fakes and a new window the second trace would contain the first
        // one's traces too.
        tearDownWindow();
        setUpWindow();
        const QStringList byClick =
            operate(name, enabledThen([](QAbstractButton *b) { b->click(); }));
        // The one toggle that starts on is turned off.
        QVERIFY(byClick.contains(name == u"KeepFolders" ? u"clicked off"_s : u"clicked on"_s));
        // Joined into one string, so that a failure prints both traces as a whole and not just the
        // first element that differs.
        QCOMPARE(byAction.join(u" | "_s), byClick.join(u" | "_s));
    }

    void batchThroughActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("toggle") << toggle;
        QTest::newRow("press") << press;
    }
    void batchThroughActions()
    {
        QFETCH(QString, action);
        useFakeEncoder();
        m_window->ReportAddResults(m_window->QueueFile(file(u"a.wav"_s)).flags);
        // Stays valid for the whole test, because the window and its fakes are not replaced here.
        FakeLauncher &launcher = m_fakes->launcher();

        // Idle, Stop and Pause are disabled: their actions do nothing.
        doAction(m_window->Stop, action);
        doAction(m_window->Pause, action);
        QVERIFY(launcher.calls.isEmpty() && m_fakes->prompter.asked.isEmpty());
        QVERIFY(!m_window->Stop->isChecked() && !m_window->Pause->isChecked());

        doAction(m_window->Encode, action);
        QCOMPARE(launcher.starts.size(), 1);
        QCOMPARE(row(0)->status, u"Preparing..."_s);
        // During a batch Encode is down and disabled at once, so it shows the running state and
        // cannot start a second batch.
        QVERIFY(m_window->Encode->isChecked() && !m_window->Encode->isEnabled());
        QVERIFY(m_window->Timer->isActive());
        doAction(m_window->Encode, action); // disabled while the batch runs
        // Still one start: the action on the disabled button must not have reached the handler.
        QCOMPARE(launcher.starts.size(), 1);

        doAction(m_window->Pause, action);
        QCOMPARE(launcher.calls.last(), u"suspend"_s);
        QVERIFY(m_window->Pause->isChecked());
        // The clock is a fake, so the pause lasts exactly 3000 ticks, and the batch must record
        // the same number as paused time on resuming.
        m_fakes->ticks.advance(3000);
        doAction(m_window->Pause, action);
        QCOMPARE(launcher.calls.last(), u"resume"_s);
        QCOMPARE(m_window->batch().PauseTick, 3000u);
        // Pausing and resuming are the same button: the second action both resumes the encoder and
        // brings the button up.
        QVERIFY(!m_window->Pause->isChecked());

        // Stopping asks first, and this answer lets it go through; it has to be in place before
        // the action, since the question comes up during the call.
        m_fakes->prompter.answers = {IPrompter::Answer::Yes};
        doAction(m_window->Stop, action);
        QCOMPARE(questions(),
                 QStringList{u"Task is not completed.\rAre you sure to lose changes?"_s});
        QCOMPARE(launcher.calls.last(), u"terminate"_s);
        // The interrupted row goes back to waiting, so that a later batch can encode it again.
        QCOMPARE(row(0)->status, u"Queued"_s);
        QVERIFY(m_window->Encode->isEnabled() && !m_window->Encode->isChecked());
        QVERIFY(!m_window->Stop->isEnabled() && !m_window->Stop->isChecked());
        QVERIFY(!m_window->Timer->isActive());
    }

    // The plain buttons keep Qt's own interface.
    void otherButtonsKeepTheirActions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("actions");
        // Press comes first and focus second, and the comparison below includes the order.
        const QStringList plain{press, setFocus};
        for (const char *name :
             {"IDButton", "PathButton", "ClearFolder", "ResetButton", "Open", "Bye"})
            QTest::newRow(name) << QString::fromLatin1(name) << int(QAccessible::PushButton)
                                << plain;
    }
    void otherButtonsKeepTheirActions()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QAbstractButton *b = button(name);
        // A disabled button lists no actions, so a button that starts out disabled would fail for
        // the wrong reason.
        b->setEnabled(true);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
        QCOMPARE(int(iface->role()), role);
        QVERIFY(!iface->state().checkable);
        QTEST(iface->actionInterface()->actionNames(), "actions");
    }

    void dropDownTableCoversTheWindow()
    {
        // The counterpart of toggleTableCoversTheWindow() for buttons with a menu. There is no
        // filter by window here, so a menu button in a dialog that belongs to the window counts as
        // well.
        QStringList withMenu;
        for (QToolButton *b : m_window->findChildren<QToolButton *>())
            if (b->menu())
                withMenu << b->objectName();
        withMenu.sort();
        QStringList expected = dropDownNames;
        expected.sort();
        QCOMPARE(withMenu, expected);
    }

    void dropDownsReadLikeDropDowns_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : dropDownNames)
            QTest::newRow(qPrintable(name)) << name;
    }
    void dropDownsReadLikeDropDowns()
    {
        QFETCH(QString, name);
        QToolButton *b = toolButton(name);
        b->setEnabled(true);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
        QCOMPARE(iface->role(), QAccessible::ButtonMenu);
        QCOMPARE(iface->text(QAccessible::Name), b->text());
        // Changed after the interface was fetched, which shows two things at once: the name
        // follows the button, and the mnemonic mark is left out.
        b->setText(u"&Other"_s);
        QCOMPARE(iface->text(QAccessible::Name), u"Other"_s);
        b->setAccessibleDescription(u"about it"_s);
        QCOMPARE(iface->text(QAccessible::Description), u"about it"_s);
        QVERIFY(iface->state().hasPopup);
        QVERIFY(!iface->state().checkable && !iface->state().disabled);
        // Showing the menu comes first, as the main action, and press is offered as well, because
        // some users of a screen reader reach for that one.
        QCOMPARE(iface->actionInterface()->actionNames(), (QStringList{showMenu, press, setFocus}));
        b->setEnabled(false);
        QVERIFY(iface->state().disabled);
        QVERIFY(iface->actionInterface()->actionNames().isEmpty());
    }

    // A screen reader's show-menu or press must open the menu as a click does, or
    // the button reads as a menu that never opens.
    void dropDownActionsOpenTheMenuAsAClickDoes_data()
    {
        // The nine drop-downs with two actions each give 18 rows.
        // disabledDropDownActionsDoNothing() uses the same ones.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        for (const QString &name : dropDownNames)
            for (const QString &action : {showMenu, press})
                QTest::newRow(qPrintable(name + u' ' + action)) << name << action;
    }
    void dropDownActionsOpenTheMenuAsAClickDoes()
    {
        QFETCH(QString, name);
        QFETCH(QString, action);
        // The attribute buttons wait for a selected row.
        button(name)->setEnabled(true);
        QStringList byAction = openMenu(name, [&action](QToolButton *b) { doAction(b, action); });
        // A new window for the second run, shown and waited for as in init(), because the menu's
        // position is part of the trace and needs a window on the screen.
        tearDownWindow();
        setUpWindow();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        button(name)->setEnabled(true);
        QStringList byClick =
            openMenu(name, [](QToolButton *b) { QTest::mouseClick(b, Qt::LeftButton); });
        // Two empty traces would be equal as well, so this makes sure that the click, the measure
        // for the other run, really opened a menu.
        QVERIFY(byClick.contains(u"about to show"_s));
        // The action comes back before the menu opens: the menu's own loop must not
        // hold a screen reader's call until the menu closes.
        QCOMPARE(byAction.first(), u"returned"_s);
        // The one difference that is meant to be there: the action returns before the menu opens,
        // the click only after it has closed. With that taken out, the rest has to be the same.
        byAction.removeAll(u"returned"_s);
        byClick.removeAll(u"returned"_s);
        QCOMPARE(byAction.join(u" | "_s), byClick.join(u" | "_s));
    }

    void disabledDropDownActionsDoNothing_data() { dropDownActionsOpenTheMenuAsAClickDoes_data(); }
    void disabledDropDownActionsDoNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, action);
        // The trace of a call that opens nothing: no "about to show", just the return and a menu
        // that is closed.
        const QString nothing = u"returned | menu closed"_s;
        button(name)->setEnabled(false);
        QCOMPARE(openMenu(name, [&action](QToolButton *b) { doAction(b, action); }).join(u" | "_s),
                 nothing);
        // Disabled after the call and before the menu would open, as when the selected
        // row starts encoding in between.
        button(name)->setEnabled(true);
        // The action only queues the opening, so the button can be disabled before the menu comes
        // up. The state has to be looked at again at that later moment.
        const auto thenDisabled = [&action](QToolButton *b) {
            doAction(b, action);
            b->setEnabled(false);
        };
        QCOMPARE(openMenu(name, thenDisabled).join(u" | "_s), nothing);
    }

    // Opened by a screen reader, the menu's entries are in the accessibility tree and
    // their press action chooses them.
    void menuEntryThroughTheTree()
    {
        m_fakes->volumes.mounts = {u"/"_s, u"/media/usb"_s};
        // 5 shifted left by 20 is 5,242,880 bytes, which the Free panel shows as 5mb once this
        // volume is chosen.
        m_fakes->volumes.setFree(u"/media/usb"_s, quint64(5) << 20);
        m_window->fillDrivesMenu({u"/"_s, u"/media/usb"_s});
        QMenu *menu = m_window->DrivesMenu;
        QStringList seen;
        QObject probe;
        // Runs while the menu is open, since its entries are looked at as a screen reader finds
        // them at that moment.
        const auto up = [&seen, menu] {
            QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(menu);
            seen << roleName(tree->role()) + u" of "_s + QString::number(tree->childCount());
            QAccessibleInterface *entry = tree->child(1);
            // Without the entry the menu still has to be closed, or its event loop would go on and
            // the test would never end.
            if (!entry) {
                menu->hide();
                return;
            }
            seen << roleName(entry->role()) + u' ' + entry->text(QAccessible::Name);
            seen << entry->actionInterface()->actionNames();
            entry->actionInterface()->doAction(press);
            // Read directly after the action: the choice must have taken effect by the time the
            // call is back.
            if (entry->state().checked)
                seen << u"checked"_s;
            // A chosen entry closes its menu, as a click does.
            if (!menu->isVisible())
                seen << u"closed"_s;
            // Closes the menu in case the action did not; if it is closed already, this changes
            // nothing.
            menu->hide();
        };
        // Queued for the same reason as in openMenu(): the signal comes before the menu is up.
        connect(menu, &QMenu::aboutToShow, &probe,
                [&probe, up] { QMetaObject::invokeMethod(&probe, up, Qt::QueuedConnection); });
        doAction(m_window->DriveButton, showMenu);
        // The menu opens, is examined and closes within this call, so the list is complete when it
        // returns.
        QCoreApplication::processEvents();
        // The entry offers press as its only action. If it failed to close its menu, "closed"
        // would be missing at the end.
        QCOMPARE(seen, (QStringList{u"PopupMenu of 2"_s, u"MenuItem on disk /media/usb"_s, press,
                                    u"checked"_s, u"closed"_s}));
        QVERIFY(menu->actions().at(1)->isChecked());
        QCOMPARE(m_window->chosenDriveRoot(), u"/media/usb"_s);
        // The choice has to reach the display too: the free space shown is now that of the second
        // volume.
        QCOMPARE(m_window->TotalBar->text(1), u"5mb"_s);
    }
};

// Creates the application object and runs the test slots in the order they are declared. The class
// is defined in a .cpp, so the moc output has to be included after it, or its meta-object would be
// missing when linking.
QTEST_MAIN(WindowTest)
#include "test_window.moc"
