#pragma once

#include <QString>
#include <QStringList>

// The desktop's file dialogs: the Add dialog, the encoder dialog and the target
// folder's.
class IFileChooser
{
public:
    virtual ~IFileChooser() = default;

    struct Request
    {
        QString title;         // "Add files"
        QString folder;        // where it starts; empty for its own default
        QString filterName;    // "Applicable audio": every kind below at once
        QStringList mimeTypes; // "audio/x-wav": shown by their names, any letter case
        QStringList patterns;  // "bladeenc", for what no MIME type names
        bool multiple = false;
    };

    // The chosen existing files, in the dialog's order; empty when cancelled.
    [[nodiscard]] virtual QStringList chooseFiles(const Request &request) = 0;
    // The chosen folder, starting at folder; empty when cancelled.
    [[nodiscard]] virtual QString chooseFolder(const QString &title, const QString &folder) = 0;
};

// A file-name pattern that matches in any letter case, for dialogs that match
// exactly: "*.wav" becomes "*.[wW][aA][vV]".
[[nodiscard]] QString anyCasePattern(const QString &pattern);
