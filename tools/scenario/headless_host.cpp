// Veltrix — classful IPv4 subnet calculator.
#include "headless_host.h"

namespace veltrix::scenario {

HeadlessHost::HeadlessHost(DialogServices &dialogs, std::string makerAddress)
    : m_dialogs(dialogs), m_makerAddress(std::move(makerAddress)), m_calculator(m_display, dialogs)
{
    m_display.forwardEventsTo(m_calculator);
    m_calculator.address().ResetStartState();
}

bool HeadlessHost::menu(const std::string &name)
{
    auto &planning = m_calculator.planning();
    if (name == "mnuFileNewAddress")
        m_calculator.address().NewAddress();
    else if (name == "mnuFileExit")
        ExitProgram(m_dialogs, m_makerAddress);
    else if (name == "mnuSubnetsNumSubnets")
        planning.ChoosePlanningMode(PlanningMode::Subnets);
    else if (name == "mnuSubnetsNumHosts")
        planning.ChoosePlanningMode(PlanningMode::Hosts);
    else if (name == "mnuSubnetsNumBits")
        planning.ChoosePlanningMode(PlanningMode::Bits);
    else if (name != "mnuAboutVeltrix" && name != "mnuAboutvis")
        return false;
    return true;
}

bool HeadlessHost::click(const std::string &name)
{
    for (const auto option : kClassOptions) {
        if (name == optionName(option)) {
            m_display.clickOption(option);
            return true;
        }
    }
    if (name == "Command1")
        ExitProgram(m_dialogs, m_makerAddress);
    else if (name == "Command4") {
        if (m_display.buttonEnabled(PagingButton::Command4))
            m_calculator.listing().NextSubnets();
    } else if (name == "Command5") {
        if (m_display.buttonEnabled(PagingButton::Command5))
            m_calculator.listing().PrevSubnets();
    } else {
        return false;
    }
    return true;
}

std::string HeadlessHost::stateLine() { return stateJson(m_display, m_calculator.state()); }

} // namespace veltrix::scenario
