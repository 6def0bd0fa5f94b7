// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a Windows computer awake, through recording power calls: a power request with the
// program's reason, set once however often the clock goes on and cleared once as it goes off, and
// closed at the end; where the request cannot be made or set, the thread's execution state held
// and let go in its place.
#include "system/windows/PowerCalls.h"

#include <QTest>

#include <memory>
#include <string>

namespace urokolad {
namespace {

// Each call as a word: create, set, clear, close, and the thread's state as held or let go.
class RecordingPowerCalls : public PowerCalls {
public:
    RecordingPowerCalls(QStringList& calls, std::wstring& reason, bool creationRefused, bool settingRefused)
        : calls_(calls), reason_(reason), creationRefused_(creationRefused), settingRefused_(settingRefused) {
    }

    HANDLE CreateRequest(REASON_CONTEXT* context) override {
        calls_ << QStringLiteral("create");
        reason_ = context->Reason.SimpleReasonString;
        return creationRefused_ ? INVALID_HANDLE_VALUE : Request;
    }
    BOOL SetRequest(HANDLE request, POWER_REQUEST_TYPE type) override {
        calls_ << (request == Request && type == PowerRequestSystemRequired ? QStringLiteral("set")
                                                                            : QStringLiteral("set other"));
        return settingRefused_ ? FALSE : TRUE;
    }
    BOOL ClearRequest(HANDLE request, POWER_REQUEST_TYPE type) override {
        calls_ << (request == Request && type == PowerRequestSystemRequired ? QStringLiteral("clear")
                                                                            : QStringLiteral("clear other"));
        return TRUE;
    }
    EXECUTION_STATE SetThreadExecutionState(EXECUTION_STATE state) override {
        if (state == (ES_CONTINUOUS | ES_SYSTEM_REQUIRED)) {
            calls_ << QStringLiteral("thread held");
        } else if (state == ES_CONTINUOUS) {
            calls_ << QStringLiteral("thread let go");
        } else {
            calls_ << QStringLiteral("thread other");
        }
        return ES_CONTINUOUS;
    }
    BOOL Close(HANDLE handle) override {
        calls_ << (handle == Request ? QStringLiteral("close") : QStringLiteral("close other"));
        return TRUE;
    }

private:
    inline static const HANDLE Request = reinterpret_cast<HANDLE>(0x1234);
    QStringList& calls_;
    std::wstring& reason_;
    bool creationRefused_;
    bool settingRefused_;
};

} // namespace

class SleepInhibitorTest : public QObject {
    Q_OBJECT

private slots:
    void eachHoldIsLetGoOnceAndTheRequestClosedAtTheEnd_data();
    void eachHoldIsLetGoOnceAndTheRequestClosedAtTheEnd();
};

// The clock goes on twice, off twice, on again, and the program ends.
void SleepInhibitorTest::eachHoldIsLetGoOnceAndTheRequestClosedAtTheEnd_data() {
    QTest::addColumn<bool>("creationRefused");
    QTest::addColumn<bool>("settingRefused");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("a power request") << false << false
                                     << QStringList{"create", "set", "clear", "set", "clear", "close"};
    QTest::newRow("a request that cannot be set")
        << false << true << QStringList{"create", "set",         "thread held",   "thread let go",
                                        "set",    "thread held", "thread let go", "close"};
    QTest::newRow("no request to be had")
        << true << false
        << QStringList{"create", "thread held", "thread let go", "thread held", "thread let go"};
}

void SleepInhibitorTest::eachHoldIsLetGoOnceAndTheRequestClosedAtTheEnd() {
    QFETCH(bool, creationRefused);
    QFETCH(bool, settingRefused);
    QFETCH(QStringList, calls);
    QStringList made;
    std::wstring reason;
    {
        const std::unique_ptr<SleepInhibitor> inhibitor = PowerRequestSleepInhibitor(
            std::make_unique<RecordingPowerCalls>(made, reason, creationRefused, settingRefused));
        inhibitor->KeepAwake();
        inhibitor->KeepAwake();
        inhibitor->AllowSleep();
        inhibitor->AllowSleep();
        inhibitor->KeepAwake();
    }

    QCOMPARE(made, calls);
    QCOMPARE(reason, std::wstring(L"Годинник уроків увімкнено"));
}

} // namespace urokolad

QTEST_GUILESS_MAIN(urokolad::SleepInhibitorTest)
#include "SleepInhibitorTest.moc"
