#pragma once

#include "seams/filechooser.h"

class QWidget;

// Qt's file dialog, which uses the desktop's own through the platform theme
// where there is one.
class QtFileChooser : public IFileChooser
{
public:
    void setOwner(QWidget *owner) { m_owner = owner; }
    [[nodiscard]] QStringList chooseFiles(const Request &request) override;

private:
    QWidget *m_owner = nullptr;
};
