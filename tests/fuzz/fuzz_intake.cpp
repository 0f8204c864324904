// The execute command of the intake service and the command-line argument rule. The
// argument rule looks at the file system: it runs in a folder of its own, and no
// argument leaves that folder.
#include "fuzzcheck.h"
#include "intake/intakecommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Names that the wildcards and the file-manager order have to get right.
const QString &fixtureFolder()
{
    static QTemporaryDir folder;
    static const bool made = [] {
        const QDir dir(folder.path());
        const QStringList files{
            u"a.wav"_s, u"B.WAV"_s,      u"song [Live].wav"_s, u"*.wav"_s,
            u"?"_s,     u"x?y.aiff"_s,   u".hidden.wav"_s,     u"10.wav"_s,
            u"9.wav"_s, u"\u00fc.wav"_s, u"sub/inner.aif"_s,   u"sub/Inner.AIF"_s};
        if (!dir.mkpath(u"sub"_s))
            return false;
        for (const QString &name : files) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
        return QFile::link(dir.filePath(u"gone.wav"_s), dir.filePath(u"dangling.wav"_s)) &&
               QDir::setCurrent(folder.path());
    }();
    static const QString path = folder.path();
    if (!folder.isValid() || !made)
        std::abort(); // no finding: the fixture could not be made
    return path;
}

void checkCommand(const QString &text)
{
    // A command that names a path gives it back, however it is split into lines.
    if (const std::optional<QString> path = intakePathOf(text.split(u'\n'))) {
        FUZZ_CHECK(!path->isEmpty());
        FUZZ_CHECK(intakePathOf({intakeCommand(*path)}) == *path);
    }
    // Every path survives its command, "]" and quotes and line ends within it too.
    if (!text.isEmpty())
        FUZZ_CHECK(intakePathOf({intakeCommand(text)}) == text);
}

void checkArgument(const QString &argument)
{
    const QString path = pathFromArgument(argument);
    if (path == argument)
        return;
    // A pattern became an entry of the folder it names, which stays as typed.
    const qsizetype slash = argument.lastIndexOf(u'/');
    FUZZ_CHECK(path.startsWith(argument.left(slash + 1)));
    FUZZ_CHECK(!path.mid(slash + 1).contains(u'/'));
    const QFileInfo info(path);
    FUZZ_CHECK(info.exists() || info.isSymLink());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString &folder = fixtureFolder();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkCommand(text);

    // Relative to the fixture, which is the working folder, and absolute within it;
    // without ".." and a leading "/" nothing reaches beyond it.
    QString inside = text;
    while (inside.contains(u".."_s))
        inside.replace(u".."_s, u"."_s);
    while (inside.startsWith(u'/'))
        inside.remove(0, 1);
    // A name holding a NUL is cut short by the system, and no file has one.
    inside.replace(QChar(0), u'_');
    checkArgument(inside);
    checkArgument(folder + u'/' + inside);
    return 0;
}
