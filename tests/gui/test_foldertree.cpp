// The kept folder tree, the batch's one conflict question and its summary, through
// the window on fakes; and the conflict dialog itself.

#include "dialogs/conflictdialog.h"
#include "intake/intakecommand.h"
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "wendrow/wendrow.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace fixtures;

// Runs the main window on the fixture's fakes: files enter by send(), each encoder run is ended by
// finish(), and questions are answered from values set beforehand. QObject has to stay the first
// base class, because moc requires it.
class FolderTreeTest : public QObject, public WindowFixture
{
    Q_OBJECT

    void send(const QString &path)
    {
        // The path goes in as a command and the search runs on while events are handled, so the
        // rows are complete only after the wait. A timeout here leaves send() but not the calling
        // test, which then goes on to its own checks.
        m_window->wendrowfilesExecuteMacro({intakeCommand(path)});
        QTRY_VERIFY(m_window->intakeIdle());
    }
    void finish()
    {
        // The clock moves on before the run ends, so each finish() adds one second to the batch.
        // Handling events afterwards lets the window start the next file, which a following
        // finish() then ends.
        f().ticks.advance(1000);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
    }
    QString tooltip(int i) const
    {
        const QueueModel *q = w().queueModel();
        return q->data(q->index(i, QueueModel::NameColumn), Qt::ToolTipRole).toString();
    }
    QString out() const { return m_dir->filePath(u"out"_s); }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        setUpWindow();
        setUpEncoder();
        // Each test begins with an existing target folder; folderQueuedTwice() clears it again to
        // see the MP3 go beside its source.
        QVERIFY(QDir().mkpath(out()));
        w().OutputFolder->setText(out());
    }
    void cleanup() { tearDownWindow(); }

    // The second search of a folder finds duplicates: the rows keep the folders of
    // the first; the tooltip says where each MP3 goes, as the toggle stands.
    void folderQueuedTwice()
    {
        file(u"Music/Album/CD1/01.wav"_s);
        file(u"Music/Album/CD2/01.wav"_s);
        file(u"Music/alone.wav"_s);
        send(m_dir->filePath(u"Music/Album"_s));
        // Music holds the two files of Album again, so 2 + 3 found files still make 3 rows. Seen
        // from Music their folder would be "Album/CD1/", but the rows must keep "CD1/" from the
        // first search.
        send(m_dir->filePath(u"Music"_s));
        QCOMPARE(w().queueModel()->count(), 3);
        QCOMPARE(row(0)->data.relativeFolder, u"CD1/"_s);
        QCOMPARE(row(1)->data.relativeFolder, u"CD2/"_s);
        // The file lies directly in the folder searched, so there is no folder to keep.
        QCOMPARE(row(2)->data.relativeFolder, QString());
        QCOMPARE(tooltip(0), row(0)->data.Path + u"\n→ "_s + out() + u"/CD1/01.mp3"_s);
        // The toggle starts switched on, so this click switches it off and the CD1 part drops out
        // of the target.
        w().KeepFolders->click();
        QCOMPARE(tooltip(0), row(0)->data.Path + u"\n→ "_s + out() + u"/01.mp3"_s);
        w().ClearFolderClick();
        QCOMPARE(tooltip(2), row(2)->data.Path + u"\n→ "_s + m_dir->filePath(u"Music/alone.mp3"_s));
    }

    // Encoded into the tree, then run again: asked once, Skip all keeps every MP3;
    // the message bar says so and opens the target folder.
    void secondRunAsksOnce()
    {
        file(u"Music/A/1.wav"_s);
        file(u"Music/B/2.wav"_s);
        send(m_dir->filePath(u"Music"_s));
        w().Encode->click();
        finish();
        finish();
        QVERIFY(QFile::exists(out() + u"/A/1.mp3"_s));
        QVERIFY(QFile::exists(out() + u"/B/2.mp3"_s));
        // Two calls of finish() at 1000 ms each make the two seconds.
        QCOMPARE(w().Messages->text(), u"2 files encoded in 00:00:02 → "_s + out());
        // isHidden() tells whether the button itself was hidden, whether or not its window is on
        // the screen.
        QVERIFY(!w().OpenFolder->isHidden());
        w().OpenFolder->click();
        QCOMPARE(f().folderOpener.opened, QStringList{out()});

        // Files still in the queue would count as duplicates and add no rows, so it is emptied
        // before the same folder is sent again.
        w().queueModel()->clear();
        send(m_dir->filePath(u"Music"_s));
        // Set before the click, because the question is asked and answered while the click is
        // handled.
        f().conflicts.answer = IBatchQuestions::ConflictAnswer{IBatchQuestions::Existing::SkipAll,
                                                               IBatchQuestions::SameMp3::Skip};
        w().Encode->click();
        QCOMPARE(f().conflicts.asked.size(), 1);
        QCOMPARE(f().conflicts.asked.first().existing,
                 (QStringList{out() + u"/A/1.mp3"_s, out() + u"/B/2.mp3"_s}));
        QCOMPARE(f().conflicts.targetFolders, QList<bool>{true});
        QCOMPARE(row(0)->status, u"Completed above"_s);
        QCOMPARE(row(1)->status, u"Completed above"_s);
        // Both starts come from the first run.
        QCOMPARE(f().launcher().starts.size(), 2); // none more
        QVERIFY(w().Messages->text().startsWith(u"No files encoded, 2 skipped in "_s));
    }

    // "Ask for each" asks today's question with "to all" answers for the rest.
    void askEachWithYesToAll()
    {
        file(u"Music/a.wav"_s);
        file(u"Music/b.wav"_s);
        write(QDir(out()), u"a.mp3"_s, "old");
        write(QDir(out()), u"b.mp3"_s, "old");
        send(m_dir->filePath(u"Music"_s));
        // One answer for two existing files: given for a.wav, it has to cover b.wav too.
        f().prompter.answers = {IPrompter::Answer::YesToAll};
        w().Encode->click();
        QCOMPARE(f().prompter.asked.size(), 1);
        QCOMPARE(f().prompter.asked.first().text,
                 u"File a.wav is already compressed.\rOverwrite?"_s);
        QCOMPARE(f().prompter.asked.first().buttons, IPrompter::Buttons::YesNoAll);
        // Ending a.wav starts b.wav. That is when a second question could come up, so the count is
        // checked again afterwards.
        finish();
        QCOMPARE(f().prompter.asked.size(), 1);
        QCOMPARE(f().launcher().starts.size(), 2);
    }

    // Both toggles are kept between runs.
    void togglesAreStored()
    {
        QVERIFY(w().KeepFolders->isChecked());
        QVERIFY(!w().SkipEncoded->isChecked());
        w().KeepFolders->setChecked(false);
        w().SkipEncoded->setChecked(true);
        w().SaveSettings();
        // Both toggles are set to the opposite of what was saved, so the checks can only pass if
        // loading really changes them.
        w().KeepFolders->setChecked(true);
        w().SkipEncoded->setChecked(false);
        w().LoadSettings();
        QVERIFY(!w().KeepFolders->isChecked());
        QVERIFY(w().SkipEncoded->isChecked());
    }

    // The dialog: how many, the first few, all on demand, and the choices, each of
    // them operable by a screen reader.
    void dialog_data()
    {
        // The choice is kept as an int so that -1 can stand for no answer at all. One row picks
        // skipSame and the others leave the first choice, which covers both ways of treating equal
        // MP3 names.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("skipSame");
        QTest::addColumn<int>("existing"); // -1: cancelled
        QTest::newRow("replace all")
            << u"replaceAll"_s << false << int(IBatchQuestions::Existing::ReplaceAll);
        QTest::newRow("skip all, skip same")
            << u"skipAll"_s << true << int(IBatchQuestions::Existing::SkipAll);
        QTest::newRow("ask for each")
            << u"askEach"_s << false << int(IBatchQuestions::Existing::AskEach);
        QTest::newRow("cancel") << u"cancel"_s << false << -1;
    }
    void dialog()
    {
        IBatchQuestions::Conflicts c;
        // Seven existing files and one with the same MP3 make 8 entries. That is more than
        // firstPaths, so the button for the full list has to appear, and the last entry is item 7.
        for (int i = 0; i < 7; ++i)
            c.existing << u"/t/%1.mp3"_s.arg(i);
        c.sameMp3 << u"/t/CD/01.mp3"_s;
        ConflictDialog d(c, true);
        d.show();
        QCOMPARE(d.summary->text(), u"7 MP3 files of this batch are there already.\n"
                                    u"1 file would write the same MP3 as another file."_s);
        QCOMPARE(d.paths->count(), ConflictDialog::firstPaths);
        QVERIFY(d.seeAll->isVisible());
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(d.paths);
        QCOMPARE(list->text(QAccessible::Name), u"MP3 files in question"_s);
        // Presses through the accessibility interface, as a screen reader would. The checks inside
        // leave only this lambda when they fail, and the widget passed must be a QAbstractButton
        // for the cast to hold.
        const auto press = [](QWidget *b) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
            QVERIFY(a && a->actionInterface());
            QCOMPARE(a->text(QAccessible::Name), static_cast<QAbstractButton *>(b)->text());
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        press(d.seeAll); // an animated click, a moment later
        QTRY_COMPARE(d.paths->count(), 8);
        QCOMPARE(d.paths->item(7)->text(), u"/t/CD/01.mp3 (same MP3)"_s);
        QVERIFY(d.distinctNames->isChecked());
        QFETCH(bool, skipSame);
        if (skipSame) {
            press(d.skipSame);
            QTRY_VERIFY(d.skipSame->isChecked());
        }
        QFETCH(QString, button);
        press(button == u"replaceAll" ? d.replaceAll
              : button == u"skipAll"  ? d.skipAll
              : button == u"askEach"  ? d.askEach
                                      : d.cancel);
        // The press takes effect a moment later, so closing is waited for before the answer is
        // read.
        QTRY_VERIFY(!d.isVisible());
        QFETCH(int, existing);
        QCOMPARE(d.answer().has_value(), existing >= 0);
        // A cancelled dialog gives an empty answer, which must not be read any further.
        if (existing >= 0) {
            QCOMPARE(int(d.answer()->existing), existing);
            QCOMPARE(d.answer()->sameMp3, skipSame ? IBatchQuestions::SameMp3::Skip
                                                   : IBatchQuestions::SameMp3::DistinctNames);
        }
    }

    // Without a target folder the MP3 beside the source is fixed: no distinct name.
    void dialogWithoutTargetFolder()
    {
        // No MP3 exists yet and one would be written twice. With nothing to replace or skip, the
        // main button just says "Encode", and a single path leaves nothing more to see.
        ConflictDialog d(IBatchQuestions::Conflicts{{}, {u"/m/a.mp3"_s}}, false);
        QVERIFY(!d.distinctNames->isEnabled());
        QVERIFY(d.skipSame->isChecked());
        QCOMPARE(d.replaceAll->text(), u"Encode"_s);
        // The dialog is never shown, so isVisible() would be false for every control; isHidden()
        // tells which ones were hidden on purpose.
        QVERIFY(d.skipAll->isHidden());
        QVERIFY(d.seeAll->isHidden());
    }
};

QTEST_MAIN(FolderTreeTest)
#include "test_foldertree.moc"
