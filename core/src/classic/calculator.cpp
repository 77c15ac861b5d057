// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/calculator.h"

#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

namespace veltrix {

// Leaves both paging buttons disabled, resets the address part to its start state and gives
// planning the counting held in m_planState. Only then does it refresh the commands, so their
// enabled states are worked out from that fresh state.
void Calculator::load()
{
    for (const auto button : kPagingButtons)
        m_screen.fields.setPagingEnabled(button, false);
    m_address.resetStartState();
    m_planning.setCounting(m_planState.counting);
    updateCommands();
}

// Recomputes the enabled state of these nine commands from accepts(). It must run after anything
// that changes whether a plan is shown, whether a class is known, or where the listing's pages
// stand.
void Calculator::updateCommands()
{
    for (const auto command : {UserEvent::PlanBySubnets, UserEvent::PlanByHosts, UserEvent::PlanByBits,
             UserEvent::SaveListing, UserEvent::CopySummary, UserEvent::GoToSubnet, UserEvent::FindHost,
             UserEvent::FirstPage, UserEvent::LastPage})
        m_screen.fields.setCommandEnabled(command, accepts(command));
}

// The order matters here. A refused event is dropped before its owner is looked up. Host-owned
// events go back to the caller without running and without refreshing commands. Calculator events
// run first and then refresh the commands, because running one can change what accepts() answers.
EventRun Calculator::run(UserEvent event)
{
    if (!accepts(event))
        return EventRun::Ignored;
    if (ownerOf(event) == EventOwner::Host)
        return EventRun::ForHost;
    runOperation(event);
    updateCommands();
    return EventRun::Done;
}

void Calculator::runOperation(UserEvent event)
{
    switch (event) {
    case UserEvent::NewAddress:
        // An address in CIDR notation answers By Bits Borrowed at once.
        if (const auto bits = m_address.newAddress(m_planState.counting))
            m_planning.choosePlanningMode(PlanningMode::Bits, decimalText(*bits));
        break;
    case UserEvent::SaveListing:
        m_export.saveListing();
        break;
    case UserEvent::CopySummary:
        m_export.copySummary();
        break;
    case UserEvent::PlanBySubnets:
    case UserEvent::PlanByHosts:
    case UserEvent::PlanByBits:
        // planningModeOf gives a mode for each of these three events, so the optional dereferenced
        // here always holds one.
        m_planning.choosePlanningMode(*planningModeOf(event));
        break;
    case UserEvent::CountSubnetZero:
        // Flips between the two conventions, so each CountSubnetZero event toggles the setting.
        setCounting(
            m_planState.counting == SubnetCounting::Classic ? SubnetCounting::SubnetZero : SubnetCounting::Classic);
        break;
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
    case UserEvent::NextPage:
        m_listing.nextSubnets();
        break;
    case UserEvent::PrevPage:
        m_listing.prevSubnets();
        break;
    case UserEvent::ChooseClassA:
    case UserEvent::ChooseClassB:
    case UserEvent::ChooseClassC:
        // chosenClass maps each of the three choose-class events to a class, so the dereference
        // always has a value.
        m_address.chooseClass(*chosenClass(event));
        break;
    default:
        break; // the host's events: run() hands them back before they come here
    }
}

// When planning.setCounting returns false, the address part's plan is cleared. The commands are
// refreshed either way, since the shown plan may have changed.
void Calculator::setCounting(SubnetCounting counting)
{
    if (!m_planning.setCounting(counting))
        m_address.clearPlan();
    updateCommands();
}

// Paging needs a shown plan and a page in that direction. The class choices follow
// classOptionsEnabled. The planning modes need a known address class. Export and finder commands
// need a shown plan. Every other event, the host's included, is accepted.
bool Calculator::accepts(UserEvent event) const
{
    const bool planShown = m_planning.planShown();
    switch (event) {
    case UserEvent::NextPage:
        return planShown && m_listing.morePagesAfter();
    case UserEvent::PrevPage:
        return planShown && m_listing.morePagesBefore();
    case UserEvent::ChooseClassA:
    case UserEvent::ChooseClassB:
    case UserEvent::ChooseClassC:
        return m_addressState.classOptionsEnabled;
    case UserEvent::PlanBySubnets:
    case UserEvent::PlanByHosts:
    case UserEvent::PlanByBits:
        return m_addressState.addressClass.has_value();
    case UserEvent::SaveListing:
    case UserEvent::CopySummary:
    case UserEvent::GoToSubnet:
    case UserEvent::FindHost:
    case UserEvent::FirstPage:
    case UserEvent::LastPage:
        return planShown;
    default:
        return true;
    }
}

// Puts makerAddress into the %1 slot of the localized farewell line.
std::string farewellText(std::string_view makerAddress)
{
    return filled(coreText("Veltrix", "If you like Veltrix, please visit %1"), {makerAddress});
}

void exitProgram(DialogServices &dialogs, std::string_view makerAddress)
{
    // The farewell box comes before endProgram, so the message is shown before the program ends.
    dialogs.messageBox(farewellText(makerAddress), "Veltrix");
    dialogs.endProgram();
}

} // namespace veltrix
