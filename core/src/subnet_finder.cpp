// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/subnet_finder.h"

#include "veltrix/address_text.h"
#include "veltrix/subnet_listing.h"
#include "veltrix/text_forms.h"

#include <string>

namespace veltrix {

namespace {

constexpr std::string_view kGoTitle = "Go to Subnet";
constexpr std::string_view kFindTitle = "Find Host";

// Why a subnet the plan leaves out has no entry: the 2ⁿ − 2 rule, in this plan's figures.
std::string unusedSubnetText(const SubnetPlan &plan, std::string_view host, std::string_view which, std::int64_t subnet)
{
    const auto bits = plan.bitsBorrowed;
    return std::string{host} + " lies in " + std::string{which} + " (" + dottedText(plan.subnetAddress(subnet)) + " - "
        + dottedText(plan.broadcastAddress(subnet)) + "), which this plan does not use: with " + decimalText(bits)
        + " borrowed bits it has " + twoToTheMinusTwo(bits) + " usable subnets, from subnet 1 to subnet "
        + groupedDecimal(plan.usableSubnets()) + ".";
}

} // namespace

void SubnetFinder::showSubnet(std::int64_t subnet)
{
    const auto entry = m_listing.showPageHolding(subnet);
    m_listing.markFound(subnet);
    m_screen.fields.selectInList(entry.begin, entry.end);
}

void SubnetFinder::goToSubnet()
{
    const auto last = m_plan.applied.usableSubnets();
    const std::string prompt = "Go to which subnet? (1 to " + groupedDecimal(last) + ")";
    std::string typed;
    for (;;) {
        typed = m_screen.dialogs.inputBox(prompt, kGoTitle, typed);
        if (typed.empty())
            return;
        const auto subnet = readWholeNumber(typed);
        if (subnet && *subnet >= 1 && *subnet <= last) {
            showSubnet(*subnet);
            return;
        }
        m_screen.dialogs.messageBox("Please enter a whole number from 1 to " + groupedDecimal(last) + ".", kGoTitle);
    }
}

void SubnetFinder::findHost()
{
    const auto &plan = m_plan.applied;
    const std::string network = dottedText(plan.network);
    const std::string prompt = "Find which host? Enter an address in the network " + network + ".";
    std::string typed;
    for (;;) {
        typed = m_screen.dialogs.inputBox(prompt, kFindTitle, typed);
        if (typed.empty())
            return;
        const auto octets = readDottedAddress(typed);
        if (!octets) {
            m_screen.dialogs.messageBox(
                "Please check the address for errors: four numbers from 0 to 255, separated by dots.", kFindTitle);
            continue;
        }
        const Address host = addressOf((*octets)[0], (*octets)[1], (*octets)[2], (*octets)[3]);
        const std::string hostText = dottedText(host);
        if (!plan.inNetwork(host)) {
            m_screen.dialogs.messageBox(
                hostText + " is not in the network " + network + " that this plan divides.", kFindTitle);
            continue;
        }
        const auto subnet = plan.subnetOf(host);
        if (subnet == 0) {
            m_screen.dialogs.messageBox(unusedSubnetText(plan, hostText, "subnet zero", subnet), kFindTitle);
            return;
        }
        if (subnet == plan.allSubnets() - 1) {
            m_screen.dialogs.messageBox(unusedSubnetText(plan, hostText, "the all-ones subnet", subnet), kFindTitle);
            return;
        }
        showSubnet(subnet);
        const auto number = groupedDecimal(subnet);
        if (host == plan.subnetAddress(subnet))
            m_screen.dialogs.messageBox(
                hostText + " is the network address of subnet " + number + ", not a usable host.", kFindTitle);
        else if (host == plan.broadcastAddress(subnet))
            m_screen.dialogs.messageBox(
                hostText + " is the broadcast address of subnet " + number + ", not a usable host.", kFindTitle);
        return;
    }
}

void SubnetFinder::firstPage()
{
    m_listing.showPageHolding(1);
}

void SubnetFinder::lastPage()
{
    m_listing.showPageHolding(m_plan.applied.usableSubnets());
}

} // namespace veltrix
