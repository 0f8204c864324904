// For test_launcher: a program that dies while its encoder is paused.
//   orphaningprogram PIDFILE DONEFILE
// It starts a shell that writes its pid, counts for a while and then writes
// DONEFILE; it pauses the shell as soon as the pid is there and is killed.

#include "linux/processlauncher.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <csignal>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    ProcessEncoderLauncher launcher;
    // Only built-ins, so the shell is the group's one process.
    const QString text = u"echo $$ > \"$1\"; i=0; while [ $i -lt 100000 ]; do i=$((i+1)); done; "
                         u"echo done > \"$2\""_s;
    if (!launcher.start(u"/bin/sh"_s, {u"-c"_s, text, u"sh"_s, args[1], args[2]}))
        return 3;
    for (int i = 0; i < 500 && QFile(args[1]).size() == 0; ++i)
        QThread::msleep(10);
    launcher.suspend();
    // Dies as a crash would: nothing of ours runs after this.
    ::raise(SIGKILL);
    return 4;
}
