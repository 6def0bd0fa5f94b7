// SPDX-License-Identifier: GPL-3.0-or-later
// The pipe's instances and the later starts they answer, each step an overlapped call whose end the
// event loop hears.
#include "app/windows/PipeListener.h"

#include "app/RunningCopy.h"
#include "app/windows/Handle.h"

#include <QWinEventNotifier>

#include <functional>
#include <optional>
#include <utility>

namespace urokolad {
namespace {

constexpr int RetryMilliseconds = 1000; // While no instance of the pipe can be made.
constexpr DWORD PipeBufferSize = 512;

} // namespace

// One instance of the pipe and the one overlapped call that may be under way on it, whose end is
// told on the window's thread.
class PipeInstance {
public:
    // The first instance makes the pipe: it is refused where a pipe of the name is there already,
    // since that one is another program's.
    static std::unique_ptr<PipeInstance> Make(const std::wstring& name, SECURITY_ATTRIBUTES security,
                                              bool first) {
        const DWORD openMode =
            PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
        Handle pipe = Owned(
            ::CreateNamedPipeW(name.c_str(), openMode,
                               PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                               PIPE_UNLIMITED_INSTANCES, PipeBufferSize, PipeBufferSize, 0, &security));
        Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        if (!pipe || !event) {
            return nullptr;
        }
        return std::unique_ptr<PipeInstance>(new PipeInstance(std::move(pipe), std::move(event)));
    }

    PipeInstance(const PipeInstance&) = delete;
    PipeInstance& operator=(const PipeInstance&) = delete;

    // The notifier may be the one whose signal is being handled: it goes once that is over. It is
    // disabled before the call is cancelled, since cancelling sets the event, and Wine runs a wait's
    // callback whose event had fired even after the wait was withdrawn, on a notifier gone by then.
    ~PipeInstance() {
        notifier_->setEnabled(false);
        Cancel();
        notifier_.release()->deleteLater();
    }

    // What is called on the window's thread each time a call begun here has ended: the listener's
    // handler while the instance waits, then the connection's.
    void WhenCallEnds(std::function<void()> handler) { handler_ = std::move(handler); }

    bool BeginConnect() {
        for (;;) {
            BeginCall();
            ::ConnectNamedPipe(pipe_.get(), &call_);
            switch (::GetLastError()) {
            case ERROR_IO_PENDING:
                return true;
            case ERROR_PIPE_CONNECTED: // A later start came between the making and the call.
                EndAtOnce(0);
                return true;
            case ERROR_NO_DATA:
                // One came and went already. The instance is made ready again and waits on, rather
                // than go and leave the name free until another can be made.
                underWay_ = false;
                ::DisconnectNamedPipe(pipe_.get());
                continue;
            default:
                underWay_ = false;
                return false;
            }
        }
    }

    bool BeginRead(char* buffer, DWORD size) {
        BeginCall();
        return Began(::ReadFile(pipe_.get(), buffer, size, nullptr, &call_));
    }

    bool BeginWrite(const QByteArray& bytes) {
        BeginCall();
        return Began(
            ::WriteFile(pipe_.get(), bytes.constData(), static_cast<DWORD>(bytes.size()), nullptr, &call_));
    }

    // The bytes that the call which ended moved, or nothing where it failed.
    std::optional<DWORD> Result() {
        if (!underWay_) {
            return endedAtOnce_;
        }
        underWay_ = false;
        DWORD moved = 0;
        if (!::GetOverlappedResult(pipe_.get(), &call_, &moved, FALSE)) {
            return std::nullopt;
        }
        return moved;
    }

    // Stops the call under way and lets the later start go. Cancelling a call on a pipe ends it at
    // once, so the wait for its end is no wait.
    void LetGo() {
        Cancel();
        ::DisconnectNamedPipe(pipe_.get());
    }

private:
    PipeInstance(Handle pipe, Handle event)
        : pipe_(std::move(pipe)), event_(std::move(event)),
          notifier_(std::make_unique<QWinEventNotifier>(event_.get())) {
        QObject::connect(notifier_.get(), &QWinEventNotifier::activated, [this] {
            ::ResetEvent(event_.get()); // Each call sets it again when it ends.
            // A copy, since the handler may end the instance, and the handler with it.
            const std::function<void()> handler = handler_;
            handler();
        });
    }

    void BeginCall() {
        call_ = OVERLAPPED{};
        call_.hEvent = event_.get();
        underWay_ = true;
        endedAtOnce_.reset();
    }

    bool Began(BOOL done) {
        if (done || ::GetLastError() == ERROR_IO_PENDING) {
            return true; // Ended at once or not: the event tells either way.
        }
        underWay_ = false;
        return false;
    }

    void EndAtOnce(DWORD moved) {
        underWay_ = false;
        endedAtOnce_ = moved;
        ::SetEvent(event_.get());
    }

    void Cancel() {
        if (underWay_) {
            ::CancelIoEx(pipe_.get(), &call_);
            DWORD ignored = 0;
            ::GetOverlappedResult(pipe_.get(), &call_, &ignored, TRUE); // Its buffer must outlive it.
            underWay_ = false;
        }
    }

    Handle pipe_;
    Handle event_;
    std::unique_ptr<QWinEventNotifier> notifier_;
    std::function<void()> handler_;
    OVERLAPPED call_{};
    bool underWay_ = false;
    std::optional<DWORD> endedAtOnce_;
};

namespace {

// One later start, from its connecting until it has closed or its time is up: its message read as
// it comes, the answer written, and its closing awaited, since letting go of it sooner would throw
// away an answer it has not read yet.
class Connection final : public QObject {
    Q_OBJECT

public:
    Connection(std::unique_ptr<PipeInstance> instance, QObject& owner, std::function<void()> ended,
               PipeListener::Receiver received)
        : QObject(&owner), ended_(std::move(ended)), received_(std::move(received)),
          instance_(std::move(instance)) {
        instance_->WhenCallEnds([this] { callEnded(); });
        deadline_.setSingleShot(true);
        QObject::connect(&deadline_, &QTimer::timeout, this, [this] { end(); });
        deadline_.start(AnswerMilliseconds); // A later start's whole turn, from connecting to closing.
        readMore();
    }

private:
    enum class Step { Reading, Answering, Parting };

    void readMore() {
        const auto room = static_cast<DWORD>(MaxMessageSize + 1 - message_.size());
        if (!instance_->BeginRead(buffer_, room)) {
            end();
        }
    }

    void callEnded() {
        const std::optional<DWORD> moved = instance_->Result();
        if (!moved) {
            end(); // Gone, or its time is up.
            return;
        }
        switch (step_) {
        case Step::Reading:
            message_.append(buffer_, static_cast<qsizetype>(*moved)); // Nothing, for an empty write.
            if (!message_.endsWith('\n') && message_.size() <= MaxMessageSize) {
                readMore(); // The rest is still on its way.
                return;
            }
            step_ = Step::Answering;
            if (const std::optional<StartOptions> options = ReadOptionsMessage(std::exchange(message_, {}));
                options && instance_->BeginWrite(TakenAnswer)) {
                // Carried out from the event loop, once this handler is over: what it runs may open
                // a box, whose own event loop goes on answering.
                QMetaObject::invokeMethod(
                    parent(), [received = received_, options = *options] { received(options); },
                    Qt::QueuedConnection);
            } else {
                end(); // Not a start's message, which is let go unanswered; or the start is gone.
            }
            return;
        case Step::Answering:
            step_ = Step::Parting;
            if (!instance_->BeginRead(buffer_, 1)) {
                end();
            }
            return;
        case Step::Parting:
            end(); // It has closed, or says more than a start would.
            return;
        }
    }

    void end() {
        if (std::exchange(over_, true)) {
            return;
        }
        deadline_.stop();
        instance_->LetGo();
        ended_();
        deleteLater();
    }

    std::function<void()> ended_;
    PipeListener::Receiver received_;
    QTimer deadline_;
    Step step_ = Step::Reading;
    bool over_ = false;
    QByteArray message_;
    char buffer_[MaxMessageSize + 1];
    std::unique_ptr<PipeInstance> instance_; // Last: its call ends before the buffer goes.
};

} // namespace

PipeListener::PipeListener(std::wstring name, SECURITY_ATTRIBUTES security, Receiver received)
    : name_(std::move(name)), security_(security), received_(std::move(received)),
      connections_(std::make_unique<QObject>()) {
    retry_.setSingleShot(true);
    retry_.setInterval(RetryMilliseconds);
    QObject::connect(&retry_, &QTimer::timeout, [this] { KeepTrying(); });
}

// Each open connection lets its start go as it is destroyed, and the listening instance last.
PipeListener::~PipeListener() {
    connections_.reset();
    listening_.reset();
}

bool PipeListener::Listen() {
    if (MakeListeningInstance(true)) {
        return true;
    }
    retry_.start();
    return false;
}

// Only the first instance makes the pipe; later ones join it, and each is made while another still
// holds the name.
bool PipeListener::MakeListeningInstance(bool first) {
    auto instance = PipeInstance::Make(name_, security_, first);
    if (!instance || !instance->BeginConnect()) {
        return false;
    }
    instance->WhenCallEnds([this] { Connected(); });
    listening_ = std::move(instance);
    return true;
}

void PipeListener::KeepTrying() {
    if (!listening_ && !MakeListeningInstance(openConnections_ == 0)) {
        retry_.start();
    }
}

void PipeListener::Connected() {
    std::unique_ptr<PipeInstance> connected = std::move(listening_);
    const bool connectedWell = connected->Result().has_value();
    if (!MakeListeningInstance(false)) { // The connected instance holds the name meanwhile.
        retry_.start();
    }
    if (!connectedWell) {
        return; // A failed wait: the instance goes, and its replacement waits.
    }
    ++openConnections_;
    new Connection(
        std::move(connected), *connections_, [this] { --openConnections_; }, received_);
}

} // namespace urokolad

#include "PipeListener.moc"
