#include "wendrow/wendrow.h"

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
    if (!ask(u"Task is not completed.\rAre you sure to lose changes?"_s, u"Warning"_s,
             IPrompter::Icon::Question)) {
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
    m_seams.launcher->terminate();
    NowEncoding.OutputHandle.close();
    Timer->stop();
}
