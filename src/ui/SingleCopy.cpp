// The copies' shared name and their messages.
#include "SingleCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace urokolad {

void RunningCopy::HandOptionsTo(std::function<void(const StartOptions&)> receiver) {
    receiver_ = std::move(receiver);
    for (const StartOptions& options : std::exchange(waiting_, {})) {
        receiver_(options);
    }
}

void RunningCopy::Receive(const QByteArray& message) {
    const std::optional<StartOptions> options = ReadOptionsMessage(message);
    if (!options) {
        return;
    }
    if (receiver_) {
        receiver_(*options);
    } else {
        waiting_.push_back(*options);
    }
}

// A file that does not exist yet is resolved by its folder, which does.
QString CopyName(const QString& scheduleFilePath) {
    const QFileInfo file(QDir::current(), scheduleFilePath);
    QString resolved = file.canonicalFilePath();
    if (resolved.isEmpty()) {
        resolved = QDir(file.absolutePath()).canonicalPath() + QLatin1Char('/') + file.fileName();
    }
    const QByteArray hash = QCryptographicHash::hash(resolved.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("urokolad-") + QString::fromLatin1(hash.toHex().left(16));
}

QByteArray OptionsMessage(const StartOptions& options) {
    QStringList words;
    if (options.scheduleType) {
        words << QStringLiteral("--schedule-type") << QString::number(*options.scheduleType);
    }
    if (options.clockOn) {
        words << QStringLiteral("--clock-on");
    }
    return words.join(QLatin1Char(' ')).toUtf8() + '\n';
}

std::optional<StartOptions> ReadOptionsMessage(const QByteArray& message) {
    if (message.size() > MaxMessageSize || !message.endsWith('\n')) {
        return std::nullopt;
    }
    QStringList arguments{QStringLiteral("urokolad")};
    const QString line = QString::fromUtf8(message.chopped(1));
    arguments << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto parsed = ParseCommandLine(arguments);
    if (auto* options = std::get_if<StartOptions>(&parsed)) {
        return *options;
    }
    return std::nullopt; // A help or a version asked for, or words of no option: not a start's.
}

CopyClaim ClaimScheduleFile(const QString& scheduleFilePath, const StartOptions& options) {
    return ClaimCopyName(CopyName(scheduleFilePath), OptionsMessage(options));
}

} // namespace urokolad
