#pragma once

#include <QString>
#include <QStringList>

// The desktop's file dialogs: the Add dialog and the encoder dialog.
class IFileChooser
{
public:
    virtual ~IFileChooser() = default;

    struct Request
    {
        QString title;        // "Open"
        QString folder;       // where it starts; empty for its own default
        QString filterName;   // "Applicable audio"
        QStringList patterns; // "*.wav", matched without regard to letter case
        bool multiple = false;
    };

    // The chosen existing files, in the dialog's order; empty when cancelled.
    [[nodiscard]] virtual QStringList chooseFiles(const Request &request) = 0;
};

// A file-name pattern that matches in any letter case, for dialogs that match
// exactly: "*.wav" becomes "*.[wW][aA][vV]".
[[nodiscard]] QString anyCasePattern(const QString &pattern);
