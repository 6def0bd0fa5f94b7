// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets windows, with the probe of the program's own first frame: an empty
// window, or with the argument "text" a window that shows one line of text, which is the smallest
// window that starts the font system as every window with text must.
#include "FirstFrameProbe.h"

#include <QLabel>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool withText = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QLabel window(withText ? QStringLiteral("Hello, world!") : QString());
    window.resize(601, 698);
    window.setWindowTitle(QStringLiteral("Baseline"));
    urokolad::bench::FirstFrameProbe probe(window);
    window.show();
    return application.exec();
}
