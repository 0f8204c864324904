#include "encode/encoderpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class EncoderPathTest : public QObject
{
    Q_OBJECT

    static QString program(const QString &folder, const QString &name = u"bladeenc"_qs)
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
        const QString here = tmp.filePath(u"here"_qs), beside = tmp.filePath(u"beside"_qs),
                      onPath = tmp.filePath(u"path"_qs);
        QDir().mkpath(here);
        const QString oldPath = qEnvironmentVariable("PATH");
        qputenv("PATH", QFile::encodeName(onPath));
        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here));

        QCOMPARE(resolveEncoderPath(u"bladeenc"_qs, beside), QString());
        const QString fromPath = program(onPath);
        QCOMPARE(resolveEncoderPath(u"bladeenc"_qs, beside), fromPath);
        const QString fromBeside = program(beside);
        QCOMPARE(resolveEncoderPath(u"bladeenc"_qs, beside), fromBeside);
        const QString fromHere = program(here);
        QCOMPARE(QFileInfo(resolveEncoderPath(u"bladeenc"_qs, beside)).canonicalFilePath(),
                 QFileInfo(fromHere).canonicalFilePath());

        // A path with a folder is taken as it is, and must name a file.
        QCOMPARE(resolveEncoderPath(fromBeside, here), fromBeside);
        QCOMPARE(resolveEncoderPath(u"./bladeenc"_qs, beside), u"./bladeenc"_qs);
        QCOMPARE(resolveEncoderPath(tmp.filePath(u"none/bladeenc"_qs), here), QString());
        QCOMPARE(resolveEncoderPath(here, beside), QString()); // a folder is no program
        QCOMPARE(resolveEncoderPath(QString(), beside), QString());

        QVERIFY(QDir::setCurrent(oldCurrent));
        qputenv("PATH", QFile::encodeName(oldPath));
    }
};

QTEST_GUILESS_MAIN(EncoderPathTest)
#include "test_encoderpath.moc"
