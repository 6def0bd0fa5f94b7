// SPDX-License-Identifier: GPL-3.0-or-later
// The program as its entry starts it, telling where the main window's parts stand, so that the
// guide's picture of the window carries its numbers on the real controls (scripts/screenshot guide).
// Once the clock shows a lesson, it writes one line per part, "<objectName> <left> <top> <width>
// <height>", in pixels of the window's client area, then "end", and runs on until it is ended.
#include "app/Startup.h"
#include "ui/QtVersionForms.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>

namespace {

// The controls that the guide names, by the classic form's names.
constexpr const char* PartNames[] = {
    "lbllurok", "panel2", "lblDen", "edt1", "edt2", "edt11", "img2", "img1", "img3", "img4",
    "ProgressBar1", "ProgressBar2", "lbl1",
};

void PrintPlace(const char* name, const QRect& place) {
    std::printf("%s %d %d %d %d\n", name, place.x(), place.y(), place.width(), place.height());
}

// The menus are actions of the menu bar, not widgets of their own.
void PrintMenuPlaces(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    for (QMenu* menu : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect inBar = bar->actionGeometry(menu->menuAction());
        const QRect place(bar->mapTo(&window, inBar.topLeft()), inBar.size());
        PrintPlace(menu->objectName().toLatin1().constData(), place);
    }
}

void PrintPlaces(QMainWindow& window) {
    PrintMenuPlaces(window);
    for (const char* name : PartNames) {
        const auto* part = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (part != nullptr) {
            PrintPlace(name, QRect(part->mapTo(&window, QPoint(0, 0)), part->size()));
        }
    }
    std::puts("end");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    urokolad::AskForHighDensityScaling();
    QApplication application(argc, argv);
    QTimer lookForLesson;
    return urokolad::RunProgram(application, [&lookForLesson](QWidget& made) {
        auto& window = static_cast<QMainWindow&>(made);
        const auto* lessonLabel = window.findChild<QLabel*>(QStringLiteral("lbllurok"));
        QObject::connect(&lookForLesson, &QTimer::timeout, &window, [&window, &lookForLesson, lessonLabel] {
            if (!lessonLabel->text().isEmpty()) {
                lookForLesson.stop();
                PrintPlaces(window);
            }
        });
        lookForLesson.start(100);
    });
}
