/*
 * Runs XdgFolderOpener against a small shell script that takes the place of xdg-open and records
 * how many arguments it got, and which. Each row gives a folder name; the test makes that folder,
 * opens it by its relative name and compares the record with the absolute path.
 */
#include "linux/xdgfolderopener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The folder reaches xdg-open as one argument, whatever its name holds: no shell
// reads it on the way.
class FolderOpenerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneArgument_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"Music-mp3"_s;
        QTest::newRow("spaces and quotes") << u"My \"best\" 'mp3s'"_s;
        QTest::newRow("shell words") << u"$(touch pwned); `id` *"_s;
        QTest::newRow("a leading dash") << u"-n"_s;
        QTest::newRow("non-ASCII") << u"Für Elise"_s;
    }
    void oneArgument()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString log = dir.filePath(u"args"_s);
        const QString program = dir.filePath(u"xdg-open"_s);
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // printf repeats its format for each argument, so one folder gives "1|/path|" and a split
        // name a higher count. The record is written under another name and then moved, so that
        // once the log exists it is complete.
        script.write("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + QFile::encodeName(log) +
                     ".tmp\"\nmv \"" + QFile::encodeName(log) + ".tmp\" \"" +
                     QFile::encodeName(log) + "\"\n");
        script.close();
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString folder = dir.filePath(name);
        QVERIFY(QDir().mkpath(folder));
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        XdgFolderOpener opener(program);
        const bool opened = opener.openFolder(name); // relative: made absolute
        // Put back before the result is checked, because a failing QVERIFY returns at once and
        // would leave the process in a folder about to be deleted.
        QVERIFY(QDir::setCurrent(here));
        QVERIFY(opened);
        // The script runs as its own process, so its record may appear after openFolder() has
        // returned.
        QTRY_VERIFY(QFile::exists(log));
        QFile args(log);
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(args.readAll()), u"1|"_s + folder + u'|');
        QVERIFY(!QFile::exists(dir.filePath(u"pwned"_s)));
    }
};

QTEST_GUILESS_MAIN(FolderOpenerTest)
#include "test_folderopener.moc"
