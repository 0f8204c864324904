#include "qtdialogs/qtfilechooser.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

QStringList QtFileChooser::chooseFiles(const Request &request)
{
    QStringList patterns;
    for (const QString &p : request.patterns)
        patterns << anyCasePattern(p);
    QFileDialog dialog(m_owner, request.title, request.folder);
    dialog.setNameFilter(request.filterName + u" (" + patterns.join(u' ') + u')');
    dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}
