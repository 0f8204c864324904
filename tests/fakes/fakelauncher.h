#pragma once

#include "seams/encoderlauncher.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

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

    ~FakeLauncher() override
    {
        if (gone)
            gone(this);
    }

    bool start(const QString &program, const QStringList &arguments) override
    {
        note(u"start"_s);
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
        note(u"terminate"_s);
        if (status.state == State::Running)
            status = {State::Exited, -1};
    }
    void suspend() override { note(u"suspend"_s); }
    void resume() override { note(u"resume"_s); }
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
    QString errorLine;            // what the "encoder" said last on standard error
    QStringList *trace = nullptr; // shared by a pool: "start 0", "suspend 1", ...
    int number = 0;               // in the order the pool made them
    std::function<void(FakeLauncher *)> gone;

private:
    void note(const QString &call)
    {
        calls << call;
        if (trace)
            *trace << call + u' ' + QString::number(number);
    }
};

// The engine's launcher factory: keeps every launcher it made, in order, while it
// lives, and one trace of all their calls.
class FakeLaunchers
{
public:
    FakeLaunchers() = default;
    FakeLaunchers(const FakeLaunchers &) = delete;
    FakeLaunchers &operator=(const FakeLaunchers &) = delete;
    ~FakeLaunchers()
    {
        for (FakeLauncher *launcher : living)
            launcher->gone = nullptr;
    }

    std::function<std::unique_ptr<IEncoderLauncher>()> factory()
    {
        return [this]() -> std::unique_ptr<IEncoderLauncher> {
            auto launcher = std::make_unique<FakeLauncher>();
            launcher->trace = &trace;
            launcher->number = made++;
            launcher->startSucceeds = startSucceeds;
            launcher->gone = [this](FakeLauncher *l) { std::erase(living, l); };
            living.push_back(launcher.get());
            return launcher;
        };
    }
    FakeLauncher &operator[](int i) const { return *living.at(size_t(i)); }
    [[nodiscard]] int count() const { return int(living.size()); }

    int made = 0;
    bool startSucceeds = true; // for the launchers made from now on
    QStringList trace;
    std::vector<FakeLauncher *> living; // the ones not destroyed yet, in the order made
};
