#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

// Windows on Qt's offscreen platform, without its warning about size hints on
// every show. Call before the application object is made.
inline void useQuietOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &msg) {
        if (!msg.contains(u"propagateSizeHints"))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
}
