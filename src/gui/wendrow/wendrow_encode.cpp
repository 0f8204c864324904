/*
 * Connects the window to the batch engine. The engine is created with the window as the party it
 * puts its questions to, and its signals are wired to the methods that update panels, buttons and
 * queue view. A run goes from EncodeClick through jobStarted and jobEnded to runEnded, which puts
 * the controls back. The remaining methods word the engine's questions and messages for the user,
 * or keep the list from scrolling under a user who is reading it.
 */
#include "wendrow/wendrow.h"

#include "encode/completiontexts.h"
#include "encode/progresssample.h"
#include "queue/queuemodel.h"
#include "seams/conflictquestion.h"
#include "seams/notifier.h"
#include "seams/prompter.h"
#include "seams/tickcounter.h"
#include "space/textformats.h"
#include "widgets/panelstrip.h"

#include <QButtonGroup>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

void TWendrow::buildBatch()
{
    // The queue must exist by now, as it is dereferenced here. The settings go in as a callback,
    // so each call reads the widgets as they stand then.
    m_batch = new BatchEngine(
        *m_queue, {m_seams.launchers, m_seams.ticks, m_seams.volumes, this, m_seams.processors},
        [this] { return batchSettings(); }, this);
    CompletionSteps steps;
    steps.writeTag = [this](const TFileData &record) { return WriteTag(record); };
    m_batch->setCompletionSteps(std::move(steps));
    Timer = m_batch->timer();
    connect(m_batch, &BatchEngine::jobStarted, this, &TWendrow::jobStarted);
    connect(m_batch, &BatchEngine::runSampled, this, &TWendrow::showSample);
    // m_elapsedText is null while the elapsed time is on show, so paused ticks make it blink: one
    // tick takes the text off the panel and keeps it, the next puts it back.
    connect(m_batch, &BatchEngine::pausedTick, this,
            [this] { showElapsed(!m_elapsedText.isNull()); });
    connect(m_batch, &BatchEngine::batchSampled, this, &TWendrow::showBatchSample);
    connect(m_batch, &BatchEngine::jobEnded, this, &TWendrow::jobEnded);
    connect(m_batch, &BatchEngine::runEnded, this, &TWendrow::runEnded);
    m_queue->setTargetOf([this](const TFileData &d) {
        // A finished row keeps the path its MP3 really has; the others follow the current
        // settings, so a changed output folder moves only their targets.
        if (d.Done && !d.mp3Path.isEmpty())
            return d.mp3Path;
        const BatchSettings s = batchSettings();
        return rowFinalPath(d, s.outputFolder, s.keepFolders);
    });
}

BatchSettings TWendrow::batchSettings() const
{
    // The values are positional and must stay in the order BatchSettings expects. The two Off
    // buttons are inverted: a checked OffOverWrite passes false.
    BatchSettings settings{BladePath->text(),
                           OutputFolder->text(),
                           !OffOverWrite->isChecked(),
                           !OffSpace->isChecked(),
                           EstimateMode,
                           m_filesAtOnce,
                           KeepFolders->isChecked(),
                           SkipEncoded->isChecked()};
    settings.onFailure = failurePolicy();
    return settings;
}

void TWendrow::EncodeClick()
{
    // Disabled while the batch runs, Encode hands the focus on to Bye, where the
    // next Space would quit; it comes back when the run ends.
    m_focusBeforeRun = focusWidget();
    OpenFolder->hide(); // the last batch's folder; this batch brings its own
    m_batch->encode();
}

void TWendrow::jobStarted(QueueRow *row)
{
    // What is shown for the selection is refreshed only if the started row is the first one
    // selected.
    const QModelIndexList selected = Queue->selectionModel()->selectedRows();
    if (!selected.isEmpty() && selected.first().row() == row->data.Position)
        QueueChange();
    showStartedRow(row->data.Position);
    // Which file runs, also for files done before the first tick: the first of them.
    AllBar1->setText(0, countText(qint64(m_batch->runningRow()->data.Position) + 1));
    // From here until ResetRunControls, Encode is off and Stop and Pause are on; with several
    // files at once, repeating this for each start changes nothing.
    Encode->setEnabled(false);
    Stop->setEnabled(true);
    Pause->setEnabled(true);
}

void TWendrow::jobEnded(QueueRow *, JobEnd how)
{
    // Halted and Stopped leave the buttons alone here, since runEnded resets them.
    switch (how) {
    case JobEnd::Completed:
        // This starts the one-second save timer unless it is already running, so files finishing
        // close together share one write.
        jobListChanged(); // a completed row leaves the list
        break;
    case JobEnd::Kept:
    case JobEnd::Skipped:
        // Others running keep Stop and Pause.
        if (m_batch->activeJobs() == 0)
            ResetRunControls();
        RefreshTotals();
        break;
    case JobEnd::Halted:
    case JobEnd::Stopped:
        QueueChange();
        break;
    }
}

void TWendrow::runEnded(RunEnd how)
{
    // The time comes back before endOfBatch, which reads it from the panel for its notification; a
    // run that ended while paused may have left it blanked. The summary is shown however the run
    // ended, but endOfBatch follows only a run that was Done.
    ResetRunControls();
    showElapsed(true);
    showBatchSummary();
    if (how == RunEnd::Done)
        endOfBatch();
}

bool TWendrow::overwrite(const QString &name)
{
    //: %1 is the source file's name; \r is a line break
    return ask(tr("File %1 is already compressed.\rOverwrite?").arg(name), tr("Warning!"));
}

IBatchQuestions::Overwrite TWendrow::overwriteOrAll(const QString &name)
{
    // The guard lives until the method returns, so it spans the whole time the question is up.
    const BatchEngine::QuestionOpen open(m_batch);
    switch (m_seams.prompter->ask(tr("File %1 is already compressed.\rOverwrite?").arg(name),
                                  tr("Warning!"), IPrompter::Icon::Warning,
                                  IPrompter::Buttons::YesNoAll)) {
    case IPrompter::Answer::Yes:
        return Overwrite::Yes;
    case IPrompter::Answer::YesToAll:
        return Overwrite::YesToAll;
    case IPrompter::Answer::NoToAll:
        return Overwrite::NoToAll;
    // Ok and No both end as Overwrite::No, so nothing is overwritten without a Yes or YesToAll.
    case IPrompter::Answer::Ok:
    case IPrompter::Answer::No:
        break;
    }
    return Overwrite::No;
}

std::optional<IBatchQuestions::ConflictAnswer> TWendrow::conflicts(const Conflicts &conflicts)
{
    const BatchEngine::QuestionOpen open(m_batch);
    // The second argument tells the question whether an output folder is set.
    return m_seams.conflicts->ask(conflicts, !OutputFolder->text().isEmpty());
}

bool TWendrow::skipShortSpace(Volume volume, const QString &name)
{
    // The question asks about skipping, so agreeing leaves the file out, whereas agreeing in
    // overwrite lets it be encoded.
    return ask(volume == Volume::Source
                   ? tr("Probably there are not enough free space for encoding file\r%1\r"
                        "Skip this file?")
                         .arg(name)
                   : tr("Probably there are not enough free space in target folder for file\r%1\r"
                        "Skip this file?")
                         .arg(name),
               tr("Warning!"));
}

void TWendrow::notice(Notice notice)
{
    switch (notice) {
    case Notice::NothingToDo:
        tell(tr("Nothing to do!"), tr("Warning"), IPrompter::Icon::Warning);
        break;
    case Notice::EncoderMissing:
        tell(tr("BladeEnc not found. Check his path!"), tr("Error"), IPrompter::Icon::Error);
        break;
    case Notice::SourceMissing:
        tell(tr("Input file not found.\r\rHandle for this situation\ris still not "
                "completed.\rRemove this file from queue."),
             tr("Error"), IPrompter::Icon::Error);
        break;
    case Notice::StartFailed:
        tell(tr("Fatal error!"), tr("Error"), IPrompter::Icon::Error);
        break;
    }
}

void TWendrow::unsafeMp3(UnsafeMp3 why, const QString &name, const QString &mp3Path)
{
    // Both values go into one arg call, which fills the places in a single pass; with chained
    // calls, a %2 inside a file name would be taken for a place.
    tell(why == UnsafeMp3::IsTheSource
             //: %1 is the source's name, %2 the MP3's path
             ? tr("The MP3 of %1 would be written over the file itself:\r%2\r"
                  "leads to it. The file is skipped.")
                   .arg(name, mp3Path)
             : tr("The MP3 of %1 cannot be written:\r%2\ris not a regular file. The file is "
                  "skipped.")
                   .arg(name, mp3Path),
         tr("Error"), IPrompter::Icon::Error);
}

void TWendrow::halted(const QStringList &lines)
{
    // Before the message box, which waits until the user comes back to the window.
    if (inBackground())
        m_seams.notifier->notify(tr("BladeEnc halts!"), lines.join(u'\n'));
    // The box text breaks its lines with \r, the notification above with \n.
    tell(haltedNote(lines).replace(u'\n', u'\r'), tr("Error!"), IPrompter::Icon::Error);
}

void TWendrow::failedGoingOn(const QStringList &lines)
{
    // No message box holds the batch: the row shows the failure.
    if (inBackground())
        m_seams.notifier->notify(tr("BladeEnc halts!"), lines.join(u'\n'));
}

void TWendrow::ResetRunControls()
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while both are cleared.
    m_runGroup->setExclusive(false);
    Encode->setChecked(false);
    Stop->setChecked(false);
    m_runGroup->setExclusive(true);
    Encode->setEnabled(true);
    Stop->setEnabled(false);
    Pause->setEnabled(false);
    Pause->setChecked(false);
    // This comes after Encode is enabled again: if Encode had the focus before the run, a disabled
    // button would fail the test and not get it back.
    if (m_focusBeforeRun && m_focusBeforeRun->isEnabled())
        m_focusBeforeRun->setFocus();
    m_focusBeforeRun = nullptr;

    // The elapsed time in AllBar3 is not reset, because runEnded and endOfBatch still show it.
    AllBar1->setText(0, u"000"_s);
    AllBar2->setText(0, u"00:00:00"_s);
    AllBar2->setText(2, speedFigure(0));
    AllBar3->setText(4, u"0%"_s);
    Completed->setValue(0);
    hideTaskbarProgress();
    setApplicationTitle(BaseTitle);
}

void TWendrow::showStartedRow(int row)
{
    // The user who has just scrolled the list is reading something else.
    if (m_userScrolledAt &&
        tickDifference(m_seams.ticks->now(), *m_userScrolledAt) < userScrollRespite)
        return;
    // EnsureVisible scrolls only if the row is out of view.
    Queue->scrollTo(m_queue->index(row, 0), QAbstractItemView::EnsureVisible);
}

void TWendrow::noteUserScroll()
{
    // showStartedRow and showHandedRow measure their respite from this moment, so each further
    // scroll extends it.
    m_userScrolledAt = m_seams.ticks->now();
}
