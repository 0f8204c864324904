#pragma once

#include "seams/encoderlauncher.h"

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;

// An encoder that never runs: tests read what was asked of it, decide how a start
// goes, and end the "process" with a code of their choice.
class FakeLauncher : public IEncoderLauncher
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
    };

    bool start(const QString &program, const QStringList &arguments) override
    {
        calls << u"start"_s;
        starts << Start{program, arguments};
        if (startSucceeds)
            status = {State::Running, 0};
        return startSucceeds;
    }
    ExitStatus exitStatus() override
    {
        ++statusQueries;
        return status;
    }
    // As the real one: a killed encoder reads as given up, and no exited() follows.
    void terminate() override
    {
        calls << u"terminate"_s;
        if (status.state == State::Running)
            status = {State::Exited, -1};
    }
    void suspend() override { calls << u"suspend"_s; }
    void resume() override { calls << u"resume"_s; }
    QString lastErrorLine() const override { return errorLine; }

    // The encoder ends with code, and says so.
    void finish(qint32 code)
    {
        status = {State::Exited, code};
        Q_EMIT exited();
    }
    // The encoder is ended by a signal from outside.
    void kill(qint32 signal)
    {
        status = {State::Exited, -1, signal};
        Q_EMIT exited();
    }

    bool startSucceeds = true;
    ExitStatus status; // answered by exitStatus()
    QStringList calls; // "start", "suspend", "resume", "terminate" in order
    QList<Start> starts;
    int statusQueries = 0;
    QString errorLine; // what the "encoder" said last on standard error
};
