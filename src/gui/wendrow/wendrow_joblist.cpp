#include "wendrow/wendrow.h"

#include "files/regularfile.h"
#include "queue/queuemodel.h"
#include "settings/joblist.h"
#include "tags/attributes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <tuple>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Far beyond any queue a person gathers; a bigger file is not ours to read whole.
constexpr qint64 largestJobList = qint64(256) << 20;

QByteArray readJobList(const QString &path)
{
    // Only a regular file: a pipe put there would hold the first paint forever.
    const RegularFile file = openRegularFile(path, O_RDONLY);
    QFile f;
    if (file.fd < 0 || file.size > largestJobList ||
        !f.open(file.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (file.fd >= 0)
            ::close(file.fd);
        return {};
    }
    return f.readAll();
}

} // namespace

void TWendrow::buildJobList()
{
    JobListPath = jobListPath();
    JobListTimer = new QTimer(this);
    JobListTimer->setObjectName(u"JobListTimer"_s);
    JobListTimer->setSingleShot(true);
    JobListTimer->setInterval(1000);
    connect(JobListTimer, &QTimer::timeout, this, [this] {
        if (m_jobListUnread)
            jobListChanged(); // once the saved rows are back
        else
            writeJobList();
    });
    connect(m_queue, &QAbstractItemModel::rowsInserted, this, &TWendrow::jobListChanged);
    connect(m_queue, &QAbstractItemModel::rowsRemoved, this, &TWendrow::jobListChanged);
    connect(m_queue, &QAbstractItemModel::rowsMoved, this, &TWendrow::jobListChanged);
    connect(m_queue, &QAbstractItemModel::layoutChanged, this, &TWendrow::jobListChanged);
    connect(m_queue, &QAbstractItemModel::modelReset, this, &TWendrow::jobListChanged);
    connect(SaveListButton, &QToolButton::clicked, this, &TWendrow::jobListChanged);
}

void TWendrow::jobListChanged()
{
    if (!JobListTimer->isActive())
        JobListTimer->start();
}

void TWendrow::SaveJobList()
{
    // Until it has been read the file holds rows not queued yet: it stays as it is.
    if (m_jobListUnread)
        return;
    JobListTimer->stop();
    const bool saving = SaveListButton->isChecked() && m_queue->count() > 0;
    if (saving)
        Messages->setText(u"Saving list..."_s);
    writeJobList();
    if (saving)
        Messages->clear();
}

void TWendrow::writeJobList()
{
    std::vector<JobRecord> records;
    if (SaveListButton->isChecked()) {
        for (int i = 0; i < m_queue->count(); ++i) {
            const QueueRow *row = m_queue->row(i);
            if (!row->status.startsWith(u"Completed"_s))
                records.push_back(jobRecordOf(row->data));
        }
    }
    if (records.empty()) {
        QFile::remove(JobListPath);
        return;
    }
    // Whole or not at all: a crash while writing leaves the list before it.
    QDir().mkpath(QFileInfo(JobListPath).path());
    QSaveFile file(JobListPath);
    if (file.open(QIODevice::WriteOnly) && file.write(encodeJobList(records)) >= 0)
        (void)file.commit();
}

void TWendrow::LoadJobList()
{
    if (waitTurn([this] { LoadJobList(); }))
        return;
    if (!SaveListButton->isChecked() || !QFileInfo::exists(JobListPath)) {
        QFile::remove(JobListPath);
        m_jobListUnread = false;
        return;
    }
    Queue->setUpdatesEnabled(false);
    Messages->setText(u"Loading list..."_s);
    JobListReader reader(readJobList(JobListPath));
    while (!m_closed) {
        QCoreApplication::processEvents();
        const std::optional<JobRecord> record = reader.next();
        if (!record)
            break;
        // Rows the probe refuses now are dropped without a word.
        const auto refused = std::tuple(m_refused, m_refusedCount, m_badName);
        const QueueResult result = QueueFile(QFile::decodeName(record->Path));
        std::tie(m_refused, m_refusedCount, m_badName) = refused;
        if (!result.record)
            continue;
        TFileData &d = *result.record;
        applyJobRecord(d, *record);
        d.ExpectedBytes = expectedBytesAt(d, d.Bitrate);
        if (d.HasTag)
            m_queue->setStatePicture(d.Item, PictureId3);
        m_queue->noteRowsEdited(); // its size changed after the totals may have seen it
    }
    // Closed meanwhile: the rest is still unread, so the file stays for the next start.
    if (!m_closed) {
        QFile::remove(JobListPath);
        m_jobListUnread = false;
    }
    Messages->clear();
    RefreshTotals();
    Queue->setUpdatesEnabled(true);
}
