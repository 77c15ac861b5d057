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
            m_practice.emplace(1, countingInForce());
        break;
    case UserEvent::NetworkPlanner:
        // Made on first use and kept when closed, as the window is.
        if (!m_planner)
            m_planner.emplace(m_dialogs);
        m_plannerOpen = true;
        break;
    default:
        break; // the About and web windows: none without a display
    }
}

SubnetCounting HeadlessHost::countingInForce() const
{
    return m_calculator.planning().state().counting;
}

std::string HeadlessHost::stateLine()
{
    return stateJson(shownOn(m_display), m_calculator, m_dialogs.clipboard(), m_explaining,
        m_practice ? &*m_practice : nullptr, m_plannerOpen ? plannerJson(m_plannerForm, *m_planner) : std::string{});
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
        session.startSet(command->setNumber, countingInForce());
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

bool HeadlessHost::planner(const std::string &argument)
{
    const auto command = readPlannerCommand(argument);
    if (!command || !m_plannerOpen)
        return false;
    auto &session = *m_planner;
    auto &form = m_plannerForm;
    using enum PlannerCommand::Verb;
    switch (command->verb) {
    case Network:
        form.network = command->text;
        break;
    case Mode:
        form.mode = command->mode;
        break;
    case Split:
        form.splitBy = command->splitBy;
        form.amount = command->second;
        break;
    case Request:
        form.requests.push_back({command->text, command->second});
        break;
    case Paste:
        if (const auto requests = session.readRequests(command->text))
            form.requests.insert(form.requests.end(), requests->begin(), requests->end());
        break;
    case Clear:
        form.requests.clear();
        form.list.clear();
        break;
    case PointToPoint31:
        form.pointToPoint31 = command->on;
        break;
    case Range:
        form.rangeFirst = command->text;
        form.rangeLast = command->second;
        break;
    case List:
        form.list += (form.list.empty() ? "" : "\n") + command->text;
        break;
    case Calculate:
        if (session.calculate(form))
            m_plannerSelection.reset();
        break;
    case Jump:
        if (session.jumpTo(command->text))
            m_plannerSelection.reset();
        break;
    case Select:
        if (const auto &table = session.table(); table && table->lastRow()) {
            const Uint128 last = std::min(command->last, *table->lastRow());
            if (command->first <= last) {
                session.setCurrentRow(command->first);
                m_plannerSelection = std::pair{command->first, last};
            }
        }
        break;
    case Copy:
        if (m_plannerSelection)
            session.copyRows(m_plannerSelection->first, m_plannerSelection->second);
        else if (session.currentRow())
            session.copyRows(*session.currentRow(), *session.currentRow());
        break;
    case Export:
        session.exportTable(command->text);
        break;
    case Save:
        session.savePlan(command->text, form);
        break;
    case Open:
        if (session.openPlan(command->text)) {
            form = session.input();
            m_plannerSelection.reset();
        }
        break;
    case Close:
        m_plannerOpen = false;
        break;
    }
    return true;
}

} // namespace veltrix::scenario
