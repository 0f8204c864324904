#include "wendrow/wendrow.h"

#include "encode/completiontexts.h"
#include "encode/encodercontract.h"
#include "encode/mp3move.h"
#include "encode/mp3path.h"
#include "encode/progresssample.h"
#include "encode/watchfile.h"
#include "queue/queuemodel.h"
#include "seams/encoderlauncher.h"
#include "seams/notifier.h"
#include "seams/prompter.h"
#include "seams/taskbarprogress.h"
#include "seams/tickcounter.h"
#include "space/numbers.h"
#include "space/space.h"
#include "space/textformats.h"
#include "tags/id3v1.h"
#include "widgets/panelstrip.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

void TWendrow::ProgressTick()
{
    // A question is open (stop, close): the answer decides what happens next.
    if (m_asking || !NowEncoding.CurrentFile)
        return;
    const IEncoderLauncher::ExitStatus status = m_seams.launcher->exitStatus();
    switch (status.state) {
    case IEncoderLauncher::State::Unknown:
        return;
    case IEncoderLauncher::State::Running:
        runningTick();
        return;
    case IEncoderLauncher::State::Exited:
        // Any code but success is a halt: a row left "Preparing..." would hold
        // the batch for ever.
        if (status.code == 0)
            CompleteFile();
        else
            HaltFile(status.code, status.signal);
        return;
    }
}

void TWendrow::showElapsed(bool shown)
{
    if (shown) {
        if (!m_elapsedText.isNull())
            AllBar3->setText(1, m_elapsedText);
        m_elapsedText = QString();
    } else if (m_elapsedText.isNull()) {
        m_elapsedText = AllBar3->text(1);
        AllBar3->setText(1, QString());
    }
}

void TWendrow::runningTick()
{
    if (Pause->isChecked()) {
        showElapsed(!m_elapsedText.isNull());
        return;
    }
    TNowEncoding &now = NowEncoding;
    TFileData &file = *now.CurrentFile;

    TotalBar->setText(1, diskFreeOfRoot(*m_seams.volumes, chosenDriveRoot()).text);
    now.LastTick = m_seams.ticks->now();
    BatchLastTick = m_seams.ticks->now();

    TickInput in;
    in.mp3Size = now.OutputHandle.isOpen() ? now.OutputHandle.size()
                                           : QFileInfo(now.CurrentOutputPath).size();
    in.sourceSize = file.SourceSize;
    in.encodedBytes = file.EncodedBytes;
    in.bitrate = file.Bitrate;
    in.channels = file.Channels;
    in.bitsPerSample = file.BitsPerSample;
    in.sampleRate = file.SampleRate;
    in.duration = file.Duration;
    in.fileElapsedMs = tickDifference(now.LastTick, now.FileStartTick);
    in.batchElapsedMs = tickDifference(BatchLastTick, BatchStartTick);
    in.batchEncodedBytes = BatchEncodedBytes;
    in.batchSourceBytes = BatchSourceBytes;
    in.estimateMode = EstimateMode;
    in.rowIndex = file.Position;
    const TickOutput out = progressSample(in);

    file.EncodedBytes = out.encodedBytes;
    m_queue->noteRowsEdited(); // the next refresh sums the rows afresh
    BatchEncodedBytes = out.batchEncodedBytes;
    AllBar1->setText(0, out.positionText);
    m_queue->setStatus(now.CurrentItem, out.statusText);
    m_queue->setPicture(now.CurrentItem, out.picture);
    AllBar3->setText(1, out.elapsedText);
    AllBar2->setText(2, out.speedText);
    AllBar2->setText(0, out.remainingText);
    // The encoder's padding can take the batch past 100 %; the panel says so, the
    // bar cannot.
    const qint32 barPercent = qBound(0, out.batchPercentRounded, 100);
    Completed->setValue(barPercent);
    showTaskbarProgress(barPercent);
    AllBar3->setText(4, out.batchPercentText);
    if (inBackground() && applicationTitle() != out.title)
        setApplicationTitle(out.title);
}

void TWendrow::CompleteFile()
{
    TNowEncoding &now = NowEncoding;
    TFileData &file = *now.CurrentFile;
    now.LastTick = m_seams.ticks->now();
    const qint32 seconds = completionSeconds(tickDifference(now.LastTick, now.FileStartTick));
    file.Seconds = seconds;
    m_queue->setPicture(now.CurrentItem, PictureFinished);
    now.OutputHandle.close();
    Timer->stop();
    completionSample();

    // Whatever did not go as asked, a reason a line, for the status tooltip.
    QStringList notes;
    const QString warning = m_seams.launcher->lastErrorLine();
    if (!warning.isEmpty())
        notes << warning;
    file.mp3Path = now.CurrentOutputPath;
    TagTrouble tag = TagTrouble::None;
    if (file.HasTag) {
        if (const TagFileResult written = WriteTag(file); !written) {
            tag = TagTrouble::NotWritten;
            notes << withTagNote({}, tag, written.error);
        }
    }
    file.Done = 1;

    QString status = completedText(seconds);
    bool inPlace = true;
    const QString targetPath = targetPathFor(OutputFolder->text(), now.CurrentOutputPath);
    if (!targetPath.isEmpty()) {
        const Mp3Move move = moveMp3(now.CurrentOutputPath, targetPath);
        if (move.result == Mp3Move::Result::NotMoved) {
            inPlace = false;
            status = notMovedText();
            notes << u"Not moved to "_s + targetPath + u": "_s + move.error
                  << u"The MP3 is at "_s + now.CurrentOutputPath;
        } else {
            file.mp3Path = targetPath;
            if (!move.leftBehind.isEmpty())
                notes << u"The MP3 beside the source could not be removed: "_s + move.leftBehind;
        }
    }
    if (now.windowDeletesSource) {
        // As the encoder would: never a source cut short, which may be all there is.
        const std::string_view cutShort = encodercontract::cutShortWarning;
        if (!inPlace)
            notes << u"The source was kept."_s;
        else if (warning.contains(QLatin1StringView(cutShort.data(), qsizetype(cutShort.size()))))
            notes << u"The source was not deleted."_s;
        else if (const QString why = removeEncodedSource(file.Path, now.sourceIdentity);
                 !why.isEmpty())
            notes << u"The source was not deleted: "_s + why;
    }
    m_queue->setStatus(now.CurrentItem, withTagMark(status, tag), notes.join(u'\n'));
    jobListChanged(); // a completed row leaves the list

    if (StartNextFile() == StartResult::NothingQueued)
        endOfBatch();
}

void TWendrow::completionSample()
{
    // A file shorter than a tick has no running sample; without this one the batch
    // clock would keep a stale last tick and the next batch would count from it.
    TFileData &file = *NowEncoding.CurrentFile;
    BatchLastTick = NowEncoding.LastTick;
    BatchEncodedBytes += static_cast<long double>(file.SourceSize - file.EncodedBytes);
    file.EncodedBytes = file.SourceSize;
    m_queue->noteRowsEdited();
    showElapsed(true);
    AllBar3->setText(1, SecondsToHms(tickDifference(BatchLastTick, BatchStartTick) / 1000));
    if (BatchSourceBytes != 0) {
        const qint32 percent = roundTo32(BatchEncodedBytes / BatchSourceBytes * 100);
        Completed->setValue(qBound(0, percent, 100));
        showTaskbarProgress(qBound(0, percent, 100));
        AllBar3->setText(4, QString::number(percent) + u'%');
    }
}

void TWendrow::endOfBatch()
{
    ResetRunControls();
    afterBatch();

    if (inBackground()) {
        // The batch clock holds the time of exactly the finished rows still queued.
        qint32 files = 0;
        qint32 notMoved = 0;
        qint32 untagged = 0;
        for (int i = 0; i < m_queue->count(); ++i) {
            const QueueRow *row = m_queue->row(i);
            if (!row->data.Done)
                continue;
            ++files;
            notMoved += isNotMoved(row->status);
            untagged += tagMarkOf(row->status) == TagTrouble::NotWritten;
        }
        QStringList lines{QString::number(files) + (files == 1 ? u" file in "_s : u" files in "_s) +
                          AllBar3->text(1)};
        if (notMoved > 0)
            lines << QString::number(notMoved) +
                         (notMoved == 1 ? u" file not moved into the target folder"_s
                                        : u" files not moved into the target folder"_s);
        if (untagged > 0)
            lines << QString::number(untagged) +
                         (untagged == 1 ? u" tag not written"_s : u" tags not written"_s);
        m_seams.notifier->notify(u"Batch done"_s, lines.join(u'\n'));
    }
}

void TWendrow::HaltFile(qint32 code, qint32 signal)
{
    TNowEncoding &now = NowEncoding;
    stopRun();
    showElapsed(true);
    now.CurrentFile->Busy = 0;
    // Which file, and the encoder's own reason, so one bad file can be found.
    QStringList lines{QFileInfo(now.CurrentFile->Path).fileName()};
    if (signal != 0)
        lines << endedBySignalText(signal);
    else if (code != -1)
        lines << u"Exit code "_s + QString::number(code);
    if (const QString why = m_seams.launcher->lastErrorLine(); !why.isEmpty())
        lines << why;
    // Before the message box, which waits until the user comes back to the window.
    if (inBackground())
        m_seams.notifier->notify(u"BladeEnc halts!"_s, lines.join(u'\n'));
    tell(u"BladeEnc halts!\r"_s + lines.join(u'\r'), u"Error!"_s, IPrompter::Icon::Error);
    requeueCurrentFile();
    now.OutputHandle.close();
    removeUnfinishedMp3(now.CurrentOutputPath, now.CurrentFile->Path);
}

void TWendrow::requeueCurrentFile()
{
    TNowEncoding &now = NowEncoding;
    now.CurrentFile->Busy = 0;
    m_queue->setStatus(now.CurrentItem, u"Queued"_s);
    m_queue->setPicture(now.CurrentItem, PictureWaiting);
    BatchStartTick += now.LastTick - now.FileStartTick;
    QueueChange();
}

bool TWendrow::inBackground() const
{
    return AppMinimized == 1 || AppActive == 0;
}

void TWendrow::showTaskbarProgress(qint32 percent)
{
    if (percent == m_taskbarPercent)
        return;
    m_taskbarPercent = percent;
    m_seams.taskbar->setProgress(percent / 100.0);
}

void TWendrow::hideTaskbarProgress()
{
    if (m_taskbarPercent < 0)
        return;
    m_taskbarPercent = -1;
    m_seams.taskbar->hideProgress();
}
