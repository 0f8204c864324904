#pragma once

#include <QString>

// Modal questions and messages owned by the main window. "\r" in a text is a line
// break.
class IPrompter
{
public:
    virtual ~IPrompter() = default;
    enum class Icon
    {
        Error,
        Warning,
        Question
    };
    enum class Buttons
    {
        Ok,
        YesNo,
        YesNoAll
    };
    enum class Answer
    {
        Ok,
        Yes,
        No,
        YesToAll,
        NoToAll
    };
    virtual Answer ask(const QString &text, const QString &title, Icon icon, Buttons buttons) = 0;
};
