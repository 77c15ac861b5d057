// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include "scenario.h"
#include "veltrix/calculator.h"
#include "veltrix/memory_display.h"

#include <string>

namespace veltrix::scenario {

// The calculator on in-memory fields: no windows, so the About and Visit
// commands show nothing, while the ways out still say goodbye and end.
class HeadlessHost final : public ScenarioHost {
public:
    HeadlessHost(DialogServices &dialogs, std::string makerAddress);

    bool menu(const std::string &name) override;
    bool click(const std::string &name) override;
    std::string stateLine() override;

private:
    DialogServices &m_dialogs;
    std::string m_makerAddress;
    MemoryDisplay m_display;
    Calculator m_calculator;
};

} // namespace veltrix::scenario
