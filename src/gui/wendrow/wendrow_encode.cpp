#include "wendrow/wendrow.h"

#include "widgets/panelstrip.h"
#include "encode/encoderpath.h"
#include "encode/progresssample.h"
#include "seams/encoderlauncher.h"
#include "seams/prompter.h"
#include "seams/tickcounter.h"
#include "queue/queuemodel.h"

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

bool TWendrow::ask(const QString &text, const QString &title, IPrompter::Icon icon)
{
    const QScopedValueRollback asking(m_asking, true);
    return m_seams.prompter->ask(text, title, icon, IPrompter::Buttons::YesNo) ==
           IPrompter::Answer::Yes;
}

void TWendrow::tell(const QString &text, const QString &title, IPrompter::Icon icon)
{
    const QScopedValueRollback asking(m_asking, true);
    m_seams.prompter->ask(text, title, icon, IPrompter::Buttons::Ok);
}

QString TWendrow::encoderProgram() const
{
    return resolveEncoderPath(BladePath->text(), QCoreApplication::applicationDirPath());
}

void TWendrow::EncodeClick()
{
    const int result = StartNextFile();
    if (result == 0) {
        // The idle time since the last sample does not count.
        BatchStartTick = m_seams.ticks->now() - (BatchLastTick - BatchStartTick);
    } else if (result == 1) {
        tell(u"Nothing to do!"_qs, u"Warning"_qs, IPrompter::Icon::Warning);
        Timer->stop();
        ResetRunControls();
    }
}

int TWendrow::StartNextFile()
{
    for (;;) {
        const QString program = encoderProgram();
        if (program.isEmpty()) {
            tell(u"BladeEnc not found. Check his path!"_qs, u"Error"_qs, IPrompter::Icon::Error);
            Timer->stop();
            ResetRunControls();
            return -1;
        }

        QueueRow *row = nullptr;
        for (int i = 0; i < m_queue->count() && !row; ++i) {
            if (m_queue->row(i)->status == u"Queued")
                row = m_queue->row(i);
        }
        if (!row)
            return 1;

        TNowEncoding &now = NowEncoding;
        now.CurrentItem = row;
        m_queue->setCut(row, false);
        m_queue->setStatus(row, u"Preparing..."_qs);
        now.CurrentFile = &row->data;
        TFileData &file = *now.CurrentFile;

        if (!QFileInfo::exists(file.Path)) {
            tell(u"Input file not found.\r\rHandle for this situation\ris still not "
                 u"completed.\rRemove this file from queue."_qs,
                 u"Error"_qs, IPrompter::Icon::Error);
            Timer->stop();
            ResetRunControls();
            m_queue->setStatus(row, u"Queued"_qs);
            return -1;
        }

        now.CurrentOutputPath = mp3PathFor(file.Path);
        const QString targetPath = targetPathFor(OutputFolder->text(), now.CurrentOutputPath);
        const QString name = QFileInfo(file.Path).fileName();

        if (!OffOverWrite->isChecked() &&
            (QFileInfo::exists(now.CurrentOutputPath) ||
             (!targetPath.isEmpty() && QFileInfo::exists(targetPath))) &&
            !ask(u"File "_qs + name + u" is already compressed.\rOverwrite?"_qs, u"Warning!"_qs)) {
            m_queue->setStatus(row, u"Completed above"_qs);
            Timer->stop();
            ResetRunControls();
            file.EncodedBytes = file.SourceSize; // counts as done in the batch
            m_queue->noteRowsEdited();
            RefreshTotals();
            continue;
        }

        if (!OffSpace->isChecked()) {
            // An unknown free space (0) never asks.
            const auto short_ = [&file](double free) {
                return free > 0 && static_cast<long double>(file.ExpectedBytes) * 1.2L >=
                                       static_cast<long double>(free);
            };
            bool skip = false;
            bool asked = false;
            if (short_(DiskFreeText(QFileInfo(now.CurrentOutputPath).path()).bytes)) {
                asked = true;
                skip = ask(u"Probably there are not enough free space for encoding file\r"_qs +
                               name + u"\rSkip this file?"_qs,
                           u"Warning!"_qs);
            }
            if ((!asked || !skip) && !OutputFolder->text().isEmpty() &&
                short_(DiskFreeText(OutputFolder->text()).bytes))
                skip = ask(u"Probably there are not enough free space in target folder for "
                           u"file\r"_qs +
                               name + u"\rSkip this file?"_qs,
                           u"Warning!"_qs);
            if (skip) {
                m_queue->setStatus(row, u"Skipped"_qs);
                Timer->stop();
                ResetRunControls();
                file.EncodedBytes = file.SourceSize;
                m_queue->noteRowsEdited();
                RefreshTotals();
                continue;
            }
        }

        // The watch: an empty MP3 the encoder writes into, read through this handle.
        now.OutputHandle.close();
        {
            QFile create(now.CurrentOutputPath);
            (void)create.open(QIODevice::WriteOnly | QIODevice::Truncate);
        }
        now.OutputHandle.setFileName(now.CurrentOutputPath);
        (void)now.OutputHandle.open(QIODevice::ReadOnly);

        if (!m_seams.launcher->start(program, encoderArguments(file))) {
            tell(u"Fatal error!"_qs, u"Error"_qs, IPrompter::Icon::Error);
            m_queue->setStatus(row, u"Queued"_qs);
            now.OutputHandle.close();
            Timer->stop();
            ResetRunControls();
            return -1;
        }

        file.Busy = 1;
        const QModelIndexList selected = Queue->selectionModel()->selectedRows();
        if (!selected.isEmpty() && selected.first().row() == file.Position)
            QueueChange();
        now.FileStartTick = m_seams.ticks->now();
        Timer->start();
        Encode->setEnabled(false);
        Stop->setEnabled(true);
        Pause->setEnabled(true);
        return 0;
    }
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

    AllBar1->setText(0, u"000"_qs);
    AllBar2->setText(0, u"00:00:00"_qs);
    AllBar2->setText(2, u"0.00x"_qs);
    AllBar3->setText(4, u"0%"_qs);
    Completed->setValue(0);
    setApplicationTitle(BaseTitle);
}
