/*
 * Checks how a typed path is turned into the folder where browsing starts, and how folder paths
 * are shortened. startingFolder cuts a missing path once at most, nearestExistingFolder climbs
 * until something exists, and folderPartOf expects answers from the text alone. initTestCase
 * builds a small real folder tree and moves the process into it, and cleanupTestCase moves it
 * back. A replaceable existence test lets one slot record which paths are asked about.
 */
#include "window/startingfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// In the tables "@" stands for a temporary folder holding Out/ (with a file
// song.wav), Cur/ and Elsewhere/, and nothing else.
class StartingFolderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Where the process stood before the tests. It is restored before m_dir is destroyed and its
    // folder deleted.
    QString m_processFolder;

    // Takes its own copy because replace changes the string in place. Inputs and expectations both
    // go through it; texts without "@" pass unchanged, so relative rows stay relative.
    QString at(QString text) const { return text.replace(u'@', m_dir.path()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QDir root(m_dir.path());
        QVERIFY(root.mkpath(u"Out"_s) && root.mkpath(u"Cur"_s) && root.mkpath(u"Elsewhere"_s));
        // An empty file is enough: the rules only need a path that exists and is not a folder.
        QFile song(root.filePath(u"Out/song.wav"_s));
        QVERIFY(song.open(QIODevice::WriteOnly));
        // The process stands where a relative text would find Elsewhere, so a rule that
        // asked the process's directory instead of the given one would show.
        m_processFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    void cleanupTestCase() { QVERIFY(QDir::setCurrent(m_processFolder)); }

    // An existing folder comes back exactly as typed, with or without its slash. Otherwise the
    // text is kept up to and including its last "/", so @/Out/Old gives @/Out/. If it has no "/",
    // the current folder is the answer.
    void startingFolder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty: the current folder") << u""_s << u"@/Cur"_s << u"@/Cur"_s;
        QTest::newRow("existing folder") << u"@/Out"_s << u"@/Cur"_s << u"@/Out"_s;
        QTest::newRow("existing folder with slash") << u"@/Out/"_s << u"@/Cur"_s << u"@/Out/"_s;
        QTest::newRow("root") << u"/"_s << u"@/Cur"_s << u"/"_s;
        QTest::newRow("deleted folder: its parent") << u"@/Out/Old"_s << u"@/Cur"_s << u"@/Out/"_s;
        QTest::newRow("a file: its folder") << u"@/Out/song.wav"_s << u"@/Cur"_s << u"@/Out/"_s;
        // Cut once, as far as the last "/": what is left need not exist either.
        QTest::newRow("nothing exists: cut once")
            << u"@/gone/deeper/leaf"_s << u"@/Cur"_s << u"@/gone/deeper/"_s;
        QTest::newRow("missing folder ending in slash")
            << u"@/gone/deeper/"_s << u"@/Cur"_s << u"@/gone/deeper/"_s;
        QTest::newRow("missing bare name: the current folder")
            << u"Old"_s << u"@/Cur"_s << u"@/Cur"_s;
        // Relative texts are tested against the given current folder but returned still relative:
        // "Out" exists under "@" and stays "Out".
        QTest::newRow("relative, existing in the current folder") << u"Out"_s << u"@"_s << u"Out"_s;
        QTest::newRow("relative, deleted in the current folder")
            << u"Out/Old"_s << u"@"_s << u"Out/"_s;
        QTest::newRow("relative, only in the process's folder")
            << u"Elsewhere"_s << u"@/Cur"_s << u"@/Cur"_s;
    }
    void startingFolder()
    {
        QFETCH(QString, text);
        QFETCH(QString, current);
        QFETCH(QString, expected);
        const QString before = QDir::currentPath();
        QCOMPARE(::startingFolder(at(text), at(current)), at(expected));
        // The function must resolve relative texts without changing the process's directory, which
        // is shared by all threads.
        QCOMPARE(QDir::currentPath(), before);
    }

    // Climbs one level at a time until a folder exists, so @/Out/Old/Older passes @/Out/Old and
    // stops at @/Out. Unlike startingFolder it leaves no trailing slash, and the climb ends at "/"
    // at the latest.
    void nearestExistingFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        QTest::newRow("existing") << u"@/Out"_s << u"@/Out"_s;
        QTest::newRow("deleted, two deep") << u"@/Out/Old/Older"_s << u"@/Out"_s;
        QTest::newRow("a file: its folder") << u"@/Out/song.wav"_s << u"@/Out"_s;
        QTest::newRow("the root") << u"/"_s << u"/"_s;
        QTest::newRow("nothing on the way") << u"/no such folder/x"_s << u"/"_s;
    }
    void nearestExistingFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(::nearestExistingFolder(at(path)), at(expected));
    }

    // The file system is asked only through the test given, which the window runs
    // off its thread; each path once, as the caller gave it.
    void askedThroughTheGivenTest()
    {
        QStringList asked;
        // Says no to every path and notes each one, so the order and number of questions can be
        // compared. It captures asked by reference, so the list must outlive it.
        const FolderTest none = [&asked](const QString &path) {
            asked << path;
            return false;
        };
        // Out really exists on disk, so getting its parent proves that the given test was believed
        // and not the file system. The parent is returned without being asked about.
        QCOMPARE(::startingFolder(at(u"@/Out"_s), at(u"@/Cur"_s), none), at(u"@/"_s));
        QCOMPARE(asked, QStringList{at(u"@/Out"_s)});
        asked.clear();
        // A relative text is joined to the base before the test sees it, while the fallback is the
        // base itself.
        QCOMPARE(::startingFolder(u"Out"_s, u"/base"_s, none), u"/base"_s);
        QCOMPARE(asked, QStringList{u"/base/Out"_s});
        asked.clear();
        // "/" is missing from the questions: the climb returns it unasked, as the end that needs
        // no check.
        QCOMPARE(::nearestExistingFolder(u"/a/b/c"_s, none), u"/"_s);
        QCOMPARE(asked, (QStringList{u"/a/b/c"_s, u"/a/b"_s, u"/a"_s}));
    }

    // Cuts before the last "/", so /music/takes/ loses only its slash. A path directly under the
    // root keeps "/", since an empty result already means that there is no folder part.
    void folderPartOf_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        QTest::newRow("nested") << u"/music/takes/take 1.wav"_s << u"/music/takes"_s;
        QTest::newRow("under the root") << u"/bladeenc"_s << u"/"_s;
        QTest::newRow("the root") << u"/"_s << u"/"_s;
        QTest::newRow("bare name") << u"bladeenc"_s << u""_s;
        QTest::newRow("empty") << u""_s << u""_s;
        QTest::newRow("relative") << u"tools/bladeenc"_s << u"tools"_s;
        QTest::newRow("trailing slash") << u"/music/takes/"_s << u"/music/takes"_s;
    }
    void folderPartOf()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(::folderPartOf(path), expected);
    }
};

QTEST_GUILESS_MAIN(StartingFolderTest)
#include "test_startingfolder.moc"
