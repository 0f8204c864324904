#include "encode/encoderpath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString resolveEncoderPath(const QString &text, const QString &programFolder)
{
    if (text.isEmpty())
        return {};
    if (text.contains(u'/'))
        return QFileInfo(text).isFile() ? text : QString();
    // Never the current folder: whatever an untrusted folder holds under that name
    // would run with the user's files. One beside us that cannot run is still the
    // one meant, and its start fails as a full path's would.
    const QString beside = QDir(programFolder).filePath(text);
    if (QFileInfo(beside).isFile())
        return beside;
    return QStandardPaths::findExecutable(text);
}
