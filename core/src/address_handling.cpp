// Veltrix — classful IPv4 subnet calculator.
#include "veltrix/address_handling.h"

#include "veltrix/text_forms.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace veltrix {

namespace {

constexpr int kHighestOctet = 255;
// Any digit run above this is simply "too large"; reading stops growing there
// so that no length of input can overflow.
constexpr int kSaturatedOctet = 1000;

struct ClassLimits {
    ClassOption option;
    std::int32_t maxSubnets;
    std::int32_t maxHosts;
    std::int32_t maxBits;
    std::string_view letter;
};

constexpr ClassLimits kClassC{ClassOption::Option3, 62, 62, 6, "C"};
constexpr ClassLimits kClassB{ClassOption::Option2, 16382, 16382, 14, "B"};
constexpr ClassLimits kClassA{ClassOption::Option1, 4194302, 4194302, 22, "A"};

// A group must be a non-empty run of the ASCII digits 0-9.
std::optional<int> readOctetGroup(std::string_view group)
{
    if (group.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : group) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(value * 10 + (c - '0'), kSaturatedOctet);
    }
    return value;
}

} // namespace

void AddressHandling::ResetStartState()
{
    m_screen.fields.hideCombo();
    for (const auto option : kClassOptions)
        m_screen.fields.setOptionEnabled(option, false);
}

void AddressHandling::NewAddress()
{
    auto &state = m_screen.state;
    state.ipText = m_screen.dialogs.inputBox("Enter IP Address:", "IP Address", state.ipText);
    if (!state.ipText.empty())
        CountDots();
}

void AddressHandling::CountDots()
{
    const auto dots = std::count(m_screen.state.ipText.begin(), m_screen.state.ipText.end(), '.');
    if (dots > 3)
        AddressError();
    else
        ParseAddress();
}

void AddressHandling::ParseAddress()
{
    const std::string_view text = m_screen.state.ipText;
    if (text.front() == '.') {
        AddressError();
        return;
    }
    std::size_t groupCount = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto dot = std::min(text.find('.', start), text.size());
        const auto value = readOctetGroup(text.substr(start, dot - start));
        if (!value) {
            AddressError();
            return;
        }
        m_parsed[groupCount++] = *value;
        start = dot + 1;
    }
    if (groupCount == 4)
        CheckOctets();
    else
        AddressError();
}

void AddressHandling::CheckOctets()
{
    bool failed = false;
    for (const int value : m_parsed) {
        if (value > kHighestOctet) {
            failed = true;
            AddressError();
        }
    }
    if (failed)
        return;
    if (m_parsed[0] > 223) {
        m_screen.dialogs.messageBox(joinLines({"IP addresses starting with 224 (or greater) are Class D/E.",
                                               "For training purposes only, the address you entered will be",
                                               "assigned as Class C."}),
                                    "Veltrix");
    }
    for (std::size_t i = 0; i < 4; ++i)
        m_accepted[i] = m_screen.state.octet[i] = static_cast<std::int16_t>(m_parsed[i]);
    ClearResults();
    ConvertToBinary();
}

void AddressHandling::AddressError()
{
    m_screen.dialogs.messageBox("Please check IP Address for errors.", "Address Error3");
    ResetStartState();
}

void AddressHandling::ClearResults()
{
    auto &fields = m_screen.fields;
    fields.setText(TextField::Text3, "000.000.000.000");
    fields.setText(TextField::Text4, "0");
    fields.setText(TextField::Text5, "0");
    fields.setText(TextField::Text6, "");
    fields.setText(TextField::Text7, "Subnets 0 - 0 of 0 usable subnets.");
    fields.setText(TextField::Text8, "0");
    fields.setText(TextField::Text9, "000.000.000.000");
    fields.setText(TextField::Text10, "255.255.255.255");
    // An emptied listing has no page to move from.
    fields.setButtonEnabled(PagingButton::Command4, false);
    fields.setButtonEnabled(PagingButton::Command5, false);
}

void AddressHandling::ConvertToBinary()
{
    auto &state = m_screen.state;
    for (std::size_t i = 0; i < 4; ++i) {
        int remainder = state.octet[i];
        std::string digits;
        for (int weight = 128; weight >= 1; weight /= 2) {
            const bool set = remainder >= weight;
            digits += set ? '1' : '0';
            if (set)
                remainder -= weight;
        }
        state.binOctet[i] = digits;
    }
    ClassifyAddress();
}

void AddressHandling::ClassifyAddress()
{
    auto &state = m_screen.state;
    auto &fields = m_screen.fields;
    for (const auto option : kClassOptions)
        fields.setOptionEnabled(option, true);

    const int first = m_accepted[0];
    const ClassLimits *limits = first >= 192 ? &kClassC : first >= 128 ? &kClassB : first <= 126 ? &kClassA : nullptr;
    if (limits) {
        for (const auto option : kClassOptions)
            fields.setOptionSelected(option, option == limits->option);
        state.maxSubnets = limits->maxSubnets;
        state.maxHosts = limits->maxHosts;
        state.maxBits = limits->maxBits;
        state.classLetter = limits->letter;
    } else {
        m_screen.dialogs.messageBox(joinLines({"IP addresses starting with 127 are reserved for Loopback.",
                                               "Subnetting will be disabled until another address is entered."}),
                                    "Veltrix");
        for (const auto option : kClassOptions)
            fields.setOptionSelected(option, false);
    }
    // Text1 always names the address the user entered, never the octets the
    // listing has stepped through since.
    fields.setText(TextField::Text1, dottedForm(m_accepted));
    fields.setText(TextField::Text2, state.binOctet[0] + '.' + state.binOctet[1] + '.' + state.binOctet[2] + '.' +
                                         state.binOctet[3]);
}

} // namespace veltrix
