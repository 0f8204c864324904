#pragma once

#include "seams/shellverb.h"

#include <QString>

// The entry as the files of settings/verbfiles.h below the user's data folder:
// a Dolphin service menu, a Nemo action and a Nautilus script. Each is written
// whole beside its old one and renamed over it, so a file manager never reads a
// part; folders on the way are made for the owner only.
class ShellVerbFiles final : public IShellVerb
{
public:
    explicit ShellVerbFiles(QString dataHome);

    // $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
    [[nodiscard]] static QString defaultDataHome();

    // Writes the three files in their order; the first that fails ends it.
    [[nodiscard]] QString add(const QString &executablePath) override;
    // Deletes the three files, never a folder or another file; each is tried, and
    // the first failure is the answer.
    [[nodiscard]] QString remove() override;

private:
    QString m_dataHome;
};
