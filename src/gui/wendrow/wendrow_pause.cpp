/*
 * Passes the Pause and Stop buttons on to the batch engine.
 */
#include "wendrow/wendrow.h"

#include "seams/prompter.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

void TWendrow::PauseClick()
{
    if (Pause->isChecked()) {
        m_batch->pause();
        return;
    }
    m_batch->resume();
    showElapsed(true);
}

void TWendrow::StopClick()
{
    if (!m_batch->running())
        return;
    // If stop returns false, the batch goes on, so Encode is checked again in Stop's place.
    if (!m_batch->stop([this] {
            return ask(tr("Task is not completed.\rAre you sure to lose changes?"), tr("Warning"),
                       IPrompter::Icon::Question);
        }))
        Encode->setChecked(true);
}
