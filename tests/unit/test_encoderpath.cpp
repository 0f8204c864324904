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
    // A bare name: the current folder first, then beside our executable, then PATH.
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
        const QString fromHere = program(here);
        QCOMPARE(QFileInfo(resolveEncoderPath(u"bladeenc"_s, beside)).canonicalFilePath(),
                 QFileInfo(fromHere).canonicalFilePath());

        // A path with a folder is taken as it is, and must name a file.
        QCOMPARE(resolveEncoderPath(fromBeside, here), fromBeside);
        QCOMPARE(resolveEncoderPath(u"./bladeenc"_s, beside), u"./bladeenc"_s);
        QCOMPARE(resolveEncoderPath(tmp.filePath(u"none/bladeenc"_s), here), QString());
        QCOMPARE(resolveEncoderPath(here, beside), QString()); // a folder is no program
        QCOMPARE(resolveEncoderPath(QString(), beside), QString());

        QVERIFY(QDir::setCurrent(oldCurrent));
        qputenv("PATH", QFile::encodeName(oldPath));
    }
};

QTEST_GUILESS_MAIN(EncoderPathTest)
#include "test_encoderpath.moc"
