// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace veltrix::testing {

// Lets the windows finish what an action started: closes, deferred deletes
// and the checks they schedule, as the event loop would between two user actions.
inline void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace veltrix::testing
