// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include "scenario.h"

namespace veltrix::scenario {

// Runs the script against the real windows, with only the dialogs scripted.
int runWindowScenario(int argc, char **argv, ScenarioDialogs &dialogs, ScenarioIo &io);

} // namespace veltrix::scenario
