#include "linux/qsettingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariant>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Owner only, as the base directory rules ask of folders made for settings. An
// existing folder keeps its mode.
bool makeFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (info.exists() || info.isSymLink())
        return false;
    const QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath() || !makeFolder(parent))
        return false;
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
           QFileInfo(path).isDir();
}

// QSettings shares the files it has parsed across the whole process and parses
// one again only when its size or time has changed, so a second open of an
// unchanged broken file would report no error. The broken ones are remembered as
// they were.
struct Stamp
{
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const Stamp &) const = default;
};

struct BrokenFiles
{
    QMutex mutex;
    QHash<QString, Stamp> stamps; // by absolute path, the key QSettings uses too
};

BrokenFiles &brokenFiles()
{
    static BrokenFiles files;
    return files;
}

// The file opened and wholly parsed; nothing when it is broken.
std::unique_ptr<QSettings> openParsed(const QString &path)
{
    const QFileInfo info(path);
    // A folder is no file, and opening a pipe to read it would block.
    if (info.exists() && !info.isFile())
        return nullptr;
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // Sections are parsed when first used; all of them now, so a bad line shows.
    (void)settings->allKeys();
    const bool parsed = settings->status() == QSettings::NoError;
    const Stamp stamp{info.size(), info.lastModified()};
    BrokenFiles &broken = brokenFiles();
    const QMutexLocker lock(&broken.mutex);
    if (!parsed) {
        broken.stamps.insert(info.absoluteFilePath(), stamp);
        return nullptr;
    }
    const auto known = broken.stamps.find(info.absoluteFilePath());
    if (known != broken.stamps.end()) {
        if (*known == stamp)
            return nullptr;
        broken.stamps.erase(known);
    }
    return settings;
}

std::optional<QString> plainText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    // An unquoted comma typed by hand makes a list of the value.
    case QMetaType::QStringList:
        return value.toStringList().join(u", "_s);
    default:
        // @ByteArray(...), @Variant(...) and the like are not ours.
        return std::nullopt;
    }
}

// A name of its own beside a file, free to be created; whatever has that name at
// the end is removed.
class ScratchName
{
public:
    explicit ScratchName(const QString &beside)
    {
        QTemporaryFile reserved(beside + u".XXXXXX"_s);
        reserved.setAutoRemove(false);
        if (reserved.open()) {
            m_path = reserved.fileName();
            reserved.close();
            QFile::remove(m_path);
        }
    }
    ~ScratchName()
    {
        if (!m_path.isEmpty())
            QFile::remove(m_path);
    }
    ScratchName(const ScratchName &) = delete;
    ScratchName &operator=(const ScratchName &) = delete;

    [[nodiscard]] const QString &path() const { return m_path; }

private:
    QString m_path;
};

// Whether the file at path, parsed afresh, holds exactly what settings holds.
bool readsBackAs(const QString &path, const QSettings &settings)
{
    // Copied to a name QSettings has not seen, so it parses the bytes on the disk.
    const ScratchName copy(path);
    if (copy.path().isEmpty() || !QFile::copy(path, copy.path()))
        return false;
    const std::unique_ptr<QSettings> written = openParsed(copy.path());
    if (!written)
        return false;
    const QStringList keys = settings.allKeys();
    if (written->allKeys() != keys)
        return false;
    for (const QString &key : keys) {
        if (written->value(key) != settings.value(key))
            return false;
    }
    return true;
}

} // namespace

QSettingsStore::QSettingsStore(const QString &configHome)
    : m_path(QDir(configHome).absoluteFilePath(u"Ulvesk/Wendrow.conf"_s))
{
    makeFolder(QFileInfo(m_path).absolutePath());
    const std::unique_ptr<QSettings> settings = openParsed(m_path);
    if (!settings) {
        m_readable = false;
        return;
    }
    // Keys in sections of their own ("Group/Name") are none of ours.
    for (const QString &key : settings->allKeys()) {
        if (key.contains(u'/'))
            continue;
        const std::optional<QString> text = plainText(settings->value(key));
        const QString folded = key.toCaseFolded();
        // Of names that differ only in case, the first in key order counts.
        if (text && !m_values.contains(folded))
            m_values.insert(folded, Entry{key, *text});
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

bool QSettingsStore::removeFile() const
{
    const QFileInfo info(m_path);
    if (!info.exists())
        return true;
    // A folder or a pipe in its place is not ours to remove.
    if (!info.isFile())
        return false;
    return QFile::remove(m_path);
}

bool QSettingsStore::sync()
{
    if (m_erasePending) {
        if (!removeFile())
            return false;
        m_erasePending = false;
        m_readable = true;
    }
    if (!m_readable)
        return false;
    if (m_changed.isEmpty())
        return true;
    makeFolder(QFileInfo(m_path).absolutePath());
    // The lock QSettings takes, so other writers of the file wait for this one.
    QLockFile lock(m_path + u".lock"_s);
    if (!lock.lock())
        return false;

    // QSettings writes a copy of the file, and the copy replaces the file only once
    // it reads back whole: on Qt 6.4 QSaveFile does not notice a failed flush at its
    // commit, so a full disk could put a cut file in the old one's place. The copy
    // is also parsed afresh, as the file may have changed since it was opened.
    const QFileInfo info(m_path);
    // A link to the file stays a link; its target is replaced.
    const QString target =
        info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const ScratchName work(target);
    if (work.path().isEmpty())
        return false;
    if (info.exists()) {
        if (!info.isFile()) {
            m_readable = false;
            return false;
        }
        if (!QFile::copy(target, work.path()))
            return false;
    }
    const std::unique_ptr<QSettings> settings = openParsed(work.path());
    if (!settings) {
        m_readable = false;
        return false;
    }
    const QStringList keys = settings->allKeys();
    for (const QString &folded : std::as_const(m_changed)) {
        const Entry &entry = m_values[folded];
        // One value per name: copies in another case go.
        for (const QString &key : keys) {
            if (key != entry.name && key.compare(entry.name, Qt::CaseInsensitive) == 0)
                settings->remove(key);
        }
        settings->setValue(entry.name, entry.text);
    }
    settings->sync();
    if (settings->status() != QSettings::NoError || !readsBackAs(work.path(), *settings))
        return false;
    if (std::rename(QFile::encodeName(work.path()).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return false;
    m_changed.clear();
    return true;
}
