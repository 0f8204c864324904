#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The environment of a real wendrow started by a test: the offscreen platform, the
// test's own runtime and settings folders, and the queue's trace on standard error.
inline QProcessEnvironment wendrowEnvironment(const QString &runtimeFolder,
                                              const QString &configHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("wendrow.queue.debug=true"));
    return env;
}

// The paths a running copy has queued, in order, from its trace.
inline QStringList queuedInTrace(const QByteArray &trace)
{
    QStringList paths;
    for (const QByteArray &line : trace.split('\n')) {
        const qsizetype at = line.indexOf("queued ");
        if (at >= 0)
            paths << QString::fromUtf8(line.mid(at + 7));
    }
    return paths;
}
