// The program's two modal boxes, behind one small interface so that tests can answer them.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <QStyle>

#include <memory>
#include <optional>

namespace urokolad {

inline const QString ApplicationTitle = QStringLiteral("Програма розкладу дзвоників");

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Both return when the user has closed the box.
    virtual void ShowInformation(const QString& message) = 0;
    virtual void ShowError(const QString& message) = 0;
};

// Parentless dialogs titled with the application title and centred on the screen, their text
// wrapped to half the screen's width, with one "OK" that Enter and Escape both press. The error box
// shows the stop icon. A box shown before the main window comes up alone.
class DialogMessageBoxes : public MessageBoxes {
public:
    void ShowInformation(const QString& message) override;
    void ShowError(const QString& message) override;
};

// A box as it comes up on a screen of the given available area, not yet shown: the error box has
// the stop icon, the information box none.
std::unique_ptr<QDialog> MakeBox(const QString& message, std::optional<QStyle::StandardPixmap> icon,
                                 const QRect& screen);

// A failure's message as the error box shows it: with a full stop added when its last character
// sorts after "." (letters, digits, ":"), and not after ".", "!", ")", "," or "'".
QString WithFullStop(const QString& message);

} // namespace urokolad
