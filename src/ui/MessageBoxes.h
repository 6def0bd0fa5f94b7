// SPDX-License-Identifier: GPL-3.0-or-later
// The program's modal boxes, behind one small interface so that tests can answer them.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <QStyle>

#include <memory>

namespace urokolad {

inline const QString ApplicationTitle = QStringLiteral("Програма розкладу дзвоників");

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Each returns when the user has closed the box.
    virtual void ShowInformation(const QString& message) = 0;
    virtual void ShowError(const QString& message) = 0;
    // True for "Так"; "Ні", Escape and closing the box give false.
    virtual bool Ask(const QString& question) = 0;
};

// Parentless dialogs titled with the application title and centred on the screen, their text
// wrapped to half the screen's width. The information and error boxes have one "OK" that Enter and
// Escape both press; the error box shows the stop icon. The question box shows the question mark,
// with "Так" and "Ні", and "Ні" is what Enter presses: the question comes before writing over
// someone else's work. A box shown before the main window comes up alone.
class DialogMessageBoxes : public MessageBoxes {
public:
    void ShowInformation(const QString& message) override;
    void ShowError(const QString& message) override;
    bool Ask(const QString& question) override;
};

enum class BoxKind { Information, Error, Question };

// A box as it comes up on a screen of the given available area, not yet shown. It accepts on "OK"
// and "Так", and rejects on "Ні", Escape and its close button.
std::unique_ptr<QDialog> MakeBox(const QString& message, BoxKind kind, const QRect& screen);

// A failure's message as the error box shows it: with a full stop added when its last character
// sorts after "." (letters, digits, ":"), and not after ".", "!", ")", "," or "'".
QString WithFullStop(const QString& message);

} // namespace urokolad
