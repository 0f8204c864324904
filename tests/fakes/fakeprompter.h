#pragma once

#include "platform/prompter.h"

#include <QList>
#include <QString>

// Answers from a script and records every question.
class FakePrompter : public IPrompter
{
public:
    struct Question
    {
        QString text;
        QString title;
        Icon icon;
        Buttons buttons;
    };

    Answer ask(const QString &text, const QString &title, Icon icon, Buttons buttons) override
    {
        asked.append({text, title, icon, buttons});
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        return answers.isEmpty() ? Answer::No : answers.takeFirst();
    }

    QList<Answer> answers; // for Yes/No questions, in order; No when it runs out
    QList<Question> asked;
};
