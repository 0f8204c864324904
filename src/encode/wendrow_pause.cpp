/*
 * Handles pausing, resuming and stopping a running encoder. Elapsed time is counted from start
 * ticks, so resuming moves both start ticks forward by the length of the pause. Stopping asks
 * first, then ends the encoder before the file goes back to the queue as waiting.
 */
#include "app/wendrow.h"

#include "platform/encoderlauncher.h"
#include "platform/prompter.h"
#include "platform/tickcounter.h"
#include "queue/queuemodel.h"

#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>

void TWendrow::PauseClick()
{
    if (Pause->isChecked()) {
        m_seams.launcher->suspend();
        PauseTick = m_seams.ticks->now();
        return;
    }
    m_seams.launcher->resume();
    // Paused at 5000 and resumed at 8000, d is 3000: a file started at 1000 now counts from 4000,
    // so its elapsed time is still 4000.
    const quint32 d = m_seams.ticks->now() - PauseTick;
    PauseTick = d;
    NowEncoding.FileStartTick += d;
    BatchStartTick += d;
    showElapsed(true);
}

void TWendrow::StopClick()
{
    bool yes = false;
    {
        const QScopedValueRollback asking(m_asking, true);
        yes = m_seams.prompter->ask(u"Task is not completed.\rAre you sure to lose changes?"_qs,
                                    u"Warning"_qs, IPrompter::Icon::Question,
                                    IPrompter::Buttons::YesNo) == IPrompter::Answer::Yes;
    }
    if (!yes) {
        Encode->setChecked(true);
        return;
    }
    AbortEncoder();
    ResetRunControls();
    showElapsed(true);
    TNowEncoding &now = NowEncoding;
    now.CurrentFile->Busy = 0;
    m_queue->setStatus(now.CurrentItem, u"Queued"_qs);
    m_queue->setPicture(now.CurrentItem, PictureWaiting);
    // Takes the time spent on the abandoned file out of the batch's elapsed time.
    BatchStartTick += now.LastTick - now.FileStartTick;
    QueueChange();
}

void TWendrow::AbortEncoder()
{
    m_seams.launcher->terminate();
    NowEncoding.OutputHandle.close();
    Timer->stop();
}
