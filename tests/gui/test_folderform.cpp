/*
 * Drives the folder dialog through its own widgets, on a temporary folder tree and a faked list of
 * volumes, and checks what it shows, selects and returns. Qt Test calls init() before and
 * cleanup() after each table row, so every row gets new folders and a new dialog. The tables write
 * paths with "@", and the test bodies turn them into real ones through at(). The file model reads
 * folders in the background, so finished reads are noted in m_loaded and foldersIn() waits for
 * them there. Modal runs go through answer(), which acts on the dialog from inside its own event
 * loop.
 */
#include "dialogs/folderform.h"
#include "fakevolumes.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Kind = TFolderForm::DriveKind;

// Each value is one way to act on the open dialog. answers() turns it into a mouse, key or close
// event, so a table row needs only the way and the result it must give.
enum class Answer
{
    ClickOK,
    ClickCancel,
    EscOnFolder,
    EscOnDrive,
    CloseBox,
    EnterOnFolder,
    EnterOnDrive,
    EnterOnCancel,
    DoubleClickFolder
};

// QDialog's own results are 0 for Rejected and 1 for Accepted, so 99 can't be mistaken for either.
constexpr int stillOpen = 99; // what the test gives a dialog that did not close

} // namespace

// In the tables "@" stands for a temporary folder holding the volumes vol1 and vol2
// (listed after "/"), and vol10 and outside, which lie on "/" only:
//   vol1/Music/Takes, vol1/Music/.hidden/Inner, vol1/Music/take.wav, vol1/.config,
//   vol1/song.wav, vol2/Out, vol2/Other/readme.txt
class FolderFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The form is built on this object, and drivePictures() changes it afterwards and expects the
    // form to see the change. Declared before m_form, it is also destroyed after it.
    FakeVolumes m_volumes;
    std::unique_ptr<TFolderForm> m_form;
    // Filled by the connection made in init(). A path stays in the list after its first read, so
    // waiting for it again returns at once.
    QStringList m_loaded; // folders the tree has finished reading

    // The text is taken by value because replace() changes it in place. With a temporary folder
    // /tmp/x, "@/vol1/Music" gives /tmp/x/vol1/Music, while "/" comes back unchanged. Call it from
    // test bodies only: Qt Test runs the _data functions before init(), when m_dir holds nothing
    // yet.
    QString at(QString text) const { return text.replace(u'@', m_dir->path()); }

    // The source model, which knows files and hidden folders too. The tree shows a proxy over it,
    // shown(), and an index of one model must not be used with the other.
    QFileSystemModel *files() const { return m_form->findChild<QFileSystemModel *>(); }
    QAbstractItemModel *shown() const { return m_form->Folder->model(); }
    QModelIndex shownIndex(const QString &path) const
    {
        // The cast holds only while the tree's model is a QSortFilterProxyModel set directly on
        // files(). A folder that the proxy filters out gives an invalid index.
        return static_cast<QSortFilterProxyModel *>(shown())->mapFromSource(files()->index(path));
    }
    // An invalid parent stands for the top level.
    QStringList namesUnder(const QModelIndex &parent) const
    {
        QStringList names;
        for (int row = 0; row < shown()->rowCount(parent); ++row)
            names << shown()->index(row, 0, parent).data().toString();
        // Sorting makes the comparison independent of the order in the view. It goes by character
        // code, so expected lists must be written that way: ".hidden" before "Takes", and "vol1",
        // "vol10", "vol2".
        names.sort();
        return names;
    }
    // The folders the tree lists in path, once it has read all of them.
    QStringList foldersIn(const QString &path)
    {
        // The path must be spelled as the model reports it, since contains() compares whole
        // strings. When the wait times out, the text returned matches none of the expected lists,
        // so the failed comparison itself tells the cause.
        if (!QTest::qWaitFor([&] { return m_loaded.contains(path); }))
            return {u"never read"_s};
        // Handles events that are still posted, so that the rows are counted after changes which
        // follow from the read.
        QCoreApplication::processEvents();
        return namesUnder(shownIndex(path));
    }
    // Shows the dialog modally, answers it by how, and gives its result.
    int answer(const std::function<void()> &how)
    {
        // exec() doesn't return until the dialog closes, so the action has to be posted before it.
        // Being queued, it runs once the dialog's event loop has started; called directly, it
        // would act on a dialog that isn't shown yet.
        QMetaObject::invokeMethod(
            m_form.get(),
            [this, how] {
                // If how closes the dialog, it is no longer visible and its own result stands. If
                // not, done() ends the loop with stillOpen; without that, exec() would wait
                // forever.
                how();
                if (m_form->isVisible())
                    m_form->done(stillOpen);
            },
            Qt::QueuedConnection);
        return m_form->exec();
    }

private Q_SLOTS:
    // The order matters: the folders exist and the volumes are listed before the form is built
    // from them, and the connection is in place before a test opens a folder.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        const QDir root(m_dir->path());
        // mkpath() makes the parents as well, so only the deepest folders are listed. vol10 begins
        // with the text "vol1" without lying in it, which tells a comparison by path from one by
        // mere text.
        for (const char *folder : {"vol1/Music/Takes", "vol1/Music/.hidden/Inner", "vol1/.config",
                                   "vol2/Out", "vol2/Other", "vol10", "outside"})
            QVERIFY(root.mkpath(QString::fromLatin1(folder)));
        // Opening for writing is enough to create the file, and it closes at the end of each
        // round. The contents don't matter, as the tests only look at names.
        for (const char *file : {"vol1/song.wav", "vol1/Music/take.wav", "vol2/Other/readme.txt"}) {
            QFile f(root.filePath(QString::fromLatin1(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The position here is the index in the Drive list, which chooseVolume() relies on: 0 is
        // "/", 1 is vol1 and 2 is vol2.
        m_volumes.disks = {u"/"_s, at(u"@/vol1"_s), at(u"@/vol2"_s)};
        m_volumes.mounts = m_volumes.disks;
        m_form = std::make_unique<TFolderForm>(m_volumes, nullptr);
        m_loaded.clear();
        connect(files(), &QFileSystemModel::directoryLoaded, this,
                [this](const QString &path) { m_loaded << path; });
    }
    void cleanup()
    {
        // The form goes first, so that its file model is gone before the temporary folder is
        // deleted from the disk.
        m_form.reset();
        m_dir.reset();
    }

    // The "&" marks the letter that, with Alt, moves the focus to the label's buddy. The buddy
    // column counts for the labels only.
    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("buddy");
        QTest::newRow("Drive label") << u"DriveLabel"_s << u"&Drive"_s << u"Drive"_s;
        QTest::newRow("Folder label") << u"FolderLabel"_s << u"&Folder"_s << u"Folder"_s;
        QTest::newRow("OK") << u"OK"_s << u"OK"_s << u""_s;
        QTest::newRow("Cancel") << u"Cancel"_s << u"Cancel"_s << u""_s;
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, buddy);
        // The lookup is by type as well as name, so for "OK" and "Cancel" it gives null and the
        // row is checked as a button.
        if (auto *label = m_form->findChild<QLabel *>(name)) {
            QCOMPARE(label->text(), caption);
            QVERIFY(label->buddy());
            QCOMPARE(label->buddy()->objectName(), buddy);
        } else {
            auto *button = m_form->findChild<QPushButton *>(name);
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
        }
    }

    // Made hidden, of a fixed size, with the close box only; Enter presses OK.
    void window()
    {
        QCOMPARE(m_form->windowTitle(), u"Select folder"_s);
        QVERIFY(m_form->findChild<QComboBox *>(u"Drive"_s) == m_form->Drive);
        QVERIFY(m_form->findChild<QTreeView *>(u"Folder"_s) == m_form->Folder);
        QVERIFY(m_form->isHidden());
        const Qt::WindowFlags flags = m_form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowContextHelpButtonHint)));
        // A layout applies its size limits when it is activated, which normally happens on
        // showing. This form stays hidden, so it has to be asked for before the sizes are
        // compared.
        m_form->layout()->activate();
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(m_form->OK->isDefault());
        QVERIFY(!m_form->Cancel->isDefault());
    }

    // Every control lies inside the dialog at its full size, whatever the font.
    void fitsTheFont_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("small") << 6;
        QTest::newRow("usual") << 10;
        QTest::newRow("large") << 24;
    }
    // Needs a form of its own, because m_form was already built in init() with the usual font.
    void fitsTheFont()
    {
        QFETCH(int, points);
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSize(points);
        QApplication::setFont(font);
        // A failed check returns from the function at once, and the guard still puts the font back
        // for the tests that follow. As form is declared after it, form is destroyed before the
        // font changes again.
        const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
        TFolderForm form(m_volumes, nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect inside = form.rect();
        for (QWidget *control :
             std::initializer_list<QWidget *>{form.DriveLabel, form.Drive, form.FolderLabel,
                                              form.Folder, form.OK, form.Cancel}) {
            // mapTo() gives the position in the dialog's coordinates, even for a control nested in
            // another widget.
            const QRect place(control->mapTo(&form, QPoint(0, 0)), control->size());
            QVERIFY2(inside.contains(place), qPrintable(control->objectName()));
            // Width is held to the preferred size but height only to the minimum.
            QVERIFY2(control->width() >= control->sizeHint().width() &&
                         control->height() >= control->minimumSizeHint().height(),
                     qPrintable(control->objectName()));
        }
        // A dozen folders in view at any size.
        QVERIFY(form.Folder->height() >= QFontMetrics(font).lineSpacing() * 12);
    }

    // No folder has been opened here, so this is the state of a new form: volumes in the order
    // given, standing on the first.
    void drivesAsListed()
    {
        const QStringList expected{u"/"_s, at(u"@/vol1"_s), at(u"@/vol2"_s)};
        QCOMPARE(m_form->driveRoots(), expected);
        QCOMPARE(m_form->Drive->count(), 3);
        QCOMPARE(m_form->Drive->currentText(), u"/"_s);
        QCOMPARE(m_form->selectedFolder(), u"/"_s);
    }

    // The kind is judged from the text of the mount point alone, so none of these paths has to
    // exist. Rows come in near pairs to fix the borders: "/media" itself is fixed but "/media/usb"
    // is removable, and "/media/cdrom0" is optical but "/media/cdromance" is just removable. Whole
    // path parts count, so "/mediaextra" and "/network" stay fixed.
    void driveKind_data()
    {
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("root") << u"/"_s << Kind::Fixed;
        QTest::newRow("home") << u"/home"_s << Kind::Fixed;
        QTest::newRow("mnt") << u"/mnt/data"_s << Kind::Fixed;
        QTest::newRow("media itself") << u"/media"_s << Kind::Fixed;
        QTest::newRow("media's prefix only") << u"/mediaextra"_s << Kind::Fixed;
        QTest::newRow("media") << u"/media/usb"_s << Kind::Removable;
        QTest::newRow("media, trailing slash") << u"/media/usb/"_s << Kind::Removable;
        QTest::newRow("udisks, Debian") << u"/media/anna/STICK"_s << Kind::Removable;
        QTest::newRow("udisks, run") << u"/run/media/anna/STICK"_s << Kind::Removable;
        QTest::newRow("run itself") << u"/run/media"_s << Kind::Fixed;
        QTest::newRow("cdrom0") << u"/media/cdrom0"_s << Kind::Optical;
        QTest::newRow("cdrom") << u"/media/cdrom"_s << Kind::Optical;
        QTest::newRow("dvd1") << u"/media/dvd1"_s << Kind::Optical;
        QTest::newRow("cdrom's prefix only") << u"/media/cdromance"_s << Kind::Removable;
        QTest::newRow("autofs hosts") << u"/net/server/export"_s << Kind::Network;
        QTest::newRow("net's prefix only") << u"/network"_s << Kind::Fixed;
    }
    void driveKind()
    {
        QFETCH(QString, mountPoint);
        QFETCH(Kind, kind);
        QCOMPARE(TFolderForm::driveKindOf(mountPoint), kind);
    }

    // Each entry shows its kind's picture and names the kind to a screen reader; the
    // four pictures differ.
    void drivePictures()
    {
        m_volumes.disks = {u"/"_s, u"/media/usb"_s, u"/media/cdrom0"_s, u"/net/host"_s};
        // The form was built on the three volumes from init(). Running this again must replace
        // them with the four set above, one for each kind, and not add to them.
        m_form->FormCreate();
        const QList<std::pair<Kind, QString>> expected{{Kind::Fixed, u"Fixed disk"_s},
                                                       {Kind::Removable, u"Removable disk"_s},
                                                       {Kind::Optical, u"Optical disc"_s},
                                                       {Kind::Network, u"Network volume"_s}};
        QCOMPARE(m_form->driveRoots(), m_volumes.disks);
        QList<QImage> pictures;
        for (int i = 0; i < expected.size(); ++i) {
            // Icons can't be compared with each other, so both sides are drawn at the same size
            // and compared as images.
            const QImage shown = m_form->Drive->itemIcon(i).pixmap(16).toImage();
            QVERIFY(!shown.isNull());
            QCOMPARE(shown, m_form->driveIcon(expected[i].first).pixmap(16).toImage());
            QCOMPARE(m_form->Drive->itemData(i, Qt::AccessibleDescriptionRole).toString(),
                     expected[i].second);
            // Each picture is compared with those before it, 0 + 1 + 2 + 3 = 6 comparisons, which
            // covers every pair of the four.
            for (const QImage &other : std::as_const(pictures))
                QVERIFY(shown != other);
            pictures << shown;
        }
    }

    // The drive expected is the deepest listed volume that holds the folder: "/" holds
    // "@/vol1/Music/Takes" too, but "@/vol1" is nearer. "@/vol10" belongs to "/", as it only
    // shares its first letters with vol1. A path that doesn't exist is shortened until it does:
    // Music/Gone/Deeper loses two parts and ends at Music.
    void openFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("selected");
        QTest::newRow("on a volume")
            << u"@/vol1/Music/Takes"_s << u"@/vol1"_s << u"@/vol1/Music/Takes"_s;
        QTest::newRow("a volume's own root") << u"@/vol1"_s << u"@/vol1"_s << u"@/vol1"_s;
        QTest::newRow("another volume") << u"@/vol2/Out"_s << u"@/vol2"_s << u"@/vol2/Out"_s;
        QTest::newRow("trailing slash") << u"@/vol2/Out/"_s << u"@/vol2"_s << u"@/vol2/Out"_s;
        QTest::newRow("dot dot") << u"@/vol2/Other/../Out"_s << u"@/vol2"_s << u"@/vol2/Out"_s;
        QTest::newRow("on the root only") << u"@/outside"_s << u"/"_s << u"@/outside"_s;
        QTest::newRow("a volume's name as prefix") << u"@/vol10"_s << u"/"_s << u"@/vol10"_s;
        QTest::newRow("the root") << u"/"_s << u"/"_s << u"/"_s;
        QTest::newRow("missing: nearest existing")
            << u"@/vol1/Music/Gone/Deeper"_s << u"@/vol1"_s << u"@/vol1/Music"_s;
        QTest::newRow("a file: its folder")
            << u"@/vol1/Music/take.wav"_s << u"@/vol1"_s << u"@/vol1/Music"_s;
        QTest::newRow("inside a hidden folder")
            << u"@/vol1/Music/.hidden/Inner"_s << u"@/vol1"_s << u"@/vol1/Music/.hidden/Inner"_s;
    }
    void openFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, drive);
        QFETCH(QString, selected);
        m_form->openFolder(at(folder));
        QCOMPARE(m_form->Drive->currentText(), at(drive));
        QCOMPARE(m_form->selectedFolder(), at(selected));
        const QModelIndex current = m_form->Folder->currentIndex();
        // In Qt the current entry and the selected one are separate, so both are checked.
        QVERIFY(m_form->Folder->selectionModel()->isSelected(current));
        QCOMPARE(current, shownIndex(at(selected)));
        // Open on the way down from the volume's root, and open itself.
        for (QModelIndex i = current; i != m_form->Folder->rootIndex(); i = i.parent()) {
            // For Takes on vol1 the walk goes Takes, Music, vol1 and then meets the root index.
            // Were the entry not below that root, the parents would run out into an invalid index,
            // and this check ends the walk there instead of letting it go on without end.
            QVERIFY(i.isValid());
            QVERIFY2(m_form->Folder->isExpanded(i), qPrintable(i.data().toString()));
        }
        // The volume's root is the tree's one top entry.
        const QString top = at(drive) == u"/" ? u"/"_s : QFileInfo(at(drive)).fileName();
        // The tree is rooted one level above the volume with its neighbours filtered out: for vol1
        // only "vol1" may appear, though vol2 and outside lie beside it on the disk. "/" is named
        // separately above because its fileName() is empty.
        QCOMPARE(namesUnder(m_form->Folder->rootIndex()), QStringList{top});
    }

    // A relative or empty folder is the process's current folder's business.
    void openRelative_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("selected");
        QTest::newRow("empty") << u"@/vol2/Out"_s << u""_s << u"@/vol2/Out"_s;
        QTest::newRow("relative") << u"@/vol2"_s << u"Out"_s << u"@/vol2/Out"_s;
        QTest::newRow("relative, missing") << u"@/vol1"_s << u"Music/Gone"_s << u"@/vol1/Music"_s;
    }
    void openRelative()
    {
        QFETCH(QString, current);
        QFETCH(QString, folder);
        QFETCH(QString, selected);
        const QString before = QDir::currentPath();
        // The current folder belongs to the whole process. Without the guard, a failed check would
        // leave later tests standing in a temporary folder that cleanup() deletes.
        const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(at(current)));
        m_form->openFolder(folder);
        QCOMPARE(m_form->selectedFolder(), at(selected));
        // Opening may read the current folder but must not change it.
        QCOMPARE(QDir::currentPath(), at(current));
    }

    // Choosing a volume, by the list or by keys, roots the tree there and opens it.
    void chooseVolume_data()
    {
        // Each row starts on another volume than the one chosen, so that choosing is a real
        // change. The expected folders leave out vol1's hidden .config and its song.wav.
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("second") << u"@/vol1/Music/Takes"_s << 2 << false << u"@/vol2"_s
                                << QStringList{u"Other"_s, u"Out"_s};
        QTest::newRow("second by keys") << u"@/vol1/Music/Takes"_s << 2 << true << u"@/vol2"_s
                                        << QStringList{u"Other"_s, u"Out"_s};
        QTest::newRow("first") << u"@/vol2/Out"_s << 1 << false << u"@/vol1"_s
                               << QStringList{u"Music"_s};
        QTest::newRow("up by keys")
            << u"@/vol2/Out"_s << 1 << true << u"@/vol1"_s << QStringList{u"Music"_s};
    }
    void chooseVolume()
    {
        QFETCH(QString, from);
        QFETCH(int, chosen);
        QFETCH(bool, byKeys);
        QFETCH(QString, expected);
        QFETCH(QStringList, folders);
        m_form->openFolder(at(from));
        if (byKeys) {
            // The direction follows from where openFolder() left the list: from vol1, index 1, one
            // Down reaches 2, and from vol2, index 2, one Up reaches 1.
            const Qt::Key key = chosen > m_form->Drive->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
            while (m_form->Drive->currentIndex() != chosen)
                QTest::keyClick(m_form->Drive, key);
        } else {
            m_form->Drive->setCurrentIndex(chosen);
        }
        QCOMPARE(m_form->selectedFolder(), at(expected));
        QCOMPARE(m_form->Folder->currentIndex(), shownIndex(at(expected)));
        QCOMPARE(namesUnder(m_form->Folder->rootIndex()),
                 QStringList{QFileInfo(at(expected)).fileName()});
        // Comes last because it waits for the disk. The selection and the top entry checked before
        // it must be right at once, without waiting.
        QCOMPARE(foldersIn(at(expected)), folders);
    }

    // Folders only; hidden ones only on the way to the folder opened.
    void foldersOnly_data()
    {
        // "opened" is the folder the dialog is sent to and "folder" the one whose entries are
        // compared. The second must be the first or lie above it, or the tree would have no cause
        // to read it. Music appears twice: opened itself it hides .hidden, but on the way to
        // .hidden/Inner it has to show it.
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("volume root") << u"@/vol1"_s << u"@/vol1"_s << QStringList{u"Music"_s};
        QTest::newRow("folder") << u"@/vol1/Music"_s << u"@/vol1/Music"_s
                                << QStringList{u"Takes"_s};
        QTest::newRow("on the way to a hidden one")
            << u"@/vol1/Music/.hidden/Inner"_s << u"@/vol1/Music"_s
            << QStringList{u".hidden"_s, u"Takes"_s};
        QTest::newRow("a file's folder") << u"@/vol2/Other"_s << u"@/vol2/Other"_s << QStringList{};
        QTest::newRow("the parent of the root volume's folders")
            << u"@/outside"_s << u"@"_s
            << QStringList{u"outside"_s, u"vol1"_s, u"vol10"_s, u"vol2"_s};
    }
    void foldersOnly()
    {
        QFETCH(QString, opened);
        QFETCH(QString, folder);
        QFETCH(QStringList, listed);
        m_form->openFolder(at(opened));
        QCOMPARE(foldersIn(at(folder)), listed);
    }

    void answers_data()
    {
        QTest::addColumn<Answer>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << Answer::ClickOK << int(QDialog::Accepted);
        QTest::newRow("Cancel") << Answer::ClickCancel << int(QDialog::Rejected);
        QTest::newRow("Esc in the tree") << Answer::EscOnFolder << int(QDialog::Rejected);
        QTest::newRow("Esc in the list") << Answer::EscOnDrive << int(QDialog::Rejected);
        QTest::newRow("close box") << Answer::CloseBox << int(QDialog::Rejected);
        QTest::newRow("Enter in the tree") << Answer::EnterOnFolder << int(QDialog::Accepted);
        QTest::newRow("Enter in the list") << Answer::EnterOnDrive << int(QDialog::Accepted);
        QTest::newRow("Enter on Cancel") << Answer::EnterOnCancel << int(QDialog::Rejected);
        // A double click belongs to the tree and must leave the dialog open, so the expected
        // result is the one answer() gives itself.
        QTest::newRow("double click") << Answer::DoubleClickFolder << stillOpen;
    }
    // Only OK, by a click or Enter, accepts; the dialog hides and keeps its folder, and
    // answers again the next time.
    void answers()
    {
        QFETCH(Answer, how);
        QFETCH(int, result);
        const QString takes = at(u"@/vol1/Music/Takes"_s);
        m_form->openFolder(takes);
        QTreeView *tree = m_form->Folder;
        const auto act = [&] {
            switch (how) {
            case Answer::ClickOK:
                QTest::mouseClick(m_form->OK, Qt::LeftButton);
                break;
            case Answer::ClickCancel:
                QTest::mouseClick(m_form->Cancel, Qt::LeftButton);
                break;
            case Answer::EscOnFolder:
                QTest::keyClick(tree, Qt::Key_Escape);
                break;
            case Answer::EscOnDrive:
                QTest::keyClick(m_form->Drive, Qt::Key_Escape);
                break;
            case Answer::CloseBox:
                m_form->close();
                break;
            case Answer::EnterOnFolder:
                QTest::keyClick(tree, Qt::Key_Return);
                break;
            case Answer::EnterOnDrive:
                // The Enter key of the number pad, which Qt reports as another key than Return;
                // both must accept.
                QTest::keyClick(m_form->Drive, Qt::Key_Enter, Qt::KeypadModifier);
                break;
            case Answer::EnterOnCancel:
                // The key goes to Cancel itself, so it must press that button although OK is the
                // default one.
                QTest::keyClick(m_form->Cancel, Qt::Key_Return);
                break;
            case Answer::DoubleClickFolder:
                // An item view takes its mouse events on the viewport, and visualRect() is in the
                // viewport's coordinates as well.
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {},
                                   tree->visualRect(tree->currentIndex()).center());
                break;
            }
        };
        // The second round uses the same form again, which shows that closing only hides it and
        // that even a cancelled run keeps the folder.
        for (int use = 0; use < 2; ++use) {
            QCOMPARE(answer(act), result);
            QVERIFY(m_form->isHidden());
            QCOMPARE(m_form->selectedFolder(), takes);
        }
    }

    void accessibility()
    {
        const QString takes = at(u"@/vol2/Out"_s);
        m_form->openFolder(takes);
        // A screen reader reads the tree as laid out on the screen.
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(m_form.get());
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), u"Select folder"_s);

        // The names are the captions without the "&", which is a mark for the keyboard and not to
        // be read out.
        const QList<std::tuple<QObject *, QAccessible::Role, QString>> named{
            {m_form->DriveLabel, QAccessible::StaticText, u"Drive"_s},
            {m_form->FolderLabel, QAccessible::StaticText, u"Folder"_s},
            {m_form->Folder, QAccessible::Tree, u"Folder"_s},
            {m_form->OK, QAccessible::PushButton, u"OK"_s},
            {m_form->Cancel, QAccessible::PushButton, u"Cancel"_s}};
        for (const auto &[object, role, name] : named) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
            QCOMPARE(iface->role(), role);
            QCOMPARE(iface->text(QAccessible::Name), name);
        }

        // The list reads its volume and is labelled by "Drive".
        QAccessibleInterface *drive = QAccessible::queryAccessibleInterface(m_form->Drive);
        QCOMPARE(drive->role(), QAccessible::ComboBox);
        QCOMPARE(drive->text(QAccessible::Value), at(u"@/vol2"_s));
        const auto labels = drive->relations(QAccessible::Label);
        // One label exactly; each relation is a pair whose first part is the interface of the
        // related object.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), m_form->DriveLabel);

        // The tree tells the whole path of its folder; the selected cell, its name.
        QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(m_form->Folder);
        QCOMPARE(tree->text(QAccessible::Description), takes);
        QStringList selected;
        // The cells are children of the tree here, so a single name in the result also proves that
        // no other cell is selected.
        for (int i = 0; i < tree->childCount(); ++i)
            if (tree->child(i)->state().selected)
                selected << tree->child(i)->text(QAccessible::Name);
        QCOMPARE(selected, QStringList{u"Out"_s});
        // Index 0 is "/". The interfaces fetched earlier are asked again, so the description and
        // the value must follow the choice.
        m_form->Drive->setCurrentIndex(0);
        QCOMPARE(tree->text(QAccessible::Description), u"/"_s);
        QCOMPARE(drive->text(QAccessible::Value), u"/"_s);
    }
};

// Makes a main() with a QApplication, which widgets need. The include after it brings in the
// meta-object code, as the class is defined in a source file and not in a header.
QTEST_MAIN(FolderFormTest)
#include "test_folderform.moc"
