#include "wendrow/wendrow.h"

#include "seams/notifier.h"
#include "seams/poweroff.h"
#include "seams/tickcounter.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qint32 countdownSeconds = 60;

QString countdownText(qint32 seconds)
{
    return TWendrow::tr("The computer powers off in %n second(s).", nullptr, seconds);
}

} // namespace

void TWendrow::buildShutdown()
{
    // The run display says it while the option is on: a stored option must not
    // power the machine off unnoticed at the end of some later batch.
    m_shutdownBadge = new QLabel(tr("Powers off after the batch"), SpeedBar1);
    m_shutdownBadge->setObjectName(u"ShutdownBadge"_s);
    m_shutdownBadge->setAccessibleName(m_shutdownBadge->text());
    m_shutdownBadge->setToolTip(tr("\"Shutdown after done\" is on"));
    m_shutdownBadge->setVisible(false);
    // Never wider than the window has room for; the tooltip and the screen
    // reader still have the whole text.
    m_shutdownBadge->setMinimumWidth(1);
    static_cast<QHBoxLayout *>(SpeedBar1->layout())->addWidget(m_shutdownBadge);
    connect(ShutDown, &QToolButton::toggled, this, [this](bool on) {
        m_shutdownBadge->setVisible(on);
        if (!on)
            cancelShutdown();
    });

    m_shutdownTimer = new QTimer(this);
    m_shutdownTimer->setObjectName(u"ShutdownTimer"_s);
    m_shutdownTimer->setInterval(1000);
    connect(m_shutdownTimer, &QTimer::timeout, this, &TWendrow::ShutdownTimerTimer);

    m_shutdownNotice = new QDialog(this);
    m_shutdownNotice->setObjectName(u"ShutdownNotice"_s);
    m_shutdownNotice->setWindowTitle(tr("Shutdown"));
    m_shutdownNotice->setModal(false);
    auto *layout = new QVBoxLayout(m_shutdownNotice);
    m_shutdownText = new QLabel(countdownText(countdownSeconds), m_shutdownNotice);
    m_shutdownText->setObjectName(u"ShutdownText"_s);
    layout->addWidget(m_shutdownText);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, m_shutdownNotice);
    m_shutdownCancel = buttons->button(QDialogButtonBox::Cancel);
    m_shutdownCancel->setObjectName(u"ShutdownCancel"_s);
    m_shutdownCancel->setText(tr("Cancel"));
    layout->addWidget(buttons);
    // Cancel, Escape and the close box all keep the machine on.
    connect(buttons, &QDialogButtonBox::rejected, m_shutdownNotice, &QDialog::reject);
    connect(m_shutdownNotice, &QDialog::rejected, this, &TWendrow::cancelShutdown);
    // A new batch means someone is here; it ends with its own countdown.
    connect(Encode, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            cancelShutdown();
    });
}

void TWendrow::afterBatch()
{
    if (ShutDown->isChecked()) {
        SaveSettings();
        m_shutdownStart = m_seams.ticks->now();
        m_shutdownText->setText(countdownText(countdownSeconds));
        m_shutdownTimer->start();
        m_shutdownNotice->show();
        m_shutdownNotice->raise();
        m_shutdownNotice->activateWindow();
        m_shutdownCancel->setFocus();
        if (inBackground()) {
            QApplication::alert(this);
            // After the batch's own notification, which the end of the batch sends next.
            QTimer::singleShot(0, this, [this] {
                if (shutdownPending())
                    m_seams.notifier->notify(tr("Powering off"),
                                             countdownText(countdownSeconds) + u'\n' +
                                                 tr("Switch to Wendrow to cancel."));
            });
        }
        return;
    }
    if (CloseProg->isChecked())
        close();
}

void TWendrow::ShutdownTimerTimer()
{
    if (!shutdownPending())
        return;
    // By the clock, not by counting ticks: a busy or suspended loop skips some.
    const qint32 left =
        countdownSeconds - tickDifference(m_seams.ticks->now(), m_shutdownStart) / 1000;
    if (left > 0) {
        m_shutdownText->setText(countdownText(left));
        return;
    }
    m_shutdownTimer->stop();
    m_shutdownNotice->hide();
    QString why;
    if (!m_seams.powerOff->powerOff(&why))
        tell(tr("The computer could not be shut down.\r%1").arg(why), tr("Error"),
             IPrompter::Icon::Error);
    if (CloseProg->isChecked())
        close();
}

void TWendrow::cancelShutdown()
{
    if (!shutdownPending())
        return;
    m_shutdownTimer->stop();
    m_shutdownNotice->hide();
    Messages->setText(tr("Power off cancelled"));
}

bool TWendrow::shutdownPending() const
{
    return m_shutdownTimer->isActive();
}
