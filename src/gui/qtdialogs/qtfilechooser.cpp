#include "qtdialogs/qtfilechooser.h"

#include <QFileDialog>
#include <QMimeDatabase>

using namespace Qt::StringLiterals;

void QtFileChooser::configure(QFileDialog &dialog, const Request &request)
{
    dialog.setWindowTitle(request.title);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.mimeTypes.isEmpty()) {
        // Each type reads as its name ("WAV audio (*.wav)"), and the desktop's dialog
        // and portal match types, not spellings, so "TAKE.WAV" is offered too.
        dialog.setMimeTypeFilters(request.mimeTypes);
        // First, every kind at once: an album may be FLAC, another WAV.
        if (!request.filterName.isEmpty()) {
            const QMimeDatabase database;
            QStringList globs;
            for (const QString &name : request.mimeTypes)
                globs << database.mimeTypeForName(name).globPatterns();
            globs.removeDuplicates();
            const QStringList each = dialog.nameFilters();
            dialog.setNameFilters(
                QStringList{request.filterName + u" (" + globs.join(u' ') + u')'} + each);
        }
    } else {
        QStringList patterns;
        for (const QString &p : request.patterns)
            patterns << anyCasePattern(p);
        dialog.setNameFilter(request.filterName + u" (" + patterns.join(u' ') + u')');
        // The spelling that matches any case is not for reading.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
    }
    dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly, false);
}

QStringList QtFileChooser::chooseFiles(const Request &request)
{
    QFileDialog dialog(m_owner);
    configure(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString QtFileChooser::chooseFolder(const QString &title, const QString &folder)
{
    // The desktop's own folder chooser, through the portal where one runs.
    return QFileDialog::getExistingDirectory(m_owner, title, folder, QFileDialog::ShowDirsOnly);
}
