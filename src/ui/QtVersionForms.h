// SPDX-License-Identifier: GPL-3.0-or-later
// The few forms in which Qt 5.15, which the legacy Windows builds (Windows 7 SP1 on, 32-bit too)
// use, differs from Qt 6; the rest of the window is written in forms that both versions have.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtGlobal>

namespace urokolad {

// The font with every property counted as set, so that a widget given it takes none from its parent.
inline QFont WithEveryPropertySet(QFont font) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    font.setResolveMask(QFont::AllPropertiesResolved);
#else
    font.resolve(QFont::AllPropertiesResolved);
#endif
    return font;
}

// Whether the font database draws the face from outlines at any size: a static function in Qt 6,
// one of a database object in Qt 5.
inline bool IsSmoothlyScalable(const QString& family, const QString& style) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QFontDatabase::isSmoothlyScalable(family, style);
#else
    return QFontDatabase().isSmoothlyScalable(family, style);
#endif
}

// Before the application is made. Qt 6 scales to the screen's density on its own, keeps its
// fractional factors (125 %, 150 %) unrounded and draws icons at the screen's density; Qt 5.15 does
// each only when asked.
inline void AskForHighDensityScaling() {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
}

} // namespace urokolad
