// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/subnet_planning.h"

#include "veltrix/classic/plan_computation.h"
#include "veltrix/classic/subnet_listing.h"
#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <array>
#include <utility>

namespace veltrix {

namespace {

// The prompt's two lines: the class letter fills the first, the class's limit the second.
struct PromptWording {
    const char *firstLine;
    const char *secondLine;
    // The dialog caption for the prompt.
    const char *title;
};

// Indexed by PlanningMode.
constexpr std::array<PromptWording, 3> kPromptWordings{{
    {VELTRIX_NOOP("Veltrix", "Enter # of subnets to create for this Class %1 address."),
        VELTRIX_NOOP("Veltrix", "(Maximum # of subnets = %1.)"), VELTRIX_NOOP("Veltrix", "Subnets")},
    {VELTRIX_NOOP("Veltrix", "Enter # of hosts per subnet to create for this Class %1 address."),
        VELTRIX_NOOP("Veltrix", "(Maximum # of hosts = %1.)"), VELTRIX_NOOP("Veltrix", "Hosts")},
    {VELTRIX_NOOP("Veltrix", "Enter # of bits you want to borrow for this Class %1 address."),
        VELTRIX_NOOP("Veltrix", "(Maximum # of bits = %1.)"), VELTRIX_NOOP("Veltrix", "Bits")},
}};
// The array must have one wording per mode, up to Bits, for the index lookup in wordingFor to stay
// in bounds.
static_assert(kPromptWordings.size() == static_cast<std::size_t>(PlanningMode::Bits) + 1);

// Looks up the wording by the mode's enum value as the index.
const PromptWording &wordingFor(PlanningMode mode)
{
    return kPromptWordings[static_cast<std::size_t>(mode)];
}

// The index of the first octet of a class's host part.
std::size_t firstHostOctet(const SubnetPlan &plan)
{
    // The network bits divided by 8: class A gives 1, B gives 2 and C gives 3.
    return static_cast<std::size_t>(plan.networkBits() / 8);
}

// The mask's host-part octets, dotted: "224" for /27, "255.128" for /25 of Class B.
std::string maskTailOf(const SubnetPlan &plan)
{
    // Only octets from the first host octet onward are written, so class C gives one group and
    // class B gives two.
    std::string tail;
    for (auto i = firstHostOctet(plan); i < 4; ++i) {
        if (!tail.empty())
            tail += '.';
        appendDecimal(tail, octetOf(plan.mask(), static_cast<int>(i)));
    }
    return tail;
}

} // namespace

// Stores the mode and syncs the mode control before prompting. A given answer is used once in
// place of the dialog.
void SubnetPlanning::choosePlanningMode(PlanningMode mode, std::optional<std::string> answer)
{
    m_state.mode = mode;
    m_screen.fields.setPlanningModeIndex(static_cast<int>(mode));
    promptForPlan(std::move(answer));
}

// Stores the counting and syncs the menu check. When no plan is shown, nothing else is needed.
// Otherwise the shown plan is recomputed from its own network, class, mode and asked figure,
// because counting subnet zero changes the usable range.
bool SubnetPlanning::setCounting(SubnetCounting counting)
{
    m_state.counting = counting;
    m_screen.fields.setCommandChecked(UserEvent::CountSubnetZero, counting == SubnetCounting::SubnetZero);
    if (!planShown())
        return true;
    const auto &shown = m_state.applied;
    const auto outcome = computePlan(shown.network, shown.addressClass, shown.mode, decimalText(shown.asked), counting);
    if (outcome.plan) {
        applyPlan(*outcome.plan);
        return true;
    }
    // On refusal, madeForAddress is reset from the accepted-address count that applyPlan stores to
    // 0, and false tells the caller the change did not apply.
    m_state.madeForAddress = 0;
    m_screen.dialogs.messageBox(outcome.refusal.text, outcome.refusal.title);
    return false;
}

void SubnetPlanning::promptForPlan(std::optional<std::string> answer)
{
    // Prompting needs both a planning mode and a class for the accepted address; without either it
    // does nothing.
    if (!m_state.mode || !m_address.addressClass)
        return;
    const auto mode = *m_state.mode;
    const auto addressClass = *m_address.addressClass;
    const auto &wording = wordingFor(mode);
    std::string prompt = filled(coreText("Veltrix", wording.firstLine), {m_address.classLetter});
    // Five CR LF pairs separate the request line from the limit line.
    for (int i = 0; i < 5; ++i)
        prompt += kCrLf;
    prompt += filled(coreText("Veltrix", wording.secondLine),
        {decimalText(planRange(addressClass, mode, m_state.counting).highest)});
    const auto &accepted = m_address.accepted;
    const Address address = addressOf(accepted[0], accepted[1], accepted[2], accepted[3]);
    for (;;) {
        m_state.planInput.clear();
        // std::exchange empties the given answer, so only the first pass uses it and any retry
        // opens the dialog.
        if (answer)
            m_state.planInput = *std::exchange(answer, std::nullopt);
        else
            m_state.planInput
                = m_screen.dialogs.inputBox(prompt, coreText("Veltrix", wording.title), m_state.planInput);
        // An empty input ends the prompt without changing the plan.
        if (m_state.planInput.empty())
            return;
        // The user's digit-group separator is passed along so grouped numbers are read as the user
        // typed them.
        const auto outcome = computePlan(
            address, addressClass, mode, m_state.planInput, m_state.counting, m_screen.dialogs.digitGroupSeparator());
        if (outcome.plan) {
            applyPlan(*outcome.plan);
            return;
        }
        // A refused input shows the refusal and asks again.
        m_screen.dialogs.messageBox(outcome.refusal.text, outcome.refusal.title);
    }
}

// Stores the plan and its derived figures, restarts the listing, fills the fields and lists the
// first page. startPlan must run before the cursor is read. Addresses per subnet are hosts plus 2
// for the network and broadcast addresses, e.g. 30 hosts gives 32.
void SubnetPlanning::applyPlan(const SubnetPlan &plan)
{
    m_state.applied = plan;
    m_state.bitsBorrowed = static_cast<std::int16_t>(plan.bitsBorrowed);
    m_state.hostsPerSubnet = static_cast<std::int32_t>(plan.usableHosts());
    m_state.maskTail = maskTailOf(plan);
    m_state.madeForAddress = m_address.acceptedCount;
    m_listing.startPlan(
        static_cast<std::int32_t>(plan.usableSubnets()), m_state.hostsPerSubnet + 2, firstHostOctet(plan));

    const auto &cursor = m_listing.cursor();
    // subnetsLeft has just been set by startPlan to the plan's usable subnets, and this text is
    // kept in subnetsText alongside the UsableSubnets field.
    m_state.subnetsText = decimalText(cursor.subnetsLeft);
    auto &fields = m_screen.fields;
    fields.setText(Field::UsableSubnets, m_state.subnetsText);
    fields.setText(Field::SubnetMask, dottedText(plan.mask()));
    fields.setText(Field::UsableHosts, decimalText(m_state.hostsPerSubnet));
    fields.setText(Field::NetworkAddress, dottedText(plan.network));
    fields.setText(Field::BitsBorrowed, decimalText(m_state.bitsBorrowed));
    // The network address of the all-ones subnet, the last subnet of the plan.
    fields.setText(Field::AllOnesSubnet, dottedText(plan.subnetAddress(plan.allSubnets() - 1)));
    // The first page is listed from the cursor that startPlan set up.
    m_listing.listSubnets();
}

} // namespace veltrix
