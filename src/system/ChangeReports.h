// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the system reports every change to the files in a folder, whoever makes it. A local
// disk's file system does: every write passes through this computer's kernel. A network share does
// not: a change made on another computer reaches the server, and nothing reports it here (measured
// with a Samba share through smbnetfs: no inotify event at all). Where the answer is unsure it is
// no, which costs only more frequent checks. One file per platform.
#pragma once

#include <QString>

namespace urokolad {

bool SystemReportsEveryChangeIn(const QString& folder);

} // namespace urokolad
