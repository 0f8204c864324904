/*
 * Checks where resolveEncoderPath() finds the encoder, by creating and removing small files in
 * three folders: the current one, the one beside the executable and the one on PATH. The steps
 * build on each other, since every lookup depends on the files that the steps before it left
 * behind. An empty string is the answer when nothing is found.
 */
#include "encode/encoderpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class EncoderPathTest : public QObject
{
    Q_OBJECT

    static QString program(const QString &folder, const QString &name = u"bladeenc"_s)
    {
        // Opening a file for writing does not create its folder, so the folder has to come first.
        QDir().mkpath(folder);
        const QString path = folder + u'/' + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private Q_SLOTS:
    // A bare name: beside our executable, then PATH, never the current folder.
    void lookupOrder()
    {
        QTemporaryDir tmp;
        const QString here = tmp.filePath(u"here"_s), beside = tmp.filePath(u"beside"_s),
                      onPath = tmp.filePath(u"path"_s);
        QDir().mkpath(here);
        const QString oldPath = qEnvironmentVariable("PATH");
        qputenv("PATH", QFile::encodeName(onPath));
        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here));

        QCOMPARE(resolveEncoderPath(u"bladeenc"_s, beside), QString());
        const QString fromPath = program(onPath);
        QCOMPARE(resolveEncoderPath(u"bladeenc"_s, beside), fromPath);
        const QString fromBeside = program(beside);
        QCOMPARE(resolveEncoderPath(u"bladeenc"_s, beside), fromBeside);
        QFile::remove(fromBeside);
        const QString fromHere = program(here);
        // A copy now lies in the current folder too, yet PATH still wins. With the PATH copy gone,
        // the next lookup finds nothing, so the current folder was not even a last resort.
        QCOMPARE(resolveEncoderPath(u"bladeenc"_s, beside), fromPath);
        QFile::remove(fromPath);
        QCOMPARE(resolveEncoderPath(u"bladeenc"_s, beside), QString());
        // One beside us that cannot run is still ours: its start fails, it is not
        // "not found".
        QVERIFY(program(beside) == fromBeside);
        QFile::setPermissions(fromBeside, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(resolveEncoderPath(u"bladeenc"_s, beside), fromBeside);

        // A path with a folder is taken as it is, and must name a file.
        QCOMPARE(resolveEncoderPath(fromBeside, here), fromBeside);
        // The relative path comes back unchanged, not made absolute. The next check shows that it
        // means the copy in the current folder.
        QCOMPARE(resolveEncoderPath(u"./bladeenc"_s, beside), u"./bladeenc"_s);
        QCOMPARE(QFileInfo(u"./bladeenc"_s).canonicalFilePath(),
                 QFileInfo(fromHere).canonicalFilePath());
        QCOMPARE(resolveEncoderPath(tmp.filePath(u"none/bladeenc"_s), here), QString());
        QCOMPARE(resolveEncoderPath(here, beside), QString()); // a folder is no program
        QCOMPARE(resolveEncoderPath(QString(), beside), QString());

        // Both settings belong to the whole process, and tmp deletes these folders when the
        // function ends.
        QVERIFY(QDir::setCurrent(oldCurrent));
        qputenv("PATH", QFile::encodeName(oldPath));
    }
};

QTEST_GUILESS_MAIN(EncoderPathTest)
#include "test_encoderpath.moc"
