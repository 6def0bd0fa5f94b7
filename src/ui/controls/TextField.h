// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line text field of the day editor, with the per-character hook of the time fields.
#pragma once

#include <QLineEdit>

#include <functional>

namespace urokolad {

class TextField : public QLineEdit {
public:
    // Sees each typed character as its Windows-1251 code before the field takes it, and may
    // overwrite it or set it to 0 to drop the key press.
    using KeyPressHook = std::function<void(unsigned char& key)>;

    explicit TextField(QWidget* parent);

    void setKeyPressHook(KeyPressHook hook) { keyPressHook_ = std::move(hook); }
    // Characters that the schedule file cannot hold turn into "?" as they enter, so the field shows
    // what will be saved.
    void keepToWindows1251();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyPressHook keyPressHook_;
};

} // namespace urokolad
