#include "wendrow/wendrow.h"

#include "encode/watchfile.h"
#include "seams/encoderlauncher.h"
#include "seams/prompter.h"
#include "seams/tickcounter.h"

#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

void TWendrow::PauseClick()
{
    if (Pause->isChecked()) {
        m_seams.launcher->suspend();
        PauseTick = m_seams.ticks->now();
        return;
    }
    m_seams.launcher->resume();
    const quint32 d = m_seams.ticks->now() - PauseTick;
    PauseTick = d;
    NowEncoding.FileStartTick += d;
    BatchStartTick += d;
    showElapsed(true);
}

void TWendrow::StopClick()
{
    // The encoder waits for the answer: finishing meanwhile, its file would be
    // thrown back into the queue by a Yes.
    const bool paused = Pause->isChecked();
    if (!paused)
        m_seams.launcher->suspend();
    if (!ask(u"Task is not completed.\rAre you sure to lose changes?"_s, u"Warning"_s,
             IPrompter::Icon::Question)) {
        if (!paused)
            m_seams.launcher->resume();
        Encode->setChecked(true);
        return;
    }
    AbortEncoder();
    ResetRunControls();
    showElapsed(true);
    requeueCurrentFile();
}

void TWendrow::AbortEncoder()
{
    // Only a file whose encoder was started and not seen to its end has a half
    // MP3: between files the path names the next one's, maybe an older good MP3.
    const TFileData *file = NowEncoding.CurrentFile;
    const bool unfinished = file && file->Busy && !file->Done;
    m_seams.launcher->terminate();
    NowEncoding.OutputHandle.close();
    Timer->stop();
    hideTaskbarProgress(); // a close during the batch ends the run here
    if (unfinished)
        removeUnfinishedMp3(NowEncoding.CurrentOutputPath, file->Path);
}
