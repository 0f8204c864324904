#include "wendrow/wendrow.h"

#include "tags/attributes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr qint32 armedTicks = 30; // three seconds of 100 ms

} // namespace

bool TWendrow::resetButtonEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Qt grabs the mouse for the pressed widget, so the release comes here even
        // when the pointer has left the button.
        ResetButtonMouseDown();
        return false;
    case QEvent::MouseButtonRelease:
        ResetButtonMouseUp();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Holding Space counts as holding the mouse; the keyboard's repeats do not.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Space || key->isAutoRepeat())
            return false;
        if (event->type() == QEvent::KeyPress)
            ResetButtonMouseDown();
        else
            ResetButtonMouseUp();
        return false;
    }
    case QEvent::FocusOut:
        // A Space held while the focus went elsewhere never comes up here.
        if (SettingsTimer->isActive())
            cancelReset();
        return false;
    default:
        return false;
    }
}

void TWendrow::ResetButtonMouseDown()
{
    SettingsTimer->start();
}

void TWendrow::SettingsTimerTimer()
{
    if (ResetHoldTicks >= armedTicks) {
        //: Said while the button is held long enough: let go of it now
        ResetButton->setText(tr("Release"));
        return;
    }
    ++ResetHoldTicks;
    const qint32 r = armedTicks - ResetHoldTicks;
    //: A countdown in tenths: %1 seconds and %2 tenths
    ResetButton->setText(tr("Wait %1.%2 seconds").arg(r / 10).arg(r % 10));
}

void TWendrow::ResetButtonMouseUp()
{
    const bool armed = ResetHoldTicks >= armedTicks;
    cancelReset();
    if (armed)
        ResetButtonClick();
    else
        // A click looks like nothing happened; the bar says why.
        Messages->setText(tr("Hold “Restore defaults” down for three seconds to "
                             "forget every setting"));
}

void TWendrow::cancelReset()
{
    SettingsTimer->stop();
    ResetButton->setText(tr("Restore defaults"));
    ResetHoldTicks = 0;
}

void TWendrow::ResetButtonClick()
{
    EraseSettings();
    LoadSettings();
    Selector->setText(attributeCaption(EstimateModeNames[EstimateMode ? 1 : 0]));
    jobListChanged(); // the list goes with its toggle
}
