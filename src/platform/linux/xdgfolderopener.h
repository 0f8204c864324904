#pragma once

#include "seams/folderopener.h"

#include <QString>

// xdg-open with the folder as its one argument, never through a shell; where it
// cannot be started, the file manager's org.freedesktop.FileManager1 on the
// session bus.
class XdgFolderOpener : public IFolderOpener
{
public:
    explicit XdgFolderOpener(QString program = QStringLiteral("xdg-open"))
        : m_program(std::move(program))
    {
    }
    bool openFolder(const QString &folder) override;

private:
    QString m_program;
};
