#include "wendrow/wendrow.h"

#include "encode/encoderargs.h"
#include "encode/encoderpath.h"
#include "encode/mp3move.h"
#include "encode/mp3path.h"
#include "encode/watchfile.h"
#include "queue/queuemodel.h"
#include "seams/encoderlauncher.h"
#include "seams/prompter.h"
#include "seams/tickcounter.h"
#include "space/space.h"
#include "space/textformats.h"
#include "widgets/panelstrip.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

QString TWendrow::encoderProgram() const
{
    return resolveEncoderPath(BladePath->text(), QCoreApplication::applicationDirPath());
}

void TWendrow::EncodeClick()
{
    // Disabled while the batch runs, Encode hands the focus on to Bye, where the
    // next Space would quit; it comes back when the run ends.
    m_focusBeforeRun = focusWidget();
    switch (StartNextFile()) {
    case StartResult::Started:
        // The idle time since the last sample does not count.
        BatchStartTick = m_seams.ticks->now() - (BatchLastTick - BatchStartTick);
        break;
    case StartResult::NothingQueued:
        tell(u"Nothing to do!"_s, u"Warning"_s, IPrompter::Icon::Warning);
        stopRun();
        break;
    case StartResult::Stopped:
        break;
    }
}

TWendrow::StartResult TWendrow::StartNextFile()
{
    for (;;) {
        const QString program = encoderProgram();
        if (program.isEmpty()) {
            tell(u"BladeEnc not found. Check his path!"_s, u"Error"_s, IPrompter::Icon::Error);
            stopRun();
            return StartResult::Stopped;
        }

        QueueRow *row = nullptr;
        for (int i = 0; i < m_queue->count() && !row; ++i) {
            if (m_queue->row(i)->status == u"Queued")
                row = m_queue->row(i);
        }
        if (!row)
            return StartResult::NothingQueued;

        TNowEncoding &now = NowEncoding;
        now.CurrentItem = row;
        m_queue->setCut(row, false);
        m_queue->setStatus(row, u"Preparing..."_s);
        now.CurrentFile = &row->data;
        TFileData &file = *now.CurrentFile;

        if (!QFileInfo::exists(file.Path)) {
            tell(u"Input file not found.\r\rHandle for this situation\ris still not "
                 u"completed.\rRemove this file from queue."_s,
                 u"Error"_s, IPrompter::Icon::Error);
            stopRun();
            m_queue->setStatus(row, u"Queued"_s);
            return StartResult::Stopped;
        }

        now.CurrentOutputPath = mp3PathFor(file.Path);
        const QString targetPath = targetPathFor(OutputFolder->text(), now.CurrentOutputPath);
        const QString name = QFileInfo(file.Path).fileName();

        if (!OffOverWrite->isChecked() &&
            (QFileInfo::exists(now.CurrentOutputPath) ||
             (!targetPath.isEmpty() && QFileInfo::exists(targetPath))) &&
            !ask(u"File "_s + name + u" is already compressed.\rOverwrite?"_s, u"Warning!"_s)) {
            passOver(row, u"Completed above"_s);
            continue;
        }

        if (!OffSpace->isChecked()) {
            const auto short_ = [&file](double free) {
                return spaceIsShort(file.ExpectedBytes, free);
            };
            bool skip = false;
            bool asked = false;
            if (short_(DiskFreeText(*m_seams.volumes, QFileInfo(now.CurrentOutputPath).path())
                           .bytes)) {
                asked = true;
                skip = ask(u"Probably there are not enough free space for encoding file\r"_s +
                               name + u"\rSkip this file?"_s,
                           u"Warning!"_s);
            }
            if ((!asked || !skip) && !OutputFolder->text().isEmpty() &&
                short_(DiskFreeText(*m_seams.volumes, OutputFolder->text()).bytes))
                skip = ask(u"Probably there are not enough free space in target folder for "
                           u"file\r"_s +
                               name + u"\rSkip this file?"_s,
                           u"Warning!"_s);
            if (skip) {
                passOver(row, u"Skipped"_s);
                continue;
            }
        }

        // The watch: an empty MP3 the encoder writes into, read through this handle.
        now.OutputHandle.close();
        const WatchFile watch = openWatchFile(now.CurrentOutputPath, file.Path);
        if (watch.result == WatchFile::Result::IsTheSource ||
            watch.result == WatchFile::Result::NotARegularFile) {
            tell(watch.result == WatchFile::Result::IsTheSource
                     ? u"The MP3 of "_s + name + u" would be written over the file itself:\r"_s +
                           now.CurrentOutputPath + u"\rleads to it. The file is skipped."_s
                     : u"The MP3 of "_s + name + u" cannot be written:\r"_s +
                           now.CurrentOutputPath +
                           u"\ris not a regular file. The file is skipped."_s,
                 u"Error"_s, IPrompter::Icon::Error);
            passOver(row, u"Skipped"_s);
            continue;
        }
        if (watch.result == WatchFile::Result::Opened)
            (void)now.OutputHandle.open(watch.fd, QIODevice::ReadOnly,
                                        QFileDevice::AutoCloseHandle);
        else
            now.OutputHandle.setFileName(now.CurrentOutputPath);

        // The encoder would delete the source before the move, which may fail.
        now.windowDeletesSource = file.DeleteSource && !targetPath.isEmpty();
        now.sourceIdentity = fileIdentity(file.Path);
        if (!m_seams.launcher->start(program,
                                     encoderArguments(file, now.windowDeletesSource
                                                                ? SourceDeleter::Window
                                                                : SourceDeleter::Encoder))) {
            tell(u"Fatal error!"_s, u"Error"_s, IPrompter::Icon::Error);
            m_queue->setStatus(row, u"Queued"_s);
            now.OutputHandle.close();
            stopRun();
            return StartResult::Stopped;
        }

        file.Busy = 1;
        const QModelIndexList selected = Queue->selectionModel()->selectedRows();
        if (!selected.isEmpty() && selected.first().row() == file.Position)
            QueueChange();
        now.FileStartTick = m_seams.ticks->now();
        showStartedRow(file.Position);
        // Which file runs, also for files done before the first tick.
        AllBar1->setText(0, countText(qint64(file.Position) + 1));
        // Until its first sample the file has taken no time.
        now.LastTick = now.FileStartTick;
        Timer->start();
        Encode->setEnabled(false);
        Stop->setEnabled(true);
        Pause->setEnabled(true);
        return StartResult::Started;
    }
}

void TWendrow::passOver(QueueRow *row, const QString &status)
{
    m_queue->setStatus(row, status);
    stopRun();
    row->data.EncodedBytes = row->data.SourceSize; // counts as done in the batch
    m_queue->noteRowsEdited();
    RefreshTotals();
}

void TWendrow::stopRun()
{
    Timer->stop();
    ResetRunControls();
}

void TWendrow::ResetRunControls()
{
    m_runGroup->setExclusive(false);
    Encode->setChecked(false);
    Stop->setChecked(false);
    m_runGroup->setExclusive(true);
    Encode->setEnabled(true);
    Stop->setEnabled(false);
    Pause->setEnabled(false);
    Pause->setChecked(false);
    if (m_focusBeforeRun && m_focusBeforeRun->isEnabled())
        m_focusBeforeRun->setFocus();
    m_focusBeforeRun = nullptr;

    AllBar1->setText(0, u"000"_s);
    AllBar2->setText(0, u"00:00:00"_s);
    AllBar2->setText(2, u"0.00x"_s);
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
    Queue->scrollTo(m_queue->index(row, 0), QAbstractItemView::EnsureVisible);
}

void TWendrow::noteUserScroll()
{
    m_userScrolledAt = m_seams.ticks->now();
}
