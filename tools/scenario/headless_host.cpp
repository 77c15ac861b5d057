// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "headless_host.h"

namespace veltrix::scenario {

HeadlessHost::HeadlessHost(ScenarioDialogs &dialogs, std::string makerAddress)
    : m_dialogs(dialogs), m_makerAddress(std::move(makerAddress)), m_calculator(m_display, dialogs)
{
    m_calculator.load();
}

void HeadlessHost::act(const EventControl &control)
{
    if (m_calculator.run(control.event) != EventRun::ForHost)
        return;
    switch (control.event) {
    case UserEvent::Exit:
        exitProgram(m_dialogs, m_makerAddress);
        break;
    case UserEvent::ExplainPlan:
        m_explaining = true; // no window to close: the explanation is kept from the first Explain Plan on
        break;
    case UserEvent::Practice:
        if (!m_practice)
            m_practice.emplace();
        break;
    default:
        break; // the About and web windows: none without a display
    }
}

std::string HeadlessHost::stateLine()
{
    return stateJson(
        shownOn(m_display), m_calculator, m_dialogs.clipboard(), m_explaining, m_practice ? &*m_practice : nullptr);
}

bool HeadlessHost::practice(const std::string &argument)
{
    const auto command = readPracticeCommand(argument);
    if (!command || !m_practice)
        return false;
    auto &session = *m_practice;
    switch (command->verb) {
    case PracticeCommand::Verb::Kinds:
        session.choose(command->kinds, session.difficulty());
        break;
    case PracticeCommand::Verb::Classes:
        session.choose(session.kinds(), command->difficulty);
        break;
    case PracticeCommand::Verb::Set:
        session.startSet(command->setNumber);
        break;
    case PracticeCommand::Verb::Fill:
        if (command->field < session.exercise().fields.size())
            session.type(command->field, command->text);
        break;
    case PracticeCommand::Verb::Check:
        session.check();
        break;
    case PracticeCommand::Verb::Reveal:
        session.reveal();
        break;
    case PracticeCommand::Verb::Next:
        session.next();
        break;
    }
    return true;
}

} // namespace veltrix::scenario
