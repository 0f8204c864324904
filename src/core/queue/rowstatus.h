#pragma once

#include <QString>

// A row's status is kept in English ("Queued", "42% completed", "Completed in
// 00:01:02, tag not written"): the program compares and reads it, whatever the
// language. The views show it in the user's language.
[[nodiscard]] QString shownStatus(const QString &status);
