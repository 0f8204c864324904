#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ISingleInstance;

// A second copy hands its paths, made absolute against its own working folder
// (the running copy has another), to the first copy. Gives the exit code this
// copy ends with, or nothing when the first copy ended meanwhile and this one is
// now first. A copy that gets no answer says so on standard error.
[[nodiscard]] std::optional<int> handOffToRunningCopy(ISingleInstance &single,
                                                      const QStringList &paths,
                                                      const QString &workingFolder);
