// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a Linux computer awake, against python3-dbusmock's logind on a private system bus, and
// its mocks of the freedesktop power management and of GNOME's session manager on a private
// session bus, all started by the test itself: each hold is taken once however often it is asked
// for, and given back when the clock goes off and when the program ends; with no bus the clock
// runs and nothing is said.
#include "system/SleepInhibitor.h"

#include "BuildInfo.h"
#include "fixtures/SkipPoint.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace urokolad {
namespace {

const QString Logind = QStringLiteral("org.freedesktop.login1");
// Debian's own Python, for which python3-dbusmock is installed, whatever python3 comes first on the
// path.
const QString DebianPython = QStringLiteral("/usr/bin/python3");

// The inhibitors that logind holds, each as "what|who|why|mode".
QStringList Inhibitors() {
    const QDBusMessage reply = QDBusConnection::systemBus().call(QDBusMessage::createMethodCall(
        Logind, QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("ListInhibitors")));
    QStringList inhibitors;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return {QStringLiteral("(no reply: %1)").arg(reply.errorMessage())};
    }
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint user = 0, process = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> user >> process;
        list.endStructure();
        inhibitors << QStringList{what, who, why, mode}.join(QLatin1Char('|'));
    }
    list.endArray();
    return inhibitors;
}

const QString ClockOnInhibitor = QStringLiteral("sleep:idle|Уроколад|Годинник уроків увімкнено|block");

// A session service mocked by python3-dbusmock, whose Inhibit gives the cookie.
struct MockedSessionService {
    QString Service;
    QString Path;
    QString Interface;
    QString InhibitSignature;
    QString Uninhibit;
    uint Cookie;
};

const MockedSessionService PowerManagement{QStringLiteral("org.freedesktop.PowerManagement"),
                                           QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                                           QStringLiteral("org.freedesktop.PowerManagement.Inhibit"),
                                           QStringLiteral("ss"),
                                           QStringLiteral("UnInhibit"),
                                           41};
const MockedSessionService GnomeSession{QStringLiteral("org.gnome.SessionManager"),
                                        QStringLiteral("/org/gnome/SessionManager"),
                                        QStringLiteral("org.gnome.SessionManager"),
                                        QStringLiteral("susu"),
                                        QStringLiteral("Uninhibit"),
                                        42};

QDBusMessage MockCall(const MockedSessionService& mocked, const QString& method) {
    return QDBusMessage::createMethodCall(mocked.Service, mocked.Path,
                                          QStringLiteral("org.freedesktop.DBus.Mock"), method);
}

// The calls that the mock received, each as "Method(argument,argument)".
QStringList CallsOf(const MockedSessionService& mocked) {
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(MockCall(mocked, QStringLiteral("GetCalls")));
    QStringList calls;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return {QStringLiteral("(no reply: %1)").arg(reply.errorMessage())};
    }
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        quint64 time = 0;
        QString method;
        QVariantList arguments;
        list.beginStructure();
        list >> time >> method >> arguments;
        list.endStructure();
        QStringList texts;
        for (const QVariant& argument : arguments) {
            texts << (argument.canConvert<QDBusVariant>() ? argument.value<QDBusVariant>().variant()
                                                          : argument)
                         .toString();
        }
        calls << QStringLiteral("%1(%2)").arg(method, texts.join(QLatin1Char(',')));
    }
    list.endArray();
    return calls;
}

void ClearCalls(const MockedSessionService& mocked) {
    QDBusConnection::sessionBus().call(MockCall(mocked, QStringLiteral("ClearCalls")));
}

const QString PowerManagementInhibit = QStringLiteral("Inhibit(Уроколад,Годинник уроків увімкнено)");
const QString GnomeSessionInhibit =
    QStringLiteral("Inhibit(%1,0,Годинник уроків увімкнено,4)").arg(QString::fromUtf8(BuildInfo::AppId));

} // namespace

class SleepInhibitorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void isHeldWhileKeptAwake();
    void isGivenBackWhenTheProgramEnds();
    void withoutABusNothingIsHeldAndNothingSaid();

private:
    QByteArray startBus(QProcess& bus);
    void startMock(QProcess& mock, const MockedSessionService& mocked);

    QTemporaryDir busSockets_; // Killed, a bus leaves its socket behind: here, not in /tmp.
    QProcess systemBus_;
    QProcess sessionBus_;
    QProcess logind_;
    QProcess powerManagement_;
    QProcess gnomeSession_;
};

QByteArray SleepInhibitorTest::startBus(QProcess& bus) {
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
               QStringLiteral("--address=unix:dir=") + busSockets_.path()});
    return bus.waitForReadyRead(10000) ? bus.readLine().trimmed() : QByteArray();
}

void SleepInhibitorTest::startMock(QProcess& mock, const MockedSessionService& mocked) {
    mock.start(DebianPython, {QStringLiteral("-m"), QStringLiteral("dbusmock"), mocked.Service, mocked.Path,
                              mocked.Interface});
    QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(mocked.Service),
                             20000);
    QDBusMessage inhibit = MockCall(mocked, QStringLiteral("AddMethod"));
    inhibit << QString() << QStringLiteral("Inhibit") << mocked.InhibitSignature << QStringLiteral("u")
            << QStringLiteral("ret = %1").arg(mocked.Cookie);
    QCOMPARE(QDBusConnection::sessionBus().call(inhibit).type(), QDBusMessage::ReplyMessage);
    QDBusMessage uninhibit = MockCall(mocked, QStringLiteral("AddMethod"));
    uninhibit << QString() << mocked.Uninhibit << QStringLiteral("u") << QString() << QString();
    QCOMPARE(QDBusConnection::sessionBus().call(uninhibit).type(), QDBusMessage::ReplyMessage);
}

// The buses are the test's own, so the connections' addresses are set before their first use.
void SleepInhibitorTest::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
        QProcess::execute(DebianPython, {QStringLiteral("-c"), QStringLiteral("import dbusmock")}) != 0) {
        QSKIP_OR_FAIL("dbus-daemon or python3-dbusmock is not installed (./make.sh test installs them)");
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", startBus(systemBus_));
    qputenv("DBUS_SESSION_BUS_ADDRESS", startBus(sessionBus_));
    logind_.start(DebianPython, {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                                 QStringLiteral("--template"), QStringLiteral("logind")});
    QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::systemBus().interface()->isServiceRegistered(Logind), 20000);
    startMock(powerManagement_, PowerManagement);
    startMock(gnomeSession_, GnomeSession);
}

void SleepInhibitorTest::cleanupTestCase() {
    for (QProcess* process : {&gnomeSession_, &powerManagement_, &logind_, &sessionBus_, &systemBus_}) {
        process->kill();
        process->waitForFinished();
    }
}

void SleepInhibitorTest::init() {
    ClearCalls(PowerManagement);
    ClearCalls(GnomeSession);
}

void SleepInhibitorTest::isHeldWhileKeptAwake() {
    const std::unique_ptr<SleepInhibitor> inhibitor = SystemSleepInhibitor();
    QCOMPARE(Inhibitors(), QStringList());

    inhibitor->KeepAwake();
    inhibitor->KeepAwake();
    QCOMPARE(Inhibitors(), QStringList{ClockOnInhibitor});
    QCOMPARE(CallsOf(PowerManagement), QStringList{PowerManagementInhibit});
    QCOMPARE(CallsOf(GnomeSession), QStringList{GnomeSessionInhibit});

    // logind learns of the closed descriptor on its own time, as the mocks of their calls.
    inhibitor->AllowSleep();
    QTRY_COMPARE(Inhibitors(), QStringList());
    QTRY_COMPARE(CallsOf(PowerManagement),
                 (QStringList{PowerManagementInhibit, QStringLiteral("UnInhibit(41)")}));
    QTRY_COMPARE(CallsOf(GnomeSession), (QStringList{GnomeSessionInhibit, QStringLiteral("Uninhibit(42)")}));

    inhibitor->KeepAwake();
    QCOMPARE(Inhibitors(), QStringList{ClockOnInhibitor});
    inhibitor->AllowSleep();
    QTRY_COMPARE(Inhibitors(), QStringList());
    QTRY_COMPARE(CallsOf(PowerManagement).size(), 4);
    QTRY_COMPARE(CallsOf(GnomeSession).size(), 4);
}

void SleepInhibitorTest::isGivenBackWhenTheProgramEnds() {
    auto inhibitor = SystemSleepInhibitor();
    inhibitor->KeepAwake();
    QCOMPARE(Inhibitors(), QStringList{ClockOnInhibitor});

    inhibitor.reset();

    QTRY_COMPARE(Inhibitors(), QStringList());
    QTRY_COMPARE(CallsOf(PowerManagement),
                 (QStringList{PowerManagementInhibit, QStringLiteral("UnInhibit(41)")}));
    QTRY_COMPARE(CallsOf(GnomeSession), (QStringList{GnomeSessionInhibit, QStringLiteral("Uninhibit(42)")}));
}

// The child finds bus addresses with nothing behind them; whatever it or Qt's D-Bus would say, on
// either stream, is what a user would see.
void SleepInhibitorTest::withoutABusNothingIsHeldAndNothingSaid() {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* address : {"DBUS_SYSTEM_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"}) {
        environment.insert(QString::fromLatin1(address), QStringLiteral("unix:path=/nonexistent/bus"));
    }
    environment.insert(QStringLiteral("UROKOLAD_NO_BUS_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("noBusChild")});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardError(), QByteArray());
    QCOMPARE(child.readAllStandardOutput(), QByteArray());
}

} // namespace urokolad

// The child of withoutABusNothingIsHeldAndNothingSaid, a process of its own, since the test's own
// connections to the buses are made already: asks to be kept awake where there is no bus, and must
// come back.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet("UROKOLAD_NO_BUS_CHILD")) {
        QCoreApplication application(argc, argv);
        const auto inhibitor = urokolad::SystemSleepInhibitor();
        inhibitor->KeepAwake();
        inhibitor->AllowSleep();
        const bool connected =
            QDBusConnection::systemBus().isConnected() || QDBusConnection::sessionBus().isConnected();
        return connected ? 1 : 0;
    }
    QCoreApplication application(argc, argv);
    urokolad::SleepInhibitorTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "SleepInhibitorTest.moc"
