// SPDX-License-Identifier: GPL-3.0-or-later
// The copies' shared name and their messages.
#include "app/RunningCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace urokolad {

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

// The folder stays out: the running copy already runs in it, which is how the later start found it.
QByteArray OptionsMessage(const StartOptions& options) {
    StartOptions carried = options;
    carried.Folder.clear();
    return CommandLineWords(carried).join(QLatin1Char(' ')).toUtf8() + '\n';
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

CopyClaim ClaimScheduleFile(const ScheduleLocation& schedule, const StartOptions& options,
                            OptionsReceiver receiver) {
    return ClaimCopyName(CopyName(FullPath(schedule)), OptionsMessage(options), std::move(receiver));
}

} // namespace urokolad
