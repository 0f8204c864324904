#include "wendrow/wendrow.h"

#include "encode/mp3path.h"
#include "files/boundedcall.h"
#include "intake/intakecommand.h"
#include "queue/newrow.h"
#include "queue/probe.h"
#include "queue/queuemodel.h"
#include "seams/filechooser.h"
#include "seams/settingsstore.h"
#include "settings/storedvalues.h"
#include "window/startingfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QToolButton>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcQueue, "wendrow.queue", QtWarningMsg)

namespace {

// Enough lines to fill a screen; the rest are counted.
constexpr qsizetype refusalLines = 30;

} // namespace

TWendrow::QueueResult TWendrow::QueueFile(const QString &given)
{
    // One spelling per file, whatever the route, so the duplicate check holds.
    return QueueFile(probeForQueue(queuePathOf(given)));
}

TWendrow::QueueResult TWendrow::QueueFile(const ProbedFile &probed)
{
    const QString &path = probed.path;
    QueueResult result{probed.flags, nullptr};
    Refusal refusal = probed.refusal;
    // The same file under another spelling (a link, a hard link) is queued once.
    if (m_queue->findPath(path) || (probed.identity && m_queue->findFile(*probed.identity))) {
        result.flags |= AddDuplicate;
        if (refusal == Refusal::None)
            refusal = Refusal::Duplicate;
    }
    if (result.flags != AddOk) {
        noteRefused(path, refusal);
        return result;
    }

    FileDefaults defaults;
    defaults.bitrate = DefaultBitrate;
    defaults.priority = DefaultPriority;
    defaults.mono = MonoBit->isChecked();
    defaults.checksums = CRCBit->isChecked();
    defaults.deleteSource = DeleteBit->isChecked();
    defaults.privateBit = PrivateBit->isChecked();
    defaults.copyrightBit = CopyrightBit->isChecked();
    defaults.copyBit = CopyBit->isChecked();
    defaults.originalBit = OriginalBit->isChecked();
    defaults.tagTextWidth = tagTextWidth();
    std::unique_ptr<QueueRow> row = newQueueRow(probed, defaults);
    row->data.relativeFolder = safeRelativeFolder(probed.relativeFolder);
    result.record = &m_queue->append(std::move(row), probed.identity)->data;
    qCDebug(lcQueue).noquote() << "queued" << path;
    return result;
}

void TWendrow::noteRefused(const QString &path, Refusal refusal)
{
    if (m_refused.size() < refusalLines)
        m_refused.append(path + u": "_s + refusalText(refusal));
    ++m_refusedCount;
    if (refusal == Refusal::BadName && m_badName.isEmpty())
        m_badName = path;
}

void TWendrow::forgetRefused()
{
    m_refused.clear();
    m_refusedCount = 0;
    m_badName.clear();
}

void TWendrow::ReportAddResults(quint32 flags)
{
    if (flags & AddDuplicate)
        Messages->setText(tr("There were duplicates, they were not queued."));
    if (flags & AddUnsupported)
        Messages->setText(tr("There were unsupported files, they were not included."));
    if ((flags & AddDuplicate) && (flags & AddUnsupported))
        Messages->setText(
            tr("There were unsupported files and duplicates, they were not included."));
    // Bytes that are not UTF-8 do not survive into a path we could open: say so
    // plainly, with one of the names.
    if ((flags & AddBadName) && !m_badName.isEmpty()) {
        //: %1 is one of the file names
        const QString text = tr("Names that are not valid UTF-8 cannot be queued, such as %1.")
                                 .arg(m_badName.mid(m_badName.lastIndexOf(u'/') + 1));
        const bool others = flags & (AddDuplicate | AddUnsupported);
        Messages->setText(others ? Messages->text() + u' ' + text : text);
    }
    if (flags & (AddDuplicate | AddUnsupported | AddBadName)) {
        QStringList lines = m_refused;
        if (m_refusedCount > m_refused.size())
            //: After a list of files that were not queued; %1 is how many more there were
            lines << tr("... and %1 more").arg(m_refusedCount - m_refused.size());
        Messages->setToolTip(lines.join(u'\n'));
        raise();
        activateWindow();
    }
    RefreshTotals();
}

void TWendrow::OpenClick()
{
    Open->setDown(true);
    ISettingsStore &settings = *m_seams.settings;
    QString folder = readText(settings, u"Path"_s, QString());
    if (folder.isEmpty())
        folder = QDir::currentPath();
    // Asked off the window's thread, which a dead network mount would hold for
    // minutes; without an answer in time the dialog starts at home.
    const std::optional<bool> there =
        callWithin([folder, isFolder = m_isFolder] { return isFolder(folder); });
    if (!there) {
        folder = QDir::homePath();
    } else if (!*there) {
        // One level up when the folder has gone; the dialog copes with the rest.
        while (!folder.isEmpty() && !folder.endsWith(u'/'))
            folder.chop(1);
    }
    IFileChooser::Request request;
    request.title = tr("Add files");
    request.folder = folder;
    request.filterName = tr("Applicable audio");
    request.mimeTypes = sourceMimeTypes();
    request.multiple = true;
    const QStringList chosen = m_seams.chooser->chooseFiles(request);
    Open->setDown(false);
    // The dialog may have been open while a search ran: the files wait their turn.
    runInTurn([this, chosen] {
        quint32 flags = 0;
        if (!chosen.isEmpty()) {
            forgetRefused();
            for (const QString &path : chosen)
                flags |= QueueFile(path).flags;
            writeText(*m_seams.settings, u"Path"_s, folderPartOf(queuePathOf(chosen.first())));
            (void)m_seams.settings->sync();
        }
        ReportAddResults(flags);
        forgetRefused();
    });
}
