// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons, placed under the editor's seven rows, with their keys: Ctrl+S saves, as in
// every other program; Ctrl+Page Up and Ctrl+Page Down step between the weekdays as between the
// pages or tabs of a window, and no field uses them; the copy of the times to the whole week, which
// overwrites the other days, takes Ctrl+Shift+C, beside the fields' own Ctrl+C.
#include "ui/PictureButtons.h"

#include "ui/controls/PictureButton.h"

namespace urokolad {
namespace {

void CreateButton(QWidget* panel, const char* name, int left, const QString& picture, const QString& toolTip,
                  const QKeySequence& key, const std::function<void()>& command) {
    auto* button = new PictureButton(panel, QRect(left, 368, 72, 73), picture, toolTip);
    button->setObjectName(QString::fromLatin1(name));
    button->setClickHandler(command);
    button->setKey(key);
}

} // namespace

void CreatePictureButtons(QWidget* panel, const PictureButtonCommands& commands) {
    CreateButton(panel, "img2", 17, QStringLiteral(":/pictures/previous.jpg"),
                 QStringLiteral("На початок тижня"), QKeySequence(QStringLiteral("Ctrl+PgUp")),
                 commands.PreviousDay);
    CreateButton(panel, "img1", 113, QStringLiteral(":/pictures/next.jpg"), QStringLiteral("На кінець тижня"),
                 QKeySequence(QStringLiteral("Ctrl+PgDown")), commands.NextDay);
    CreateButton(panel, "img3", 201, QStringLiteral(":/pictures/save.jpg"), QStringLiteral("Зберегти данні"),
                 QKeySequence(QStringLiteral("Ctrl+S")), commands.Save);
    CreateButton(panel, "img4", 289, QStringLiteral(":/pictures/copy.jpg"), QStringLiteral("Скопіювати час"),
                 QKeySequence(QStringLiteral("Ctrl+Shift+C")), commands.CopyTimes);
}

} // namespace urokolad
