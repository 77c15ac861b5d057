// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/calculator.h"

#include "veltrix/localization.h"
#include "veltrix/text_forms.h"

namespace veltrix {

void Calculator::load()
{
    for (const auto button : kPagingButtons)
        m_screen.fields.setPagingEnabled(button, false);
    m_address.resetStartState();
    updateCommands();
}

void Calculator::updateCommands()
{
    bool classChosen = false;
    for (const auto option : kAddressClasses)
        classChosen = classChosen || m_screen.fields.classSelected(option);
    for (const auto command : {UserEvent::PlanBySubnets, UserEvent::PlanByHosts, UserEvent::PlanByBits})
        m_screen.fields.setCommandEnabled(command, classChosen);
    const bool planShown = m_planning.planShown();
    for (const auto command : {UserEvent::SaveListing, UserEvent::CopySummary, UserEvent::GoToSubnet,
             UserEvent::FindHost, UserEvent::FirstPage, UserEvent::LastPage})
        m_screen.fields.setCommandEnabled(command, planShown);
}

HostRequest Calculator::run(UserEvent event)
{
    const HostRequest request = runOperation(event);
    updateCommands();
    return request;
}

HostRequest Calculator::runOperation(UserEvent event)
{
    switch (event) {
    case UserEvent::NewAddress:
        // An address in CIDR notation answers By Bits Borrowed at once.
        if (const auto bits = m_address.newAddress())
            m_planning.planWithAnswer(PlanningMode::Bits, decimalText(*bits));
        break;
    case UserEvent::SaveListing:
        m_export.saveListing();
        break;
    case UserEvent::CopySummary:
        m_export.copySummary();
        break;
    case UserEvent::Exit:
        return HostRequest::Exit;
    case UserEvent::PlanBySubnets:
    case UserEvent::PlanByHosts:
    case UserEvent::PlanByBits:
        m_planning.choosePlanningMode(*planningModeOf(event));
        break;
    case UserEvent::ExplainPlan:
        return HostRequest::ExplanationWindow;
    case UserEvent::Practice:
        return HostRequest::PracticeWindow;
    case UserEvent::NetworkPlanner:
        return HostRequest::PlannerWindow;
    case UserEvent::GoToSubnet:
        m_finder.goToSubnet();
        break;
    case UserEvent::FindHost:
        m_finder.findHost();
        break;
    case UserEvent::FirstPage:
        m_finder.firstPage();
        break;
    case UserEvent::LastPage:
        m_finder.lastPage();
        break;
    case UserEvent::AboutVeltrix:
        return HostRequest::AboutWindow;
    case UserEvent::VisitMaker:
        return HostRequest::WebWindow;
    case UserEvent::NextPage:
        m_listing.nextSubnets();
        break;
    case UserEvent::PrevPage:
        m_listing.prevSubnets();
        break;
    case UserEvent::ChooseClassA:
    case UserEvent::ChooseClassB:
    case UserEvent::ChooseClassC:
        // The option is already selected by the user's click; the address decides again.
        m_address.classifyAddress();
        break;
    }
    return HostRequest::None;
}

bool Calculator::accepts(UserEvent event) const
{
    if (event == UserEvent::NextPage)
        return m_screen.fields.pagingEnabled(PagingButton::NextPage);
    if (event == UserEvent::PrevPage)
        return m_screen.fields.pagingEnabled(PagingButton::PrevPage);
    if (const auto addressClass = chosenClass(event))
        return m_screen.fields.classEnabled(*addressClass);
    return m_screen.fields.commandEnabled(event);
}

std::string farewellText(std::string_view makerAddress)
{
    return filled(coreText("Veltrix", "If you like Veltrix, please visit %1"), {makerAddress});
}

void exitProgram(DialogServices &dialogs, std::string_view makerAddress)
{
    dialogs.messageBox(farewellText(makerAddress), "Veltrix");
    dialogs.endProgram();
}

} // namespace veltrix
