#pragma once

#include "seams/prompter.h"

#include <QList>
#include <QString>

#include <functional>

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
        if (whileAsking)
            whileAsking();
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        return answers.isEmpty() ? Answer::No : answers.takeFirst();
    }

    QList<Answer> answers; // for Yes/No questions, in order; No when it runs out
    // Runs while a question is open, as timers and sockets do in a real message box.
    std::function<void()> whileAsking;
    QList<Question> asked;
};
