// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/subnet_planning.h"

#include "veltrix/localization.h"
#include "veltrix/subnet_listing.h"
#include "veltrix/text_forms.h"

#include <array>
#include <cassert>
#include <cmath>
#include <utility>

namespace veltrix {

namespace {

// The prompt's two lines: the class letter fills the first, the class's limit the second.
struct PromptWording {
    // Runs the plan prompt for the selected planning mode, reads and range-checks the typed
    // number, and applies the matching plan row to the screen and the subnet listing.
    // choosePlanningMode or planWithAnswer start the flow, promptForPlan loops on the input box,
    // dispatchPlan picks the selected class, planFor validates and records the plan in m_state,
    // and applyPlan fills the result fields before the listing is drawn.
    const char *firstLine;
    const char *secondLine;
    const char *title;
    // Pointer to the AddressState member holding this mode's maximum, read in promptForPlan as
    // m_address.*limit to fill the second line.
    std::int32_t AddressState::*limit;
    const char *rangeTitle;
};

constexpr std::array<PromptWording, 3> kPromptWordings{{
    {VELTRIX_NOOP("Veltrix", "Enter # of subnets to create for this Class %1 address."),
        VELTRIX_NOOP("Veltrix", "(Maximum # of subnets = %1.)"), VELTRIX_NOOP("Veltrix", "Subnets"),
        &AddressState::maxSubnets, VELTRIX_NOOP("Veltrix", "Subnet Error")},
    {VELTRIX_NOOP("Veltrix", "Enter # of hosts per subnet to create for this Class %1 address."),
        VELTRIX_NOOP("Veltrix", "(Maximum # of hosts = %1.)"), VELTRIX_NOOP("Veltrix", "Hosts"),
        &AddressState::maxHosts, VELTRIX_NOOP("Veltrix", "Host Error")},
    {VELTRIX_NOOP("Veltrix", "Enter # of bits you want to borrow for this Class %1 address."),
        VELTRIX_NOOP("Veltrix", "(Maximum # of bits = %1.)"), VELTRIX_NOOP("Veltrix", "Bits"), &AddressState::maxBits,
        VELTRIX_NOOP("Veltrix", "Bit Error")},
}};

const PromptWording &wordingFor(PlanningMode mode)
{
    return kPromptWordings[static_cast<std::size_t>(mode)];
}

// Fixed parts of a classful mask: maskPrefix holds the all-ones octets the class always has, and
// the plan's mask tail is appended to it.
struct ClassSummary {
    std::string_view maskPrefix;
    std::size_t firstHostOctet; // index of the first octet of the host part
};

ClassSummary summaryFor(AddressClass addressClass)
{
    switch (addressClass) {
    case AddressClass::A:
        return {"255.", 1};
    case AddressClass::B:
        return {"255.255.", 2};
    case AddressClass::C:
        break;
    }
    return {"255.255.255.", 3};
}

std::int64_t rounded(double value)
{
    // std::nearbyint rounds in the current floating-point rounding mode, which is
    // round-half-to-even by default.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

} // namespace

void SubnetPlanning::choosePlanningMode(PlanningMode mode)
{
    const int index = static_cast<int>(mode);
    // The mode is already selected, so the prompt is opened here, because the other branch relies
    // on the index change to open it.
    if (m_screen.fields.planningModeIndex() == index)
        promptForPlan();
    else
        m_screen.fields.setPlanningModeIndex(index); // its Click opens the prompt
}

void SubnetPlanning::promptForPlan()
{
    // A refused number opens the same prompt again, until a plan is applied or
    // the prompt is cancelled.
    for (;;) {
        // Cleared on every pass, so the input box is always offered an empty default, even after a
        // refused number.
        m_state.planInput.clear();
        const int index = m_screen.fields.planningModeIndex();
        if (index < 0 || index >= static_cast<int>(kPromptWordings.size()))
            return;
        const auto mode = static_cast<PlanningMode>(index);
        const auto &wording = wordingFor(mode);

        std::string prompt = filled(coreText("Veltrix", wording.firstLine), {m_address.classLetter});
        for (int i = 0; i < 5; ++i)
            prompt += kCrLf;
        prompt += filled(coreText("Veltrix", wording.secondLine), {decimalText(m_address.*wording.limit)});

        if (m_givenAnswer) {
            // A given answer is used once: exchange empties it, so if planFor refuses it, the next
            // pass shows the real input box.
            m_state.planInput = *std::exchange(m_givenAnswer, std::nullopt);
        } else {
            m_state.planInput
                = m_screen.dialogs.inputBox(prompt, coreText("Veltrix", wording.title), m_state.planInput);
        }
        // An empty answer, whether cancelled or blank, ends the loop; dispatchPlan returns false
        // only when planFor refused the number.
        if (m_state.planInput.empty() || dispatchPlan(mode))
            return;
    }
}

void SubnetPlanning::planWithAnswer(PlanningMode mode, std::string answer)
{
    // Held only for this call; the reset keeps an unused answer from reaching a later prompt.
    m_givenAnswer = std::move(answer);
    choosePlanningMode(mode);
    m_givenAnswer.reset();
}

// The first selected class option decides; when none is selected nothing is
// planned, and the answer counts as taken.
bool SubnetPlanning::dispatchPlan(PlanningMode mode)
{
    for (const auto option : kAddressClasses) {
        if (m_screen.fields.classSelected(option))
            return planFor(option, mode);
    }
    return true;
}

bool SubnetPlanning::planFor(AddressClass addressClass, PlanningMode mode)
{
    const std::int32_t upper = planUpperBound(addressClass, mode);
    const auto number = readPlanNumber(m_state.planInput, m_screen.dialogs.digitGroupSeparator());
    // Unreadable text or a number outside 2..upper shows the range message and returns false, so
    // promptForPlan asks again.
    if (!number || *number < 2 || *number > upper) {
        m_screen.dialogs.messageBox(
            filled(coreText("Veltrix", "Please enter a number from 2 to %1."), {groupedDecimal(upper)}),
            coreText("Veltrix", wordingFor(mode).rangeTitle));
        return false;
    }
    const PlanRow &row = choosePlanRow(addressClass, mode, static_cast<std::int32_t>(*number));
    m_state.bitsBorrowed = row.bitsBorrowed;
    m_state.hostsPerSubnet = row.usableHosts;
    m_state.maskTail = row.maskTail;
    m_state.madeForAddress = m_address.acceptedCount;
    auto &applied = m_state.applied;
    applied.addressClass = addressClass;
    applied.mode = mode;
    applied.asked = *number;
    applied.bitsBorrowed = row.bitsBorrowed;
    const auto &accepted = m_address.accepted;
    applied.network
        = addressOf(accepted[0], accepted[1], accepted[2], accepted[3]) & (~Address{0} << (32 - applied.networkBits()));
    // Passes the block size, which is the usable hosts plus the network and broadcast addresses:
    // 62 hosts give a step of 64.
    m_listing.startPlan(row.usableSubnets, row.usableHosts + 2, summaryFor(addressClass).firstHostOctet);
    applyPlan(addressClass);
    return true;
}

void SubnetPlanning::applyPlan(AddressClass addressClass)
{
    auto &fields = m_screen.fields;
    fields.setText(Field::UsableSubnets, decimalText(m_listing.cursor().subnetsLeft));
    fields.setText(Field::SubnetMask, std::string{summaryFor(addressClass).maskPrefix} + m_state.maskTail);
    fields.setText(Field::UsableHosts, decimalText(m_state.hostsPerSubnet));
    showNetworkAddress();
    showBroadcastAddress();
    m_listing.listSubnets();
}

void SubnetPlanning::showNetworkAddress()
{
    m_state.subnetsText = decimalText(m_listing.cursor().subnetsLeft);
    m_screen.fields.setText(Field::NetworkAddress, dottedForm(m_listing.cursor().octet));
    m_screen.fields.setText(Field::BitsBorrowed, decimalText(m_state.bitsBorrowed));
}

// The network address of the all-ones subnet, the last subnet of the plan.
void SubnetPlanning::showBroadcastAddress()
{
    const auto &cursor = m_listing.cursor();
    auto &fields = m_screen.fields;
    const std::int64_t o1 = cursor.octet[0], o2 = cursor.octet[1], o3 = cursor.octet[2];
    const std::int32_t hosts = m_state.hostsPerSubnet;
    const std::int32_t block = cursor.blockStep; // still the addresses in one subnet
    std::string text;
    // The class is read from the selected option, not from the class that planFor was given.
    if (fields.classSelected(AddressClass::C)) {
        appendDotted(text, o1, o2, o3, 256 - block);
    } else if (fields.classSelected(AddressClass::B)) {
        // Above 253 hosts the block spans the third octet: 1022 hosts give a block of 1024, 256 -
        // 1024 / 256 = 252, and the result o1.o2.252.0.
        if (hosts <= 253)
            appendDotted(text, o1, o2, 255, 256 - block);
        else
            appendDotted(text, o1, o2, rounded(256 - block / 256.0), 0);
    } else if (fields.classSelected(AddressClass::A)) {
        // Class A adds a third tier: past 65533 hosts the block spans the second octet and is
        // counted in units of 65536.
        if (hosts <= 253)
            appendDotted(text, o1, 255, 255, 256 - block);
        else if (hosts <= 65533)
            appendDotted(text, o1, 255, rounded(256 - block / 256.0), 0);
        else
            appendDotted(text, o1, rounded(256 - block / 65536.0), 0, 0);
    } else {
        assert(false && "a plan is applied only while a class option is selected");
        return;
    }
    fields.setText(Field::AllOnesSubnet, text);
}

} // namespace veltrix
