#pragma once

// Whole files for tests to set up and look at.

#include <QByteArray>
#include <QFile>
#include <QString>

// A file that cannot be read reads as a marker no test writes.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The flush is checked too: QFile buffers, and a failed set-up must not pass.
inline bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() &&
           f.flush();
}
