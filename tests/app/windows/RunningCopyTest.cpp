// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy's pipe and mutex on Windows, as other programs on a shared computer would meet
// them: the user's alone, never answering another's pipe, one copy per session, waiting on a copy
// that runs elevated, and never waiting on a start that is slow to speak. Under Wine every process
// runs as one user, so another user's or session's start is this process claiming as that owner.
#include "app/RunningCopy.h"

#include "app/LaterStarts.h"
#include "app/windows/CopyOwner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <windows.h>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>
// After windows.h, which they build on.
#include <aclapi.h>
#include <sddl.h>

namespace urokolad {
namespace {

using testing::LaterStartHanding;
using testing::TestCopyName;

CopyOwner Me() {
    const std::optional<CopyOwner> owner = ThisProcessOwner();
    if (!owner) {
        qFatal("the test process has no user");
    }
    return *owner;
}

CopyOwner AnotherUser() {
    CopyOwner other = Me();
    PSID sid = nullptr;
    ::ConvertStringSidToSidW(L"S-1-5-21-1004336348-1177238915-682003330-1001", &sid);
    const auto* bytes = static_cast<const BYTE*>(sid);
    other.User.assign(bytes, bytes + ::GetLengthSid(sid));
    ::LocalFree(sid);
    return other;
}

bool IsRunningCopy(const CopyClaim& claim) {
    return std::holds_alternative<std::unique_ptr<RunningCopy>>(claim);
}

// A later start as the owner, in a thread of its own while this one's event loop answers it.
CopyClaim LaterStartAs(const CopyOwner& owner, const StartOptions& options) {
    std::future<CopyClaim> laterStart = std::async(std::launch::async, [&] {
        return ClaimCopyNameAs(owner, TestCopyName(), OptionsMessage(options), {});
    });
    while (laterStart.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return laterStart.get();
}

// A start that speaks to the pipe itself, as a slow or a foreign program would.
HANDLE ConnectTo(const std::wstring& pipe) {
    return ::CreateFileW(pipe.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

// What the running copy sends until a line is whole or it lets the start go, while this thread's
// event loop runs it; what came by then, if neither happens within the seconds.
QByteArray ReadLineOrEnd(HANDLE pipe, int seconds) {
    QByteArray got;
    const QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired() && !got.endsWith('\n')) {
        QCoreApplication::processEvents();
        DWORD waiting = 0;
        if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr)) {
            return got;
        }
        if (waiting == 0) {
            ::Sleep(10);
            continue;
        }
        char buffer[64];
        DWORD size = 0;
        ::ReadFile(pipe, buffer, std::min<DWORD>(waiting, sizeof buffer), &size, nullptr);
        got.append(buffer, static_cast<qsizetype>(size));
    }
    return got.endsWith('\n') ? got : got + "<still open>";
}

bool Send(HANDLE pipe, const QByteArray& bytes) {
    DWORD written = 0;
    return ::WriteFile(pipe, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == static_cast<DWORD>(bytes.size());
}

// The object's owner and DACL in the security descriptor string format.
QString SecurityOf(HANDLE object) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                          nullptr, nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        return QStringLiteral("(unreadable)");
    }
    LPWSTR text = nullptr;
    ::ConvertSecurityDescriptorToStringSecurityDescriptorW(
        descriptor, SDDL_REVISION_1, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &text, nullptr);
    const QString rule = QString::fromWCharArray(text != nullptr ? text : L"(unconvertible)");
    ::LocalFree(text);
    ::LocalFree(descriptor);
    return rule;
}

} // namespace

class WindowsRunningCopyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { received_.clear(); }
    void onlyTheUserReachesThePipeAndTheMutex();
    void aPipeOfTheNameThatIsNotTheUsersIsToldNothing();
    void aCopyListensOnceASquatterLetsThePipesNameGo();
    void eachSessionOfTheUserHasItsOwnCopy();
    void aMutexThatOnlyLetsTheStartWaitIsWaitedOn();
    void aStartThatSendsNothingKeepsNoOtherWaiting();
    void aStartSilentPastItsTimeIsLetGoAndTheCopyListensOn();
    void aMessageNotAStartsIsDroppedUnanswered();
    void aCopyEndingWhileStartsComeAndGoEndsCleanly();

private:
    // Claims the name as the running copy of the owner, which records what later starts hand over.
    CopyClaim claimRecording(const CopyOwner& owner) {
        return ClaimCopyNameAs(owner, TestCopyName(), OptionsMessage({}),
                               [this](const StartOptions& options) { received_.push_back(options); });
    }

    std::vector<StartOptions> received_;
};

void WindowsRunningCopyTest::onlyTheUserReachesThePipeAndTheMutex() {
    const CopyClaim first = claimRecording(Me());
    QVERIFY(IsRunningCopy(first));
    const CopyObjectNames names = NamesFor(TestCopyName(), Me());
    const HANDLE pipe = ConnectTo(names.Pipe);
    QVERIFY(pipe != INVALID_HANDLE_VALUE);
    const HANDLE mutex = ::OpenMutexW(SYNCHRONIZE | READ_CONTROL, FALSE, names.Mutex.c_str());
    QVERIFY(mutex != nullptr);

    // The user owns both, and one entry, the user's, lets anyone in; none is inherited.
    const QString user = QString::fromStdWString(UserText(Me()));
    for (const HANDLE object : {pipe, mutex}) {
        const QString rule = SecurityOf(object);
        QVERIFY2(rule.startsWith(QStringLiteral("O:%1D:P(A;;").arg(user)), qPrintable(rule));
        QVERIFY2(rule.endsWith(QStringLiteral(";;;%1)").arg(user)), qPrintable(rule));
        QVERIFY2(rule.count(QStringLiteral("(")) == 1, qPrintable(rule));
    }
    ::CloseHandle(mutex);
    ::CloseHandle(pipe);
}

// Another user's program that made the mutex and the pipe of the name first, and holds them, is not
// the copy: the start tells it nothing and runs as the first copy would, rather than ending.
void WindowsRunningCopyTest::aPipeOfTheNameThatIsNotTheUsersIsToldNothing() {
    const CopyOwner owner = AnotherUser(); // What this process makes is not that user's.
    const CopyObjectNames names = NamesFor(TestCopyName(), owner);
    const HANDLE squattersMutex = ::CreateMutexW(nullptr, TRUE, names.Mutex.c_str());
    QVERIFY(squattersMutex != nullptr);
    // Read without waiting, to see what the start told it.
    const HANDLE squattersPipe =
        ::CreateNamedPipeW(names.Pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_NOWAIT,
                           PIPE_UNLIMITED_INSTANCES, 512, 512, 0, nullptr);
    QVERIFY(squattersPipe != INVALID_HANDLE_VALUE);

    const CopyClaim start = claimRecording(owner);

    QVERIFY(IsRunningCopy(start));
    char told[MaxMessageSize];
    DWORD size = 0;
    ::ReadFile(squattersPipe, told, sizeof told, &size, nullptr);
    QCOMPARE(QByteArray(told, static_cast<qsizetype>(size)), QByteArray());
    ::CloseHandle(squattersPipe);
    ::CloseHandle(squattersMutex);
}

// A program that holds the pipe's name keeps the copy from listening only while it holds it: the
// copy tries again every second, and a start after the name is free reaches it.
void WindowsRunningCopyTest::aCopyListensOnceASquatterLetsThePipesNameGo() {
    const CopyOwner owner = Me();
    const CopyObjectNames names = NamesFor(TestCopyName(), owner);
    // One instance at most, so that the copy cannot join it, which Wine would otherwise allow.
    const HANDLE squattersPipe =
        ::CreateNamedPipeW(names.Pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 512, 512, 0, nullptr);
    QVERIFY(squattersPipe != INVALID_HANDLE_VALUE);
    const CopyClaim copy = claimRecording(owner);
    QVERIFY(IsRunningCopy(copy));
    QTest::qWait(1500); // A try or two while the name is held.

    ::CloseHandle(squattersPipe);

    QCOMPARE(std::get<LaterStart>(LaterStartAs(owner, {2, false})), LaterStart::HandedOver);
    QTRY_COMPARE(received_.size(), 1u);
    QVERIFY((received_[0] == StartOptions{2, false}));
}

// Signed in twice, through Remote Desktop say, the user sees a clock in each session: neither
// session's start hands its options to the other's copy.
void WindowsRunningCopyTest::eachSessionOfTheUserHasItsOwnCopy() {
    CopyOwner otherSession = Me();
    otherSession.Session += 1;
    const CopyObjectNames here = NamesFor(TestCopyName(), Me());
    const CopyObjectNames there = NamesFor(TestCopyName(), otherSession);
    QVERIFY(here.Mutex != there.Mutex);
    QVERIFY(here.Pipe != there.Pipe); // The pipe's names are the computer's, not the session's.
    // Wine lets one thread own a mutex twice and one pipe's instances be made by two copies, so this
    // shows the two sessions' copies apart only where the system keeps them apart.
    std::vector<StartOptions> receivedThere;
    const CopyClaim copyHere = claimRecording(Me());
    const CopyClaim copyThere =
        ClaimCopyNameAs(otherSession, TestCopyName(), OptionsMessage({}),
                        [&](const StartOptions& options) { receivedThere.push_back(options); });
    QVERIFY(IsRunningCopy(copyHere));
    QVERIFY(IsRunningCopy(copyThere));

    QCOMPARE(LaterStartHanding(TestCopyName(), {2, false}), LaterStart::HandedOver);
    QCOMPARE(std::get<LaterStart>(LaterStartAs(otherSession, {3, false})), LaterStart::HandedOver);

    QTRY_COMPARE(received_.size(), 1u);
    QVERIFY((received_[0] == StartOptions{2, false}));
    QTRY_COMPARE(receivedThere.size(), 1u);
    QVERIFY((receivedThere[0] == StartOptions{3, false}));
    QCOMPARE(received_.size(), 1u);
}

// A copy that runs elevated, as one started with "Run as administrator", may have made the mutex so
// that the user's plain start cannot open it fully: the start still waits on it, rather than
// running a second clock, and becomes the copy once the mutex is let go.
void WindowsRunningCopyTest::aMutexThatOnlyLetsTheStartWaitIsWaitedOn() {
    const std::wstring user = UserText(Me());
    const std::wstring rule = L"O:" + user + L"D:P(A;;0x00100000;;;" + user + L")"; // SYNCHRONIZE alone.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    QVERIFY(::ConvertStringSecurityDescriptorToSecurityDescriptorW(rule.c_str(), SDDL_REVISION_1, &descriptor,
                                                                   nullptr));
    SECURITY_ATTRIBUTES security{sizeof security, descriptor, FALSE};
    std::promise<void> made;
    std::atomic<bool> letGo = false;
    std::thread startingCopy([&] {
        const HANDLE mutex = ::CreateMutexW(&security, TRUE, NamesFor(TestCopyName(), Me()).Mutex.c_str());
        made.set_value();
        std::this_thread::sleep_for(std::chrono::seconds(2)); // A start that does not wait is long done.
        letGo = true;
        ::ReleaseMutex(mutex);
        ::CloseHandle(mutex);
    });
    made.get_future().wait();

    const CopyClaim start = claimRecording(Me());
    const bool waited = letGo;
    startingCopy.join();
    ::LocalFree(descriptor);

    QVERIFY(IsRunningCopy(start));
    QVERIFY(waited);
    QCOMPARE(LaterStartHanding(TestCopyName(), {1, true}), LaterStart::HandedOver);
    QTRY_COMPARE(received_.size(), 1u);
}

// The running copy reads as messages come, so one start that has connected and says nothing holds
// up neither the event loop nor the starts after it.
void WindowsRunningCopyTest::aStartThatSendsNothingKeepsNoOtherWaiting() {
    const CopyClaim first = claimRecording(Me());
    QVERIFY(IsRunningCopy(first));
    const HANDLE silent = ConnectTo(NamesFor(TestCopyName(), Me()).Pipe);
    QVERIFY(silent != INVALID_HANDLE_VALUE);
    QCoreApplication::processEvents();

    QCOMPARE(LaterStartHanding(TestCopyName(), {2, true}), LaterStart::HandedOver);
    QTRY_COMPARE(received_.size(), 1u);
    QVERIFY((received_[0] == StartOptions{2, true}));
    // The silent start's message, sent now, is taken too.
    QVERIFY(Send(silent, "--clock-on"));
    QCoreApplication::processEvents();
    QVERIFY(Send(silent, "\n"));
    QCOMPARE(ReadLineOrEnd(silent, 4), TakenAnswer);
    ::CloseHandle(silent);
    QTRY_COMPARE(received_.size(), 2u);
    QVERIFY((received_[1] == StartOptions{{}, true}));
}

// A start that connects and never speaks is let go when its time is up; the copy listens on.
void WindowsRunningCopyTest::aStartSilentPastItsTimeIsLetGoAndTheCopyListensOn() {
    const CopyClaim first = claimRecording(Me());
    QVERIFY(IsRunningCopy(first));
    const HANDLE silent = ConnectTo(NamesFor(TestCopyName(), Me()).Pipe);
    QVERIFY(silent != INVALID_HANDLE_VALUE);

    QCOMPARE(ReadLineOrEnd(silent, 15), QByteArray());
    ::CloseHandle(silent);

    QCOMPARE(LaterStartHanding(TestCopyName(), {3, false}), LaterStart::HandedOver);
    QTRY_COMPARE(received_.size(), 1u);
}

// Words that are no start's options, or more of them than any start sends, are dropped and go
// unanswered, so that their sender never takes them for handed over; the copy listens on.
void WindowsRunningCopyTest::aMessageNotAStartsIsDroppedUnanswered() {
    const CopyClaim first = claimRecording(Me());
    QVERIFY(IsRunningCopy(first));
    const QByteArray overlong = QByteArray("--clock-on ").repeated(MaxMessageSize / 11 + 1);
    for (const QByteArray& words : {overlong, QByteArray("--schedule-type 9\n"), QByteArray("hello\n")}) {
        const HANDLE sender = ConnectTo(NamesFor(TestCopyName(), Me()).Pipe);
        QVERIFY(sender != INVALID_HANDLE_VALUE);
        QVERIFY(Send(sender, words));
        QCOMPARE(ReadLineOrEnd(sender, 5), QByteArray());
        ::CloseHandle(sender);
    }
    QVERIFY(received_.empty());

    QCOMPARE(LaterStartHanding(TestCopyName(), {3, false}), LaterStart::HandedOver);
    QTRY_COMPARE(received_.size(), 1u);
}

// The copy ends with calls under way on its pipe, as it does when the window closes while later
// starts come and go: one that has connected and said half its message, one that came and went
// before the copy could wait for it. Each end leaves nothing running that could call back into it.
void WindowsRunningCopyTest::aCopyEndingWhileStartsComeAndGoEndsCleanly() {
    constexpr int Rounds = 200;
    for (int round = 0; round < Rounds; ++round) {
        std::optional<CopyClaim> copy = claimRecording(Me());
        QVERIFY(IsRunningCopy(*copy));
        const std::wstring pipe = NamesFor(TestCopyName(), Me()).Pipe;
        const HANDLE halfSaid = ConnectTo(pipe);
        QVERIFY(halfSaid != INVALID_HANDLE_VALUE);
        QVERIFY(Send(halfSaid, "--clock"));
        HANDLE cameAndWent = INVALID_HANDLE_VALUE;
        // The next instance waits once the copy's event loop has heard the first connection.
        const QDeadlineTimer deadline(5000);
        while (cameAndWent == INVALID_HANDLE_VALUE && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            cameAndWent = ConnectTo(pipe);
        }
        QVERIFY(cameAndWent != INVALID_HANDLE_VALUE);
        ::CloseHandle(cameAndWent);
        QCoreApplication::processEvents();

        copy.reset();
        ::CloseHandle(halfSaid);
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(received_.empty());
}

} // namespace urokolad

QTEST_GUILESS_MAIN(urokolad::WindowsRunningCopyTest)
#include "RunningCopyTest.moc"
