/*
 * Lets the conflict question be answered through a dialog; the owner is a plain pointer, not
 * owned, and null until setOwner is called.
 */
#pragma once

#include "seams/conflictquestion.h"

class QWidget;

// The conflict dialog, modal over its owner.
class ConflictDialogQuestion : public IConflictQuestion
{
public:
    void setOwner(QWidget *owner) { m_owner = owner; }
    std::optional<IBatchQuestions::ConflictAnswer> ask(const IBatchQuestions::Conflicts &conflicts,
                                                       bool targetFolder) override;

private:
    QWidget *m_owner = nullptr;
};
