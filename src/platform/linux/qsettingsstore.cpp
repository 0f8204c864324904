#include "linux/qsettingsstore.h"

#include "files/regularfile.h"
#include "files/wholefile.h"
#include "linux/ownerfolders.h"
#include "settings/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The settings file as it is on the disk now.
struct OnDisk
{
    enum class Kind
    {
        Missing,
        Read,
        Unreadable, // a regular file, or a link to one, that could not be read
        NotAFile,
    };
    Kind kind = Kind::Missing;
    bool link = false;
    QByteArray bytes;
};

OnDisk readDisk(const QString &path)
{
    OnDisk disk;
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        disk.kind = errno == ENOENT ? OnDisk::Kind::Missing : OnDisk::Kind::Unreadable;
        return disk;
    }
    disk.link = S_ISLNK(st.st_mode);
    if (!disk.link && !S_ISREG(st.st_mode)) {
        disk.kind = OnDisk::Kind::NotAFile;
        return disk;
    }
    // Never blocks: a pipe that a link leads to is closed unread.
    const RegularFile file = openRegularFile(path, O_RDONLY);
    if (!file.opened) {
        // A link that leads nowhere is no file yet.
        disk.kind = errno == ENOENT ? OnDisk::Kind::Missing : OnDisk::Kind::Unreadable;
        return disk;
    }
    if (file.fd < 0) {
        disk.kind = OnDisk::Kind::NotAFile;
        return disk;
    }
    disk.kind = OnDisk::Kind::Read;
    char buffer[1 << 14];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            disk.kind = OnDisk::Kind::Unreadable;
            disk.bytes.clear();
            break;
        }
        if (got == 0)
            break;
        disk.bytes.append(buffer, got);
    }
    ::close(file.fd);
    return disk;
}

bool damaged(const OnDisk &disk, const SettingsFile &parsed)
{
    return disk.kind == OnDisk::Kind::Unreadable ||
           (disk.kind == OnDisk::Kind::Read && parsed.badLines() > 0);
}

// The file as it is, kept under another name: a second hard link costs no space
// and cannot fail half-way; a link's target, or a file system without hard links,
// gets a whole copy.
WholeFileResult keepAside(const QString &path, const QString &kept, bool link)
{
    if (!link) {
        const QByteArray temporary = QFile::encodeName(kept) + '.' +
                                     QByteArray::number(QRandomGenerator::global()->generate(), 16);
        if (::link(QFile::encodeName(path).constData(), temporary.constData()) == 0) {
            const bool renamed =
                ::rename(temporary.constData(), QFile::encodeName(kept).constData()) == 0;
            // A rename onto another link of the same file leaves both names.
            ::unlink(temporary.constData());
            if (renamed)
                return {true, {}};
        }
    }
    return copyFileWhole(path, kept);
}

} // namespace

QSettingsStore::QSettingsStore(const QString &configHome, Access access)
    : m_path(QDir(configHome).absoluteFilePath(u"Ulvesk/Wendrow.conf"_s)), m_access(access)
{
    if (m_access == Access::ReadWrite)
        (void)makeOwnerFolders(QFileInfo(m_path).absolutePath());
    const OnDisk disk = readDisk(m_path);
    if (disk.kind == OnDisk::Kind::NotAFile) {
        m_state = ReadState::NotAFile;
        return;
    }
    const SettingsFile parsed = SettingsFile::parse(disk.bytes);
    for (const SettingsFile::Value &v : parsed.values())
        m_values.insert(v.name.toCaseFolded(), Entry{v.name, v.text});
    if (damaged(disk, parsed)) {
        m_state = ReadState::Damaged;
        // Kept at once, so it is there whatever comes next; a sync tries again.
        if (m_access == Access::ReadWrite)
            (void)keepAside(m_path, keptFileName(), disk.link);
    }
}

QString QSettingsStore::defaultConfigHome()
{
    QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Qt 6.4 passes a relative XDG_CONFIG_HOME through; the base directory rules
    // say to ignore it.
    if (!QDir::isAbsolutePath(home))
        home = QDir::homePath() + u"/.config"_s;
    return QDir::cleanPath(home);
}

std::optional<QString> QSettingsStore::value(const QString &name)
{
    const auto found = m_values.constFind(name.toCaseFolded());
    if (found == m_values.cend())
        return std::nullopt;
    return found->text;
}

void QSettingsStore::setValue(const QString &name, const QString &text)
{
    const QString folded = name.toCaseFolded();
    Entry &entry = m_values[folded];
    if (entry.name.isEmpty())
        entry.name = name;
    entry.text = text;
    m_changed.insert(folded);
}

void QSettingsStore::erase()
{
    m_values.clear();
    m_changed.clear();
    m_erasePending = true;
}

bool QSettingsStore::failed(const QString &why)
{
    m_error = QDir::toNativeSeparators(m_path) + u": "_s + why;
    return false;
}

bool QSettingsStore::sync()
{
    m_error.clear();
    if (!m_erasePending && m_changed.isEmpty())
        return true;
    if (m_access == Access::ReadOnly)
        return failed(QCoreApplication::translate("SettingsStore", "opened to be read only"));
    (void)makeOwnerFolders(QFileInfo(m_path).absolutePath());
    // The lock QSettings takes, so other writers of the file wait for this one.
    // Where it cannot be made at all (a full disk), the write says why.
    QLockFile lock(m_path + u".lock"_s);
    if (!lock.tryLock(10000) && lock.error() == QLockFile::LockFailedError)
        return failed(QCoreApplication::translate("SettingsStore", "in use by another program"));

    // Read afresh: the file may have changed since it was opened.
    const OnDisk disk = readDisk(m_path);
    if (disk.kind == OnDisk::Kind::NotAFile)
        return failed(QCoreApplication::translate("SettingsStore", "not a regular file"));
    SettingsFile file = SettingsFile::parse(disk.bytes);
    if (damaged(disk, file)) {
        const WholeFileResult kept = keepAside(m_path, keptFileName(), disk.link);
        if (!kept)
            //: %1 is the name the damaged file was to be kept under, %2 why
            return failed(QCoreApplication::translate(
                              "SettingsStore", "the damaged file could not be kept as %1: %2")
                              .arg(QFileInfo(keptFileName()).fileName(), kept.error));
        // Kept: a file we could not read is no model for the new one's mode.
        if (disk.kind == OnDisk::Kind::Unreadable && !disk.link)
            ::unlink(QFile::encodeName(m_path).constData());
    }
    if (m_erasePending)
        file = SettingsFile();
    for (const QString &folded : std::as_const(m_changed)) {
        const Entry &entry = m_values[folded];
        file.set(entry.name, entry.text);
    }

    if (m_erasePending && m_changed.isEmpty() && !disk.link) {
        if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT)
            return failed(qt_error_string(errno));
    } else {
        // Through a link to the file it names, so the link stays.
        const WholeFileResult written =
            writeFileWhole(m_path, file.toBytes(), WholeFileOptions{.followLink = true});
        if (!written)
            return failed(written.error);
    }
    m_erasePending = false;
    m_changed.clear();
    m_state = ReadState::Whole;
    return true;
}
