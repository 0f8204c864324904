#include "wendrow/wendrow.h"

#include "files/regularfile.h"
#include "files/wholefile.h"
#include "intake/intakecommand.h"
#include "queue/intakesearch.h"
#include "queue/queuemodel.h"
#include "seams/settingsstore.h"
#include "settings/joblist.h"
#include "tags/attributes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <tuple>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Far beyond any queue a person gathers; a bigger file is not ours to read whole.
constexpr qint64 largestJobList = qint64(256) << 20;

// The list's bytes; an error when it is there but could not be read whole, and
// then it must be kept as it is.
struct ReadList
{
    QByteArray bytes;
    QString error;
};

ReadList readJobList(const QString &path)
{
    // Only a regular file: a pipe put there would hold the first paint forever.
    const RegularFile file = openRegularFile(path, O_RDONLY);
    if (file.fd < 0) {
        const int why = errno;
        // Gone, or not a file of ours at all: there is no list to keep.
        if (file.opened || why == ENOENT || why == ENOTDIR || why == ELOOP || why == ENXIO)
            return {};
        return {{}, qt_error_string(why)};
    }
    ReadList read;
    if (file.size > largestJobList) {
        ::close(file.fd);
        return read;
    }
    read.bytes.resize(qsizetype(file.size));
    qsizetype got = 0;
    while (got < read.bytes.size()) {
        const ssize_t n = ::read(file.fd, read.bytes.data() + got, size_t(read.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.error = qt_error_string(errno);
            break;
        }
        if (n == 0)
            break; // cut short meanwhile: what is there is the list
        got += n;
    }
    read.bytes.truncate(got);
    ::close(file.fd);
    return read;
}

QString unsavedText(const QString &path, const QString &why)
{
    //: %1 is the job list's path, %2 why
    return TWendrow::tr("The unfinished job could not be saved in %1: %2").arg(path, why);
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
            (void)writeJobList();
    });
    m_jobListTurn = new QTimer(this);
    m_jobListTurn->setSingleShot(true);
    m_jobListTurn->setInterval(0);
    connect(m_jobListTurn, &QTimer::timeout, this, &TWendrow::takeJobListSteps);
    connect(m_queue, &QAbstractItemModel::rowsInserted, this, &TWendrow::jobListChanged);
    connect(m_queue, &QAbstractItemModel::rowsRemoved, this, &TWendrow::jobListChanged);
    connect(m_queue, &QAbstractItemModel::rowsMoved, this, &TWendrow::jobListChanged);
    connect(m_queue, &QAbstractItemModel::layoutChanged, this, &TWendrow::jobListChanged);
    connect(m_queue, &QAbstractItemModel::modelReset, this, &TWendrow::jobListChanged);
    connect(SaveListButton, &QCheckBox::clicked, this, &TWendrow::jobListChanged);
}

void TWendrow::jobListChanged()
{
    if (!JobListTimer->isActive())
        JobListTimer->start();
}

void TWendrow::SaveJobList()
{
    // Until it has been read the file holds rows not queued yet: it stays as it is.
    if (m_jobListUnread) {
        if (m_closed)
            stopJobListRestore();
        return;
    }
    JobListTimer->stop();
    const bool saving = SaveListButton->isChecked() && m_queue->count() > 0;
    if (saving)
        Messages->setText(tr("Saving list..."));
    const bool written = writeJobList();
    if (saving && written)
        Messages->clear();
    // The message bar goes with the window; a signal means the session is ending
    // and nobody is there to answer.
    if (!written && m_closed && !m_closingOnSignal)
        tell(
            tr("The unfinished job could not be saved in %1.\r%2").arg(JobListPath, m_jobListError),
            tr("Warning"), IPrompter::Icon::Warning);
}

bool TWendrow::writeJobList()
{
    std::vector<JobRecord> records;
    if (SaveListButton->isChecked()) {
        for (int i = 0; i < m_queue->count(); ++i) {
            const QueueRow *row = m_queue->row(i);
            // A done row whose MP3 could not be moved is finished all the same.
            if (!row->status.startsWith(u"Completed"_s) && !row->data.Done)
                records.push_back(jobRecordOf(row->data));
        }
    }
    // A failure said earlier is taken back from the bar once a write succeeds.
    const QString failedText =
        m_jobListError.isEmpty() ? QString() : unsavedText(JobListPath, m_jobListError);
    WholeFileResult written{true, {}};
    if (records.empty()) {
        // A list left behind would bring finished rows back at the next start.
        if (::unlink(QFile::encodeName(JobListPath).constData()) != 0 && errno != ENOENT)
            written = {false, qt_error_string(errno)};
    } else {
        QDir().mkpath(QFileInfo(JobListPath).path());
        // Whole or not at all, and never through a link put in its place.
        written = writeFileWhole(JobListPath, encodeJobList(records));
    }
    if (!written) {
        m_jobListError = written.error;
        const QString text = unsavedText(JobListPath, written.error);
        qWarning("wendrow: %s", qPrintable(text));
        Messages->setText(text);
        return false;
    }
    if (!failedText.isEmpty() && Messages->text() == failedText)
        Messages->clear();
    m_jobListError.clear();
    return true;
}

void TWendrow::LoadJobList()
{
    if (waitTurn([this] { LoadJobList(); }))
        return;
    if (!m_jobListUnread || m_jobListRecords)
        return; // read once
    // Settings that could not be read at all say nothing of the toggle: the list
    // is left as it is, neither read nor written.
    if (m_seams.settings->readState() == ISettingsStore::ReadState::NotAFile)
        return;
    if (!SaveListButton->isChecked() || !QFileInfo::exists(JobListPath)) {
        QFile::remove(JobListPath);
        m_jobListUnread = false;
        return;
    }
    const ReadList read = readJobList(JobListPath);
    if (!read.error.isEmpty()) {
        // Left as it is, neither read nor written over, for the next start.
        //: %1 is the job list's path, %2 why
        Messages->setText(
            tr("The unfinished job could not be read from %1: %2").arg(JobListPath, read.error));
        return;
    }
    Queue->setUpdatesEnabled(false);
    m_textBeforeLoading = Messages->text();
    Messages->setText(tr("Loading list..."));
    auto records = std::make_shared<std::vector<JobRecord>>();
    JobListReader reader(read.bytes);
    while (std::optional<JobRecord> record = reader.next())
        records->push_back(std::move(*record));
    m_jobListRecords = records;
    m_jobListNext = 0;
    if (records->empty()) {
        endJobListRestore();
        return;
    }
    // The sources are probed on a thread of their own, one step per record in the
    // list's order, and the window takes the steps in turns as a search's.
    m_jobListSearch = std::make_unique<IntakeSearch>(
        nullptr,
        [records](const QString &, const IntakeSearch::Sink &sink, const std::atomic<bool> &stop) {
            for (const JobRecord &record : *records) {
                if (stop)
                    return;
                sink(SearchStep{SearchStep::Kind::File,
                                probeForQueue(queuePathOf(QFile::decodeName(record.Path)))});
            }
        });
    connect(m_jobListSearch.get(), &IntakeSearch::stepsWaiting, m_jobListTurn,
            qOverload<>(&QTimer::start));
    // The restore holds the line as an intake command does: work that adds to the
    // queue meanwhile waits for its end.
    m_commandRunning = true;
    m_jobListSearch->start(JobListPath);
}

void TWendrow::takeJobListSteps()
{
    // Held here: a close while a row is queued lets the restore's own copy go.
    const std::shared_ptr<const std::vector<JobRecord>> records = m_jobListRecords;
    if (m_closed || !records)
        return;
    const StepTurn turn = takeStepTurn(*m_jobListSearch, [&](const SearchStep &step) {
        restoreJobRow(step.file, (*records)[m_jobListNext++]);
        return m_jobListRecords != nullptr; // stopped meanwhile
    });
    if (turn.stopped)
        return;
    if (turn.done)
        endJobListRestore();
    else if (turn.more)
        m_jobListTurn->start();
}

void TWendrow::restoreJobRow(const ProbedFile &probed, const JobRecord &record)
{
    // Rows the probe refuses now are dropped without a word; the refusals of the
    // hand-off around the restore stay its own.
    const auto refused = std::tuple(m_refused, m_refusedCount, m_badName);
    const QueueResult result = QueueFile(probed);
    std::tie(m_refused, m_refusedCount, m_badName) = refused;
    if (!result.record)
        return;
    TFileData &d = *result.record;
    applyJobRecord(d, record, tagTextWidth());
    // Set before the totals can see the row, as they add appended rows as they are.
    d.ExpectedBytes = expectedBytesAt(d, d.Bitrate);
    if (d.HasTag)
        m_queue->setStatePicture(d.Item, PictureId3);
}

void TWendrow::endJobListRestore()
{
    m_jobListSearch.reset();
    m_jobListRecords.reset();
    m_jobListUnread = false;
    m_commandRunning = false;
    clearLoadingText();
    RefreshTotals();
    Queue->setUpdatesEnabled(true);
    // The file read at the start is replaced only by a list written whole: a crash
    // before then finds it as it was.
    JobListTimer->stop();
    (void)writeJobList();
    // What waited for the restore may add rows: its turn comes next.
    QMetaObject::invokeMethod(this, &TWendrow::runPendingWork, Qt::QueuedConnection);
}

void TWendrow::stopJobListRestore()
{
    if (!m_jobListRecords)
        return;
    // Closed while reading: the rest is still unread, so the file stays for the
    // next start.
    m_jobListSearch.reset();
    m_jobListRecords.reset();
    m_commandRunning = false;
    clearLoadingText();
    Queue->setUpdatesEnabled(true);
}

void TWendrow::clearLoadingText()
{
    // What was said before (a damaged settings file) comes back; what was said
    // meanwhile (a hand-off's refusals) stays.
    if (Messages->text() == tr("Loading list..."))
        Messages->setText(m_textBeforeLoading);
    m_textBeforeLoading.clear();
}
