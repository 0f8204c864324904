#pragma once

#include "seams/batchquestions.h"

#include <QList>
#include <QStringList>

#include <functional>

using namespace Qt::StringLiterals;

// Answers the engine's questions from a script and records each as one line:
// "overwrite a.wav", "space source a.wav", "space target a.wav", "nothing to do",
// "encoder missing", "source missing", "start failed", "is the source a.wav",
// "not a regular file a.wav", "halted a.wav|Exit code 3", "failed a.wav|Exit code 3"
// (the batch goes on), "conflicts a.mp3 b.mp3 | c.mp3" (the file names of the MP3s
// there, then of those written twice).
class FakeBatchQuestions : public IBatchQuestions
{
public:
    bool overwrite(const QString &name) override { return answer(u"overwrite "_s + name); }
    bool skipShortSpace(Volume volume, const QString &name) override
    {
        return answer((volume == Volume::Source ? u"space source "_s : u"space target "_s) + name);
    }
    void notice(Notice notice) override
    {
        static const QStringList texts{u"nothing to do"_s, u"encoder missing"_s,
                                       u"source missing"_s, u"start failed"_s};
        record(texts.at(int(notice)));
    }
    void unsafeMp3(UnsafeMp3 why, const QString &name, const QString &) override
    {
        record((why == UnsafeMp3::IsTheSource ? u"is the source "_s : u"not a regular file "_s) +
               name);
    }
    void halted(const QStringList &lines) override { record(u"halted "_s + lines.join(u'|')); }
    void failedGoingOn(const QStringList &lines) override
    {
        record(u"failed "_s + lines.join(u'|'));
    }
    Overwrite overwriteOrAll(const QString &name) override
    {
        if (overwriteAnswers.isEmpty())
            return IBatchQuestions::overwriteOrAll(name);
        record(u"overwrite "_s + name);
        return overwriteAnswers.takeFirst();
    }
    std::optional<ConflictAnswer> conflicts(const Conflicts &conflicts) override
    {
        const auto names = [](const QStringList &paths) {
            QStringList n;
            for (const QString &p : paths)
                n << p.mid(p.lastIndexOf(u'/') + 1);
            return n.join(u' ');
        };
        record(u"conflicts "_s + names(conflicts.existing) + u" | "_s + names(conflicts.sameMp3));
        return conflictAnswer;
    }

    QList<bool> answers; // for the yes-or-no questions in order; false when it runs out
    QList<Overwrite> overwriteAnswers; // with "to all"; the yes-or-no answers once empty
    std::optional<ConflictAnswer> conflictAnswer = ConflictAnswer{};
    std::function<void()> whileAsking;
    QStringList asked;

private:
    void record(const QString &line)
    {
        asked << line;
        if (whileAsking)
            whileAsking();
    }
    bool answer(const QString &line)
    {
        record(line);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
};
