/*
 * Powers the computer off through two blocking calls to logind on the bus. CanPowerOff goes first,
 * so a plain refusal gets its own message; PowerOff follows only on "yes" or "challenge". Each
 * failing step returns false with a translated reason.
 */
#include "linux/logindpoweroff.h"

#include <QCoreApplication>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView service{"org.freedesktop.login1"};
constexpr QLatin1StringView path{"/org/freedesktop/login1"};
constexpr QLatin1StringView manager{"org.freedesktop.login1.Manager"};

// An authentication dialog may stand open while PowerOff waits for polkit.
constexpr int powerOffWaitMs = 120'000;

QString failure(const QDBusMessage &reply)
{
    // An error reply may carry a name without a message; the name then stands in, so the reason
    // shown is not blank.
    return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
}

} // namespace

LogindPowerOff::LogindPowerOff(const QDBusConnection &bus) : m_bus(bus) {}

bool LogindPowerOff::powerOff(QString *error)
{
    // Fills in the reason and yields false, so each early exit is one statement; a null error just
    // drops the text.
    const auto refuse = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!m_bus.isConnected())
        return refuse(QCoreApplication::translate(
            "PowerOff", "The system message bus cannot be reached, so the "
                        "computer cannot be powered off."));

    // Keeps the default D-Bus timeout, since this question opens no dialog.
    const QDBusMessage ask =
        m_bus.call(QDBusMessage::createMethodCall(service, path, manager, u"CanPowerOff"_s));
    if (ask.type() != QDBusMessage::ReplyMessage)
        //: %1 is the error the message bus gives
        return refuse(QCoreApplication::translate(
                          "PowerOff", "The login manager could not be asked to power off: %1")
                          .arg(failure(ask)));
    // A reply without arguments gives an empty string, which ends below as an unexpected answer.
    const QString answer =
        ask.arguments().isEmpty() ? QString() : ask.arguments().constFirst().toString();
    if (answer == "no"_L1)
        return refuse(QCoreApplication::translate(
            "PowerOff", "This user is not allowed to power off the computer."));
    if (answer == "na"_L1)
        return refuse(QCoreApplication::translate("PowerOff",
                                                  "Powering off is not available on this system."));
    // "challenge": allowed once polkit has asked the user.
    if (answer != "yes"_L1 && answer != "challenge"_L1)
        return refuse(QCoreApplication::translate(
                          "PowerOff", "The login manager gave an unexpected answer: \"%1\".")
                          .arg(answer));

    QDBusMessage request = QDBusMessage::createMethodCall(service, path, manager, u"PowerOff"_s);
    // With false, polkit would not ask the user, and the "challenge" case would be refused.
    request << true; // interactive
    const QDBusMessage done = m_bus.call(request, QDBus::Block, powerOffWaitMs);
    if (done.type() != QDBusMessage::ReplyMessage)
        return refuse(
            QCoreApplication::translate("PowerOff", "The login manager refused to power off: %1")
                .arg(failure(done)));
    // A reply means logind took the request; the shutdown itself may still be under way.
    return true;
}
