/*
 * Runs a ConflictDialog for the length of one call and hands back the answer it holds.
 */
#include "qtdialogs/conflictdialogquestion.h"

#include "dialogs/conflictdialog.h"

std::optional<IBatchQuestions::ConflictAnswer>
ConflictDialogQuestion::ask(const IBatchQuestions::Conflicts &conflicts, bool targetFolder)
{
    ConflictDialog dialog(conflicts, targetFolder, m_owner);
    dialog.exec();
    return dialog.answer();
}
