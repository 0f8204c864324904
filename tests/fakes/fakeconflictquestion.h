#pragma once

#include "seams/conflictquestion.h"

#include <QList>

// Answers with answer (file by file unless a test says otherwise) and records what
// it was asked.
class FakeConflictQuestion : public IConflictQuestion
{
public:
    std::optional<IBatchQuestions::ConflictAnswer> ask(const IBatchQuestions::Conflicts &conflicts,
                                                       bool targetFolder) override
    {
        asked << conflicts;
        targetFolders << targetFolder;
        return answer;
    }
    std::optional<IBatchQuestions::ConflictAnswer> answer = IBatchQuestions::ConflictAnswer{};
    QList<IBatchQuestions::Conflicts> asked;
    QList<bool> targetFolders;
};
