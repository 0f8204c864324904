#pragma once

#include "seams/batchquestions.h"

#include <optional>

// The once-per-batch question about MP3s a batch would write over: a dialog in the
// program, a script in tests. None cancels the batch.
class IConflictQuestion
{
public:
    virtual ~IConflictQuestion() = default;
    [[nodiscard]] virtual std::optional<IBatchQuestions::ConflictAnswer>
    ask(const IBatchQuestions::Conflicts &conflicts, bool targetFolder) = 0;
};
