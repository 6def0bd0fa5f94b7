// SPDX-License-Identifier: GPL-3.0-or-later
// Making the program's single instances.
#include "app/Program.h"

#include "BuildInfo.h"
#include "FileCalls.h"
#include "app/CommandLine.h"
#include "system/ProgramFolders.h"
#include "ui/SansSerifFace.h"
#include "ui/ScheduleText.h"

#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QMetaObject>

#include <chrono>
#include <optional>
#include <utility>

namespace urokolad {
namespace {

// How often the schedule file's size and times are read. On a network share, which reports no
// change, a change saved on another computer shows here within this and the share's own delay, and
// an idle share sees one small request per period. On a local disk, which reports every change at
// once, the check only guards against a lost report, and wakes the program seldom.
constexpr CheckPeriods ScheduleCheckPeriods{std::chrono::seconds(30), std::chrono::seconds(3)};

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {32, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size));
    }
    return icon;
}

bool LoadToolkitTranslation(QTranslator& translator) {
    return translator.load(QLocale(QLocale::Ukrainian, QLocale::Ukraine), QStringLiteral("qtbase"),
                           QStringLiteral("_"), ToolkitTranslationsFolder());
}

Program::ApplicationSettings::ApplicationSettings(QApplication& application,
                                                  QTranslator& toolkitTranslation) {
    // Without the translation the toolkit's few texts stay English; the program runs all the same.
    if (LoadToolkitTranslation(toolkitTranslation)) {
        QCoreApplication::installTranslator(&toolkitTranslation);
    }
    application.setApplicationName(ApplicationTitle);
    application.setWindowIcon(ProgramIcon());
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(BuildInfo::AppId));
    SubstituteSansSerifFace();
}

Program::Program(QApplication& application, ScheduleLocation schedule)
    : schedule_(std::move(schedule)), settings_(application, toolkitTranslation_), files_(SystemFileCalls()),
      sounds_(SystemSoundPlayer(BundledSoundsFolders(), [] { QApplication::beep(); })),
      sleep_(SystemSleepInhibitor()), restart_(SystemRestartRegistration()),
      mainWindow_({boxes_, *sounds_, *sleep_, clock_, *files_, schedule_.File}),
      scheduleWatch_(FromUtf8(schedule_.File), ScheduleCheckPeriods,
                     [this] { return HandScheduleFileToWindow(); }) {
    RegisterRestart();
    mainWindow_.setRunChangedHandler([this] { RegisterRestart(); });
}

QStringList RestartArguments(const WindowRun& run, const QString& folder) {
    return CommandLineWords({run.ScheduleType, run.ClockOn, QDir::toNativeSeparators(folder),
                             run.BellOffset != 0 ? std::optional(run.BellOffset) : std::nullopt});
}

void Program::RegisterRestart() {
    restart_->StartAgainWith(RestartArguments(mainWindow_.run(), schedule_.Folder));
}

// The file calls are the system's own, which hold nothing between calls, so the watch's thread
// and the window's may both make them.
bool Program::HandScheduleFileToWindow() {
    std::optional<ScheduleFileContent> present = LookAtScheduleFile(schedule_.File, *files_);
    if (!present) {
        return false;
    }
    QMetaObject::invokeMethod(
        &mainWindow_,
        [this, content = std::move(*present)] {
            if (!mainWindow_.followScheduleFile(content)) {
                scheduleWatch_.LookAgain();
            }
        },
        Qt::QueuedConnection);
    return true;
}

Program::~Program() = default; // Here, where the platform's file calls are a complete type.

} // namespace urokolad
