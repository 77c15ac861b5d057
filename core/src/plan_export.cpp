// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/plan_export.h"

#include "veltrix/listing_writer.h"
#include "veltrix/text_forms.h"

namespace veltrix {

std::string planSummary(const AddressState &address, const SubnetPlan &plan)
{
    const char letter = "ABC"[static_cast<int>(plan.addressClass)];
    std::string text = "Address: " + dottedForm(address.accepted) + ", Class " + letter + "\n";
    text += "Subnet mask: " + dottedText(plan.mask()) + " (/" + decimalText(plan.prefix()) + ")\n";
    text += "Bits borrowed: " + decimalText(plan.bitsBorrowed) + "\n";
    text += "Usable subnets: " + decimalText(plan.usableSubnets()) + "\n";
    text += "Usable hosts per subnet: " + decimalText(plan.usableHosts()) + "\n";
    text += "Network address: " + dottedText(plan.network) + "\n";
    text += "All-ones subnet: " + dottedText(plan.subnetAddress(plan.allSubnets() - 1)) + "\n";
    return text;
}

void PlanExport::saveListing()
{
    const auto &plan = m_plan.applied;
    const std::string suggested = "subnets-" + dottedText(plan.network) + "-" + decimalText(plan.prefix()) + ".csv";
    const std::string path = m_screen.dialogs.saveFileBox("Save Listing As", suggested);
    if (path.empty())
        return;
    ListingWriter writer(plan, formatForPath(path));
    const auto outcome = m_screen.dialogs.saveFile(path, writer);
    if (outcome.kind == SaveOutcome::Kind::Failed)
        m_screen.dialogs.messageBox(
            "The listing could not be saved to " + path + ": " + outcome.reason + ".", "Save Listing");
}

void PlanExport::copySummary()
{
    m_screen.dialogs.copyToClipboard(planSummary(m_address, m_plan.applied));
}

} // namespace veltrix
