// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons, placed under the editor's seven rows.
#include "ui/PictureButtons.h"

#include "ui/controls/PictureButton.h"

namespace urokolad {
namespace {

void CreateButton(QWidget* panel, const char* name, int left, const QString& picture, const QString& toolTip,
                  const std::function<void()>& command) {
    auto* button = new PictureButton(panel, QRect(left, 368, 72, 73), picture, toolTip);
    button->setObjectName(QString::fromLatin1(name));
    button->setClickHandler(command);
}

} // namespace

void CreatePictureButtons(QWidget* panel, const PictureButtonCommands& commands) {
    CreateButton(panel, "img2", 17, QStringLiteral(":/pictures/previous.jpg"),
                 QStringLiteral("На початок тижня"), commands.previousDay);
    CreateButton(panel, "img1", 113, QStringLiteral(":/pictures/next.jpg"), QStringLiteral("На кінець тижня"),
                 commands.nextDay);
    CreateButton(panel, "img3", 201, QStringLiteral(":/pictures/save.jpg"), QStringLiteral("Зберегти данні"),
                 commands.save);
    CreateButton(panel, "img4", 289, QStringLiteral(":/pictures/copy.jpg"), QStringLiteral("Скопіювати час"),
                 commands.copyTimes);
}

} // namespace urokolad
