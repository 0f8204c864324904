/*
 * Hands the folder to a detached program first and turns to the session bus only if that cannot be
 * started; true means that a request went out, not that a window opened or that the folder exists.
 */
#include "linux/xdgfolderopener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QUrl>

using namespace Qt::StringLiterals;

bool XdgFolderOpener::openFolder(const QString &folder)
{
    // Absolute, so a name beginning with "-" cannot read as an option.
    const QString path = QDir(folder).absolutePath();
    if (QProcess::startDetached(m_program, {path}))
        return true;
    QDBusMessage call = QDBusMessage::createMethodCall(
        u"org.freedesktop.FileManager1"_s, u"/org/freedesktop/FileManager1"_s,
        u"org.freedesktop.FileManager1"_s, u"ShowFolders"_s);
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    return QDBusConnection::sessionBus().send(call);
}
