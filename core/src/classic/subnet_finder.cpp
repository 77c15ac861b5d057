// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/subnet_finder.h"

#include "veltrix/classic/address_text.h"
#include "veltrix/classic/subnet_listing.h"
#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <string>

namespace veltrix {

namespace {

// Why a subnet the plan leaves out has no entry: the 2ⁿ − 2 rule, in this plan's figures.
std::string unusedSubnetText(const SubnetPlan &plan, std::string_view host, bool allOnes, std::int64_t subnet)
{
    // The all-ones flag only picks the wording; both texts take the same six figures. The last
    // figure is usableSubnets, because the usable run is numbered from 1, e.g. 3 bits gives
    // subnets 1 to 6.
    const auto bits = plan.bitsBorrowed;
    const auto text = allOnes ? coreText("Veltrix",
                          "%1 lies in the all-ones subnet (%2 - %3), which this plan does not use: with %4 "
                          "borrowed bits it has %5 usable subnets, from subnet 1 to subnet %6.")
                              : coreText("Veltrix",
                                  "%1 lies in subnet zero (%2 - %3), which this plan does not use: with %4 borrowed "
                                  "bits it has %5 usable subnets, from subnet 1 to subnet %6.");
    return filled(text,
        {host, dottedText(plan.subnetAddress(subnet)), dottedText(plan.broadcastAddress(subnet)), decimalText(bits),
            twoToTheMinusTwo(bits), groupedDecimal(plan.usableSubnets())});
}

} // namespace

// Rebuilds the page holding the subnet, marks it as found, then selects its entry. The selection
// has to follow, because the span refers to the page text just built.
void SubnetFinder::showSubnet(std::int64_t subnet)
{
    const auto entry = m_listing.showPageHolding(subnet);
    m_listing.markFound(subnet);
    m_screen.fields.selectInList(entry.begin, entry.end);
}

// Asks again until a number within the usable range is entered or the box is left empty. The typed
// text is passed back so the retry shows what was entered.
void SubnetFinder::goToSubnet()
{
    const auto &plan = m_plan.applied;
    const auto first = plan.firstUsable();
    const auto last = plan.lastUsable();
    // Counting subnet zero moves the first usable subnet from 1 to 0, so the prompt and error
    // wording change with it.
    const bool fromZero = plan.countsSubnetZero();
    const std::string title = coreText("Veltrix", "Go to Subnet");
    const std::string prompt = filled(fromZero ? coreText("Veltrix", "Go to which subnet? (0 to %1)")
                                               : coreText("Veltrix", "Go to which subnet? (1 to %1)"),
        {groupedDecimal(last)});
    std::string typed;
    for (;;) {
        typed = m_screen.dialogs.inputBox(prompt, title, typed);
        if (typed.empty())
            return;
        const auto subnet = readWholeNumber(typed, m_screen.dialogs.digitGroupSeparator());
        if (subnet && *subnet >= first && *subnet <= last) {
            // Going to a subnet by number drops any host found earlier, so foundHost stops
            // reporting it.
            m_hostSubnet.reset();
            showSubnet(*subnet);
            return;
        }
        m_screen.dialogs.messageBox(filled(fromZero ? coreText("Veltrix", "Please enter a whole number from 0 to %1.")
                                                    : coreText("Veltrix", "Please enter a whole number from 1 to %1."),
                                        {groupedDecimal(last)}),
            title);
    }
}

// Asks for an address until it parses and lies in the plan's network, then shows its subnet. A
// host in subnet zero or the all-ones subnet when they are left out gets the reason and ends the
// search.
void SubnetFinder::findHost()
{
    const auto &plan = m_plan.applied;
    const std::string network = dottedText(plan.network);
    const std::string title = coreText("Veltrix", "Find Host");
    const std::string prompt
        = filled(coreText("Veltrix", "Find which host? Enter an address in the network %1."), {network});
    std::string typed;
    for (;;) {
        typed = m_screen.dialogs.inputBox(prompt, title, typed);
        if (typed.empty())
            return;
        // An address that fails to parse, or that lies outside the network, is asked for again
        // with the previous text kept.
        const auto octets = readDottedAddress(typed);
        if (!octets) {
            m_screen.dialogs.messageBox(
                coreText(
                    "Veltrix", "Please check the address for errors: four numbers from 0 to 255, separated by dots."),
                title);
            continue;
        }
        const Address host = addressOf((*octets)[0], (*octets)[1], (*octets)[2], (*octets)[3]);
        const std::string hostText = dottedText(host);
        if (!plan.inNetwork(host)) {
            m_screen.dialogs.messageBox(
                filled(coreText("Veltrix", "%1 is not in the network %2 that this plan divides."), {hostText, network}),
                title);
            continue;
        }
        // Below the first usable subnet can only be subnet zero, and above the last usable one
        // only the all-ones subnet.
        const auto subnet = plan.subnetOf(host);
        if (subnet < plan.firstUsable()) {
            m_screen.dialogs.messageBox(unusedSubnetText(plan, hostText, false, subnet), title);
            return;
        }
        if (subnet > plan.lastUsable()) {
            m_screen.dialogs.messageBox(unusedSubnetText(plan, hostText, true, subnet), title);
            return;
        }
        // The subnet is shown before the host and its subnet are stored together, and foundHost
        // checks that pair.
        showSubnet(subnet);
        m_host = host;
        m_hostSubnet = subnet;
        const auto number = groupedDecimal(subnet);
        // A network or broadcast address is still shown and selected, with a note that it is not a
        // usable host.
        if (host == plan.subnetAddress(subnet))
            m_screen.dialogs.messageBox(
                filled(coreText("Veltrix", "%1 is the network address of subnet %2, not a usable host."),
                    {hostText, number}),
                title);
        else if (host == plan.broadcastAddress(subnet))
            m_screen.dialogs.messageBox(
                filled(coreText("Veltrix", "%1 is the broadcast address of subnet %2, not a usable host."),
                    {hostText, number}),
                title);
        return;
    }
}

// Reports the found host only while the listing still marks the same subnet as found.
std::optional<Address> SubnetFinder::foundHost() const
{
    // A new plan forgets the subnet found, and with it the host.
    if (!m_hostSubnet || m_listing.cursor().foundSubnet != m_hostSubnet)
        return std::nullopt;
    return m_host;
}

// Shows the page holding the first usable subnet, which is 0 or 1 depending on the counting.
void SubnetFinder::firstPage()
{
    m_listing.showPageHolding(m_plan.applied.firstUsable());
}

// Shows the page holding the last usable subnet.
void SubnetFinder::lastPage()
{
    m_listing.showPageHolding(m_plan.applied.lastUsable());
}

} // namespace veltrix
