#pragma once

#include "seams/filechooser.h"

#include <QDir>
#include <QList>

#include <functional>

// Answers from a script and records every request, with the current folder seen
// while the dialog was open.
class FakeFileChooser : public IFileChooser
{
public:
    QStringList chooseFiles(const Request &request) override
    {
        requests << request;
        currentFolders << QDir::currentPath();
        if (whileOpen)
            whileOpen();
        return answers.isEmpty() ? QStringList() : answers.takeFirst();
    }

    QString chooseFolder(const QString &title, const QString &folder) override
    {
        folderRequests << FolderRequest{title, folder};
        currentFolders << QDir::currentPath();
        if (whileOpen)
            whileOpen();
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }

    struct FolderRequest
    {
        QString title;
        QString folder;
    };

    QList<QStringList> answers; // one per dialog, in order; cancelled when it runs out
    QList<Request> requests;
    QStringList folderAnswers; // the same for the folder dialog
    QList<FolderRequest> folderRequests;
    QStringList currentFolders;
    std::function<void()> whileOpen;
};
