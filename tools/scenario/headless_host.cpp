// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "headless_host.h"

namespace veltrix::scenario {

HeadlessHost::HeadlessHost(ScenarioDialogs &dialogs, std::string makerAddress)
    : m_dialogs(dialogs), m_makerAddress(std::move(makerAddress)), m_calculator(m_display, dialogs)
{
    m_display.forwardEventsTo(m_calculator);
    m_calculator.load();
}

void HeadlessHost::act(const EventControl &control)
{
    const auto request = m_display.act(control.event);
    if (request == HostRequest::Exit)
        exitProgram(m_dialogs, m_makerAddress);
    // No window to close: the explanation is kept from the first Explain Plan on.
    if (request == HostRequest::ExplanationWindow)
        m_explaining = true;
}

std::string HeadlessHost::stateLine()
{
    return stateJson(m_display, m_calculator, m_dialogs.clipboard(), m_explaining);
}

} // namespace veltrix::scenario
