// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line text field that hands the characters of each key press to its owner's filter
// before it takes them, for fields that take some characters only, or take others in their place.
#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

namespace urokolad {

class TextField : public QLineEdit {
    Q_OBJECT

public:
    // Gives what the field takes of a key press's typed characters: the same, others, or nothing,
    // which drops the key press.
    using TypedTextFilter = std::function<QString(const QString& typed)>;

    explicit TextField(QWidget* parent);

    void setTypedTextFilter(TypedTextFilter filter) { typedTextFilter_ = std::move(filter); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TypedTextFilter typedTextFilter_;
};

} // namespace urokolad
