// Veltrix — classful IPv4 subnet calculator.
#include "veltrix/subnet_planning.h"

#include "veltrix/subnet_listing.h"
#include "veltrix/text_forms.h"

#include <array>
#include <cmath>

namespace veltrix {

namespace {

struct PromptWording {
    std::string_view firstText;
    std::string_view secondText;
    std::string_view title;
    std::int32_t MainScreenState::*limit;
    std::string_view rangeTitle;
};

constexpr std::array<PromptWording, 3> kPromptWordings{{
    {"Enter # of subnets to create for this Class ", "(Maximum # of subnets = ", "Subnets",
     &MainScreenState::maxSubnets, "Subnet Error"},
    {"Enter # of hosts per subnet to create for this Class ", "(Maximum # of hosts = ", "Hosts",
     &MainScreenState::maxHosts, "Host Error"},
    {"Enter # of bits you want to borrow for this Class ", "(Maximum # of bits = ", "Bits",
     &MainScreenState::maxBits, "Bit Error"},
}};

const PromptWording &wordingFor(PlanningMode mode) { return kPromptWordings[static_cast<std::size_t>(mode)]; }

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

std::int64_t rounded(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

} // namespace

void SubnetPlanning::ChoosePlanningMode(PlanningMode mode)
{
    const int index = static_cast<int>(mode);
    if (m_screen.fields.comboIndex() == index)
        PromptForPlan();
    else
        m_screen.fields.setComboIndex(index); // its Click opens the prompt
}

void SubnetPlanning::PromptForPlan()
{
    auto &state = m_screen.state;
    // A refused number opens the same prompt again, until a plan is applied or
    // the prompt is cancelled.
    for (;;) {
        state.planInput.clear();
        const int index = m_screen.fields.comboIndex();
        if (index < 0 || index >= static_cast<int>(kPromptWordings.size()))
            return;
        const auto mode = static_cast<PlanningMode>(index);
        const auto &wording = wordingFor(mode);

        std::string prompt{wording.firstText};
        prompt += state.classLetter;
        prompt += " address.";
        for (int i = 0; i < 5; ++i)
            prompt += kCrLf;
        prompt += wording.secondText;
        appendDecimal(prompt, state.*wording.limit);
        prompt += ".)";

        state.planInput = m_screen.dialogs.inputBox(prompt, wording.title, state.planInput);
        if (state.planInput.empty() || dispatchPlan(mode))
            return;
    }
}

// The first selected class option decides; when none is selected nothing is
// planned, and the answer counts as taken.
bool SubnetPlanning::dispatchPlan(PlanningMode mode)
{
    using Operation = bool (SubnetPlanning::*)();
    static constexpr std::array<std::array<Operation, 3>, 3> kOperations{{
        {&SubnetPlanning::PlanClassABySubnets, &SubnetPlanning::PlanClassAByHosts, &SubnetPlanning::PlanClassAByBits},
        {&SubnetPlanning::PlanClassBBySubnets, &SubnetPlanning::PlanClassBByHosts, &SubnetPlanning::PlanClassBByBits},
        {&SubnetPlanning::PlanClassCBySubnets, &SubnetPlanning::PlanClassCByHosts, &SubnetPlanning::PlanClassCByBits},
    }};
    for (std::size_t option = 0; option < kClassOptions.size(); ++option) {
        if (m_screen.fields.optionSelected(kClassOptions[option]))
            return (this->*kOperations[option][static_cast<std::size_t>(mode)])();
    }
    return true;
}

bool SubnetPlanning::PlanClassABySubnets() { return planFor(AddressClass::A, PlanningMode::Subnets); }
bool SubnetPlanning::PlanClassAByHosts() { return planFor(AddressClass::A, PlanningMode::Hosts); }
bool SubnetPlanning::PlanClassAByBits() { return planFor(AddressClass::A, PlanningMode::Bits); }
bool SubnetPlanning::PlanClassBBySubnets() { return planFor(AddressClass::B, PlanningMode::Subnets); }
bool SubnetPlanning::PlanClassBByHosts() { return planFor(AddressClass::B, PlanningMode::Hosts); }
bool SubnetPlanning::PlanClassBByBits() { return planFor(AddressClass::B, PlanningMode::Bits); }
bool SubnetPlanning::PlanClassCBySubnets() { return planFor(AddressClass::C, PlanningMode::Subnets); }
bool SubnetPlanning::PlanClassCByHosts() { return planFor(AddressClass::C, PlanningMode::Hosts); }
bool SubnetPlanning::PlanClassCByBits() { return planFor(AddressClass::C, PlanningMode::Bits); }

bool SubnetPlanning::planFor(AddressClass addressClass, PlanningMode mode)
{
    auto &state = m_screen.state;
    const std::int32_t upper = planUpperBound(addressClass, mode);
    const auto number = readPlanNumber(state.planInput);
    if (!number || *number < 2 || *number > upper) {
        m_screen.dialogs.messageBox("Please enter a number from 2 to " + groupedDecimal(upper) + ".",
                                    wordingFor(mode).rangeTitle);
        return false;
    }
    const PlanRow &row = choosePlanRow(addressClass, mode, static_cast<std::int32_t>(*number));
    state.subnetNo = 0;
    state.bitsBorrowed = row.bitsBorrowed;
    state.subnetsLeft = row.usableSubnets;
    state.hostsPerSubnet = row.usableHosts;
    state.maskTail = row.maskTail;
    state.blockStep = 0;
    ApplyPlan(addressClass);
    return true;
}

void SubnetPlanning::ApplyPlan(AddressClass addressClass)
{
    auto &state = m_screen.state;
    auto &fields = m_screen.fields;
    const auto summary = summaryFor(addressClass);

    fields.setText(TextField::Text4, decimalText(state.subnetsLeft));
    fields.setText(TextField::Text3, std::string{summary.maskPrefix} + state.maskTail);
    state.blockStep = state.hostsPerSubnet + 2;
    fields.setText(TextField::Text5, decimalText(state.hostsPerSubnet));
    for (std::size_t i = 3; i >= summary.firstHostOctet; --i)
        state.octet[i] = 0;
    ShowNetworkAddress();
    ShowBroadcastAddress();
    m_listing.ListSubnets();
}

void SubnetPlanning::ShowNetworkAddress()
{
    auto &state = m_screen.state;
    state.subnetsText = decimalText(state.subnetsLeft);
    m_screen.fields.setText(TextField::Text9, dottedForm(state.octet));
    m_screen.fields.setText(TextField::Text8, decimalText(state.bitsBorrowed));
}

// The network address of the all-ones subnet, the last subnet of the plan.
void SubnetPlanning::ShowBroadcastAddress()
{
    const auto &state = m_screen.state;
    auto &fields = m_screen.fields;
    const std::int64_t o1 = state.octet[0], o2 = state.octet[1], o3 = state.octet[2];
    const std::int32_t hosts = state.hostsPerSubnet;
    const std::int32_t block = state.blockStep;
    std::string text;
    if (fields.optionSelected(ClassOption::Option3)) {
        appendDotted(text, o1, o2, o3, 256 - block);
    } else if (fields.optionSelected(ClassOption::Option2)) {
        if (hosts <= 253)
            appendDotted(text, o1, o2, 255, 256 - block);
        else
            appendDotted(text, o1, o2, rounded(256 - block / 256.0), 0);
    } else if (fields.optionSelected(ClassOption::Option1)) {
        if (hosts <= 253)
            appendDotted(text, o1, 255, 255, 256 - block);
        else if (hosts <= 65533)
            appendDotted(text, o1, 255, rounded(256 - block / 256.0), 0);
        else
            appendDotted(text, o1, rounded(256 - block / 65536.0), 0, 0);
    } else {
        return;
    }
    fields.setText(TextField::Text10, text);
}

} // namespace veltrix
