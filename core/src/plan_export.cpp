// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/plan_export.h"

#include "veltrix/listing_writer.h"
#include "veltrix/localization.h"
#include "veltrix/text_forms.h"

namespace veltrix {

std::string planSummary(const AddressState &address, const SubnetPlan &plan)
{
    const char letter = classLetterOf(plan.addressClass);
    const std::string lines[] = {
        filled(coreText("Veltrix", "Address: %1, Class %2"), {dottedForm(address.accepted), {&letter, 1}}),
        filled(coreText("Veltrix", "Subnet mask: %1 (/%2)"), {dottedText(plan.mask()), decimalText(plan.prefix())}),
        filled(coreText("Veltrix", "Bits borrowed: %1"), {decimalText(plan.bitsBorrowed)}),
        filled(coreText("Veltrix", "Usable subnets: %1"), {decimalText(plan.usableSubnets())}),
        filled(coreText("Veltrix", "Usable hosts per subnet: %1"), {decimalText(plan.usableHosts())}),
        filled(coreText("Veltrix", "Network address: %1"), {dottedText(plan.network)}),
        filled(coreText("Veltrix", "All-ones subnet: %1"), {dottedText(plan.subnetAddress(plan.allSubnets() - 1))}),
    };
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
    if (path.empty())
        return;
    ListingWriter writer(plan, formatForPath(path));
    const auto outcome = m_screen.dialogs.saveFile(path, writer);
    if (outcome.kind == SaveOutcome::Kind::Failed)
        m_screen.dialogs.messageBox(
            filled(coreText("Veltrix", "The listing could not be saved to %1: %2."), {path, outcome.reason}),
            coreText("Veltrix", "Save Listing"));
}

void PlanExport::copySummary()
{
    m_screen.dialogs.copyToClipboard(planSummary(m_address, m_plan.applied));
}

} // namespace veltrix
