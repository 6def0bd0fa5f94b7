// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a Linux computer awake takes three holds, each given where its service answers:
//
// - An inhibitor lock of logind, the system's login manager, on the system bus: "sleep:idle" in
//   "block" mode, held while the program holds its file descriptor. logind then refuses to suspend
//   for its own idle action and for other users, but not for a request of the user who holds the
//   lock, which is how a desktop's power manager asks.
// - On the session bus, the freedesktop power-management inhibition that KDE Plasma's PowerDevil
//   and the Xfce power manager honour before they suspend an idle session.
// - On the session bus, GNOME's session-manager inhibition with its "suspend" flag, which GNOME's
//   power plugin honours; its "idle" flag is left out, so the screen may still go dark.
//
// Each hold is given back when the clock goes off; when the program ends, the bus daemons give them
// back with its connections. Without a bus or a service (a minimal desktop, a container) that hold
// is skipped without a word.
#include "system/SleepInhibitor.h"

#include "BuildInfo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

#include <optional>
#include <utility>

namespace urokolad {
namespace {

constexpr int ReplyTimeoutMilliseconds = 2000; // The window waits for each reply.
const QString Who = QStringLiteral("Уроколад");
const QString Why = QStringLiteral("Годинник уроків увімкнено");
constexpr uint GnomeSuspendFlag = 4;

template <typename Value> std::optional<Value> Ask(QDBusConnection bus, const QDBusMessage& call) {
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    const QDBusReply<Value> reply = bus.call(call, QDBus::Block, ReplyTimeoutMilliseconds);
    return reply.isValid() ? std::optional(reply.value()) : std::nullopt;
}

// An inhibition of a session service, known by the cookie that its Inhibit call gave.
class SessionInhibition {
public:
    SessionInhibition(QString service, QString path, QString interface, QString uninhibit)
        : service_(std::move(service)), path_(std::move(path)), interface_(std::move(interface)),
          uninhibit_(std::move(uninhibit)) {}

    void Take(const QVariantList& arguments) {
        if (cookie_) {
            return;
        }
        QDBusMessage inhibit =
            QDBusMessage::createMethodCall(service_, path_, interface_, QStringLiteral("Inhibit"));
        inhibit.setArguments(arguments);
        cookie_ = Ask<uint>(QDBusConnection::sessionBus(), inhibit);
    }

    // Nothing waits for the reply.
    void GiveBack() {
        if (!cookie_) {
            return;
        }
        QDBusMessage uninhibit = QDBusMessage::createMethodCall(service_, path_, interface_, uninhibit_);
        uninhibit << *cookie_;
        QDBusConnection::sessionBus().send(uninhibit);
        cookie_.reset();
    }

private:
    QString service_;
    QString path_;
    QString interface_;
    QString uninhibit_;
    std::optional<uint> cookie_;
};

class LinuxSleepInhibitor : public SleepInhibitor {
public:
    ~LinuxSleepInhibitor() override { AllowSleep(); }

    void KeepAwake() override {
        if (!logindLock_.isValid()) {
            QDBusMessage inhibit = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
            inhibit << QStringLiteral("sleep:idle") << Who << Why << QStringLiteral("block");
            logindLock_ = Ask<QDBusUnixFileDescriptor>(QDBusConnection::systemBus(), inhibit)
                              .value_or(QDBusUnixFileDescriptor());
        }
        powerManagement_.Take({Who, Why});
        gnomeSession_.Take({QString::fromUtf8(BuildInfo::AppId), 0u, Why, GnomeSuspendFlag});
    }

    // The descriptor is the program's own copy; dropping it closes it.
    void AllowSleep() override {
        logindLock_ = QDBusUnixFileDescriptor();
        powerManagement_.GiveBack();
        gnomeSession_.GiveBack();
    }

private:
    QDBusUnixFileDescriptor logindLock_;
    SessionInhibition powerManagement_{QStringLiteral("org.freedesktop.PowerManagement"),
                                       QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                                       QStringLiteral("org.freedesktop.PowerManagement.Inhibit"),
                                       QStringLiteral("UnInhibit")};
    SessionInhibition gnomeSession_{QStringLiteral("org.gnome.SessionManager"),
                                    QStringLiteral("/org/gnome/SessionManager"),
                                    QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Uninhibit")};
};

} // namespace

std::unique_ptr<SleepInhibitor> SystemSleepInhibitor() { return std::make_unique<LinuxSleepInhibitor>(); }

} // namespace urokolad
