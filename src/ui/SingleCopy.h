// One running copy per schedule file and user. The first start for a schedule file takes a name
// made of the user and the file's full, resolved path, and listens under it while it runs; a later
// start for the same file finds that copy, hands it its options and ends, so that one clock rings
// and one program saves. Nothing is written beside the schedule file. The name and the messages
// are made here; the listening and the handing over are the platform's, one file each: a local
// socket and a lock file in the user's runtime folder on Linux, a named pipe and a named mutex on
// Windows.
#pragma once

#include "CommandLine.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace urokolad {

// What a later start found: a copy that took its options, or one that holds the name and did not
// answer in time.
enum class LaterStart { HandedOver, NoAnswer };

// The running copy's end, which hears later starts for as long as it lives. Options that come
// before a receiver is given wait for it, so that none is lost while the start-up runs.
class RunningCopy {
public:
    virtual ~RunningCopy() = default;
    void HandOptionsTo(std::function<void(const StartOptions&)> receiver);

protected:
    // A message from a later start; one that is not a message of this program is dropped.
    void Receive(const QByteArray& message);

private:
    std::function<void(const StartOptions&)> receiver_;
    std::vector<StartOptions> waiting_;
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

// The answer that tells a later start its message was taken.
inline const QByteArray TakenAnswer = QByteArrayLiteral("ok\n");

// Becomes the running copy under the name, taking over a name left by a copy that ended without
// giving it back, or hands the message to the copy that runs under it. The platform's.
CopyClaim ClaimCopyName(const QString& name, const QByteArray& message);

// The schedule file's copy, claimed with the start's options.
CopyClaim ClaimScheduleFile(const QString& scheduleFilePath, const StartOptions& options);

} // namespace urokolad
