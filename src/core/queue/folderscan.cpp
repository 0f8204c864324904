/*
 * Lists the entries of a folder by name, sorted as a file manager shows them, with numbers inside
 * names compared by value. listSubfolders(), listMatching() and listEntries() hand listFolder() a
 * test that decides which entries stay; listMatchingEach() has a loop of its own, so that several
 * patterns cost one reading of the folder. Patterns are matched against the raw bytes on disk, and
 * names are decoded only for the result. A folder that cannot be opened looks the same to the
 * caller as one without matches.
 */
#include "queue/folderscan.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Compares the digit runs starting at i and j by value; advances both past them.
int compareNumbers(const QString &a, qsizetype &i, const QString &b, qsizetype &j)
{
    // Leading zeros are skipped but the last digit stays, so "007" is compared as "7" and "000" as
    // "0".
    while (i < a.size() && a[i] == u'0' && i + 1 < a.size() && isDigit(a[i + 1]))
        ++i;
    while (j < b.size() && b[j] == u'0' && j + 1 < b.size() && isDigit(b[j + 1]))
        ++j;
    qsizetype ei = i, ej = j;
    while (ei < a.size() && isDigit(a[ei]))
        ++ei;
    while (ej < b.size() && isDigit(b[ej]))
        ++ej;
    int result = 0;
    // Without leading zeros the longer run is the larger number, and runs of equal length compare
    // as text. Nothing is converted to an integer, so a long run cannot overflow.
    if (ei - i != ej - j)
        result = ei - i < ej - j ? -1 : 1;
    else
        result = QStringView(a).sliced(i, ei - i).compare(QStringView(b).sliced(j, ej - j));
    i = ei;
    j = ej;
    return result;
}

template <typename Keep> QStringList listFolder(const QString &folder, Keep keep)
{
    QStringList names;
    const QByteArray encoded = QFile::encodeName(folder);
    DIR *dir = ::opendir(encoded.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        if (keep(encoded, *entry))
            names << QFile::decodeName(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), fileManagerLess);
    return names;
}

bool isFolder(const QByteArray &folder, const dirent &entry)
{
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    // A link may lead to a folder, and some file systems report no type; both need a stat(), which
    // follows the link.
    QByteArray path = folder;
    if (!path.endsWith('/'))
        path += '/';
    path += entry.d_name;
    struct stat st
    {
    };
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool fileManagerLess(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            if (const int c = compareNumbers(a, i, b, j); c != 0)
                return c < 0;
            continue;
        }
        const QChar ca = a[i].toCaseFolded(), cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    // At least one name has run out, and the shorter one sorts first: "take" before "take 2".
    if (i < a.size() || j < b.size())
        return j < b.size();
    // Equal so far, such as "a1" and "a01" or "A" and "a"; the plain comparison gives them a fixed
    // order.
    return a < b;
}

QStringList listSubfolders(const QString &folder)
{
    return listFolder(folder, isFolder);
}

QStringList listMatching(const QString &folder, const QString &pattern)
{
    const QByteArray glob = QFile::encodeName(pattern);
    return listFolder(folder, [&glob](const QByteArray &, const dirent &entry) {
        return ::fnmatch(glob.constData(), entry.d_name, FNM_CASEFOLD) == 0;
    });
}

QList<QStringList> listMatchingEach(const QString &folder, const QStringList &patterns)
{
    QList<QByteArray> globs;
    for (const QString &pattern : patterns)
        globs << QFile::encodeName(pattern);
    // One list for each pattern, at the same index, even when the folder cannot be opened.
    QList<QStringList> lists(patterns.size());
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return lists;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        // The loop does not stop at the first match: a name that fits several patterns goes into
        // each of their lists.
        for (qsizetype i = 0; i < globs.size(); ++i) {
            if (::fnmatch(globs[i].constData(), name, FNM_CASEFOLD) == 0)
                lists[i] << QFile::decodeName(name);
        }
    }
    ::closedir(dir);
    for (QStringList &names : lists)
        std::sort(names.begin(), names.end(), fileManagerLess);
    return lists;
}

QStringList listEntries(const QString &folder)
{
    return listFolder(folder, [](const QByteArray &, const dirent &) { return true; });
}

std::optional<FolderIdentity> folderIdentity(const QString &folder)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return std::nullopt;
    return FolderIdentity{quint64(st.st_dev), quint64(st.st_ino)};
}
