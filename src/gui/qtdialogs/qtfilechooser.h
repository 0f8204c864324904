#pragma once

#include "seams/filechooser.h"

class QFileDialog;
class QWidget;

// Qt's file dialog, which uses the desktop's own through the platform theme
// where there is one.
class QtFileChooser : public IFileChooser
{
public:
    void setOwner(QWidget *owner) { m_owner = owner; }
    [[nodiscard]] QStringList chooseFiles(const Request &request) override;
    [[nodiscard]] QString chooseFolder(const QString &title, const QString &folder) override;

    // The dialog set up for the request, as chooseFiles shows it.
    static void configure(QFileDialog &dialog, const Request &request);

private:
    QWidget *m_owner = nullptr;
};
