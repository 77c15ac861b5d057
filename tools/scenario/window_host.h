// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "scenario.h"

namespace veltrix::scenario {

// Runs the script against the real windows, with only the dialogs scripted.
int runWindowScenario(int argc, char **argv, ScenarioDialogs &dialogs, ScenarioIo &io);

} // namespace veltrix::scenario
