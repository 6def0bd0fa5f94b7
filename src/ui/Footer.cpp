// SPDX-License-Identifier: GPL-3.0-or-later
// The footer's two labels.
#include "ui/Footer.h"

#include "BuildInfo.h"
#include "ui/Look.h"

namespace urokolad {

void CreateFooter(QWidget* surface) {
    CreateLabel(surface, QStringLiteral("lbl1"), QRect(168, 584, 0, 20), FooterFont())
        ->setCaption(QStringLiteral("Розробка: команда програми «Уроколад»"));
    CreateLabel(surface, QStringLiteral("lbl2"), QRect(80, 616, 0, 20), FooterFont())
        ->setCaption(QStringLiteral("Побажання та пропозиції пишіть на ") +
                     QString::fromUtf8(BuildInfo::ContactAddress));
}

} // namespace urokolad
