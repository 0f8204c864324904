#include "encode/encoderpath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
bool isProgram(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}
} // namespace

QString resolveEncoderPath(const QString &text, const QString &programFolder)
{
    if (text.isEmpty())
        return {};
    if (text.contains(u'/'))
        return QFileInfo(text).isFile() ? text : QString();
    const QString here = QDir::current().filePath(text);
    if (isProgram(here))
        return here;
    const QString beside = QDir(programFolder).filePath(text);
    if (isProgram(beside))
        return beside;
    return QStandardPaths::findExecutable(text);
}
