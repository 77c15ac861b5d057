// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/plan_export.h"

#include "veltrix/classic/listing_writer.h"
#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

namespace veltrix {

namespace {

// Words the figure the user asked for in the plan's own terms. The Bits case breaks out of the
// switch, so the bits wording after it is also what any mode value outside the three cases gets.
std::string askedFor(const SubnetPlan &plan)
{
    switch (plan.mode) {
    case PlanningMode::Subnets:
        return filled(coreText("Veltrix", "%1 subnets"), {decimalText(plan.asked)});
    case PlanningMode::Hosts:
        return filled(coreText("Veltrix", "%1 hosts per subnet"), {decimalText(plan.asked)});
    case PlanningMode::Bits:
        break;
    }
    return filled(coreText("Veltrix", "%1 bits borrowed"), {decimalText(plan.asked)});
}

// The subnet an address lies in, with its range, or that the plan leaves it out.
std::string ownSubnet(const SubnetPlan &plan, Address address)
{
    // The first and last addresses are worked out before the checks because all three messages
    // show them.
    const auto subnet = plan.subnetOf(address);
    const std::string first = dottedText(plan.subnetAddress(subnet));
    const std::string last = dottedText(plan.broadcastAddress(subnet));
    // Counting subnet zero, both ends are subnets like the others.
    const bool unused = !plan.countsSubnetZero();
    // When the plan does not count subnet zero, the first index (0) and the last index
    // (allSubnets() - 1) are reported as left out, and every other index gets the full range.
    if (unused && subnet == 0)
        return filled(coreText("Veltrix", "subnet zero (%1 - %2), which this plan does not use"), {first, last});
    if (unused && subnet == plan.allSubnets() - 1)
        return filled(
            coreText("Veltrix", "the all-ones subnet (%1 - %2), which this plan does not use"), {first, last});
    return filled(coreText("Veltrix", "subnet %1, %2/%3, hosts %4 - %5, broadcast %6"),
        {decimalText(subnet), first, decimalText(plan.prefix()), dottedText(plan.subnetAddress(subnet) + 1),
            dottedText(plan.broadcastAddress(subnet) - 1), last});
}

} // namespace

// Builds the plain-text summary one fact per line. The address lines come from the accepted
// octets, and the mask, counts and subnets come from the applied plan.
std::string planSummary(const AddressState &address, const SubnetPlan &plan)
{
    // The class letter is passed as a one-character string built from its address and a length of
    // 1.
    const char letter = classLetterOf(plan.addressClass);
    const auto &octets = address.accepted;
    // The entered address is rebuilt from the accepted octets so that ownSubnet can place it in
    // the plan.
    const Address entered = addressOf(octets[0], octets[1], octets[2], octets[3]);
    const std::string lines[] = {
        filled(coreText("Veltrix", "Address: %1, Class %2"), {dottedForm(address.accepted), {&letter, 1}}),
        filled(coreText("Veltrix", "Asked for: %1"), {askedFor(plan)}),
        filled(coreText("Veltrix", "Subnet mask: %1 (/%2)"), {dottedText(plan.mask()), decimalText(plan.prefix())}),
        filled(coreText("Veltrix", "Wildcard mask: %1"), {dottedText(~plan.mask())}),
        filled(coreText("Veltrix", "Bits borrowed: %1"), {decimalText(plan.bitsBorrowed)}),
        filled(coreText("Veltrix", "Usable subnets: %1"), {decimalText(plan.usableSubnets())}),
        filled(coreText("Veltrix", "Usable hosts per subnet: %1"), {decimalText(plan.usableHosts())}),
        filled(coreText("Veltrix", "Network address: %1"), {dottedText(plan.network)}),
        filled(coreText("Veltrix", "All-ones subnet: %1"), {dottedText(plan.subnetAddress(plan.allSubnets() - 1))}),
        filled(coreText("Veltrix", "%1 lies in %2"), {dottedText(entered), ownSubnet(plan, entered)}),
    };
    // Every line ends in "\n", the last one included.
    std::string text;
    for (const auto &line : lines)
        text += line + "\n";
    return text;
}

void PlanExport::saveListing()
{
    const auto &plan = m_plan.applied;
    const std::string suggested = "subnets-" + dottedText(plan.network) + "-" + decimalText(plan.prefix()) + ".csv";
    const std::string path = m_screen.dialogs.saveFileBox(coreText("Veltrix", "Save Listing As"), suggested);
    // An empty path means the save dialog was dismissed, so nothing is written.
    if (path.empty())
        return;
    // The output format is chosen from the path the user picked, not from the suggested name.
    ListingWriter writer(plan, formatForPath(path));
    const auto outcome = m_screen.dialogs.saveFile(path, writer);
    // Only a Failed outcome is reported; any other outcome kind ends silently.
    if (outcome.kind == SaveOutcome::Kind::Failed)
        m_screen.dialogs.messageBox(
            filled(coreText("Veltrix", "The listing could not be saved to %1: %2."), {path, outcome.reason}),
            coreText("Veltrix", "Save Listing"));
}

// Copies the same text planSummary builds, for the accepted address and the applied plan.
void PlanExport::copySummary()
{
    m_screen.dialogs.copyToClipboard(planSummary(m_address, m_plan.applied));
}

} // namespace veltrix
