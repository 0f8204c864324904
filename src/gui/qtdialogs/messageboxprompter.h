#pragma once

#include "seams/prompter.h"

class QWidget;

// Modal message boxes owned by the main window.
class MessageBoxPrompter : public IPrompter
{
public:
    void setOwner(QWidget *owner) { m_owner = owner; }
    Answer ask(const QString &text, const QString &title, Icon icon, Buttons buttons) override;

private:
    QWidget *m_owner = nullptr;
};
