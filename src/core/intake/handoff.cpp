/*
 * Sends each path as an execute command to the copy already running and turns the outcome into an
 * exit code: nothing when this copy is now first and has to go on itself, 0 on delivery, 1 with a
 * message when no answer came.
 */
#include "intake/handoff.h"

#include "intake/intakecommand.h"
#include "seams/singleinstance.h"

#include <QCoreApplication>

#include <cstdio>

std::optional<int> handOffToRunningCopy(ISingleInstance &single, const QStringList &paths,
                                        const QString &workingFolder)
{
    QStringList commands;
    // An empty path stays empty and becomes [""], which intakePathOf() turns down.
    for (const QString &path : paths)
        commands << intakeCommand(absolutePathFor(path, workingFolder));
    switch (single.handOff(commands)) {
    case ISingleInstance::HandOff::BecameFirst:
        return std::nullopt;
    case ISingleInstance::HandOff::Delivered:
        return 0;
    case ISingleInstance::HandOff::NoAnswer:
        break;
    }
    std::fputs(QCoreApplication::translate("HandOff",
                                           "wendrow: another copy is running but does not "
                                           "answer; the paths were not handed over\n")
                   .toLocal8Bit()
                   .constData(),
               stderr);
    return 1;
}
