// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per schedule file and user. The first start for a schedule file takes a name
// made of the user and the file's full, resolved path, and listens under it while it runs; a later
// start for the same file finds that copy, hands it its options and ends, so that one clock rings
// and one program saves. Nothing is written beside the schedule file. The name, the messages and
// the times that a start waits are set here; the listening and the handing over are the platform's,
// in its folder: a local socket and a lock file in the user's runtime folder on Linux, a named pipe
// and a named mutex on Windows.
#pragma once

#include "app/CommandLine.h"
#include "app/ScheduleLocation.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace urokolad {

// What a later start found: a copy that took its options, or one that holds the name and did not
// answer in time.
enum class LaterStart { HandedOver, NoAnswer };

// Takes the options that a later start handed over.
using OptionsReceiver = std::function<void(const StartOptions&)>;

// The running copy's end, which hears later starts for as long as it lives and gives their
// options to its receiver.
class RunningCopy {
public:
    explicit RunningCopy(OptionsReceiver receiver) : receiver_(std::move(receiver)) {}
    virtual ~RunningCopy() = default;

protected:
    // The options of a later start, once its message has been read and answered.
    void Receive(const StartOptions& options) { receiver_(options); }

private:
    OptionsReceiver receiver_;
};

using CopyClaim = std::variant<std::unique_ptr<RunningCopy>, LaterStart>;

// The name that the copies for the schedule file share: the same file reached through another
// path, a link or a relative one, gives the same name. The platform adds the user.
QString CopyName(const QString& scheduleFilePath);

// The options as a later start sends them: the command line's own words, one line. The reading
// takes at most MaxMessageSize bytes and checks them as the command line is checked.
constexpr int MaxMessageSize = 256;
QByteArray OptionsMessage(const StartOptions& options);
std::optional<StartOptions> ReadOptionsMessage(const QByteArray& message);

// The answer that tells a later start its message was taken. It is given only once the message has
// been read as a start's: one that is not is let go unanswered, so that its sender never reports a
// hand-over that did not happen.
inline const QByteArray TakenAnswer = QByteArrayLiteral("ok\n");

// How long a later start waits on the copy that holds the name. The claim as a whole: a copy that
// holds the name may still be starting, and listen only once it is up. One hand-over, from
// connecting to the answer, which is also how long the running copy gives a later start before it
// lets it go. And each try at the name, which is also the pause between two tries.
constexpr int ClaimMilliseconds = 10000;
constexpr int AnswerMilliseconds = 5000;
constexpr int LockWaitMilliseconds = 100;

// Becomes the running copy under the name, taking over a name left by a copy that ended without
// giving it back, or hands the message to the copy that runs under it. The platform's.
CopyClaim ClaimCopyName(const QString& name, const QByteArray& message, OptionsReceiver receiver);

// The schedule file's copy, claimed with the start's options; as the running copy, it gives later
// starts' options to the receiver.
CopyClaim ClaimScheduleFile(const ScheduleLocation& schedule, const StartOptions& options,
                            OptionsReceiver receiver);

} // namespace urokolad
