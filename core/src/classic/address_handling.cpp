// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/address_handling.h"

#include "veltrix/classic/address_text.h"
#include "veltrix/classic/subnet_listing.h"
#include "veltrix/classic/subnet_plan.h"
#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace veltrix {

namespace {

constexpr int kHighestOctet = 255;
constexpr int kLoopbackOctet = 127;

// The class an accepted first octet gives; 224 and up are taken as Class C. Not for 127.
AddressClass classOfFirstOctet(int first)
{
    return first >= 192 ? AddressClass::C : first >= 128 ? AddressClass::B : AddressClass::A;
}

struct ClassLimits {
    AddressClass option;
    std::int32_t maxSubnets;
    std::int32_t maxHosts;
    std::int32_t maxBits;
    std::string_view letter;
};

constexpr ClassLimits kClassC{AddressClass::C, 62, 62, 6, "C"};
constexpr ClassLimits kClassB{AddressClass::B, 16382, 16382, 14, "B"};
constexpr ClassLimits kClassA{AddressClass::A, 4194302, 4194302, 22, "A"};

constexpr std::array<ClassLimits, 3> kClassLimits{kClassA, kClassB, kClassC}; // indexed by AddressClass
static_assert(kClassLimits.size() == kAddressClasses.size());
static_assert(kClassLimits[static_cast<std::size_t>(AddressClass::A)].option == AddressClass::A
    && kClassLimits[static_cast<std::size_t>(AddressClass::B)].option == AddressClass::B
    && kClassLimits[static_cast<std::size_t>(AddressClass::C)].option == AddressClass::C);

Refusal addressError()
{
    return {coreText("Veltrix", "Please check IP Address for errors."), coreText("Veltrix", "Address Error3")};
}

// Each judges the text as far as it goes, notes the address errors it finds
// and returns whether the address is good so far.
bool parseOctets(std::string_view text, std::array<int, 4> &octets, AddressReading &reading)
{
    if (std::count(text.begin(), text.end(), '.') > 3 || text.empty() || text.front() == '.') {
        reading.messages.push_back(addressError());
        return false;
    }
    std::size_t groupCount = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto dot = std::min(text.find('.', start), text.size());
        const auto value = readOctetGroup(text.substr(start, dot - start));
        // More than four groups is no address, whoever counted the dots before.
        if (!value || groupCount == octets.size()) {
            reading.messages.push_back(addressError());
            return false;
        }
        octets[groupCount++] = *value;
        start = dot + 1;
    }
    if (groupCount != octets.size()) {
        reading.messages.push_back(addressError());
        return false;
    }
    bool failed = false;
    for (const int value : octets) {
        if (value > kHighestOctet) {
            failed = true;
            reading.messages.push_back(addressError()); // once for every octet out of range
        }
    }
    return !failed;
}

void accept(AddressReading &reading, const std::array<int, 4> &octets)
{
    if (octets[0] > 223) {
        reading.messages.push_back(
            {joinLines({coreText("Veltrix", "IP addresses starting with 224 (or greater) are Class D/E."),
                 coreText("Veltrix", "For training purposes only, the address you entered will be"),
                 coreText("Veltrix", "assigned as Class C.")}),
                "Veltrix"});
    }
    reading.accepted = octets;
}

} // namespace

std::optional<AddressClass> classOfAddress(int firstOctet)
{
    if (firstOctet == kLoopbackOctet)
        return std::nullopt;
    return classOfFirstOctet(firstOctet);
}

Refusal loopbackMessage()
{
    return {joinLines({coreText("Veltrix", "IP addresses starting with 127 are reserved for Loopback."),
                coreText("Veltrix", "Subnetting will be disabled until another address is entered.")}),
        "Veltrix"};
}

PrefixRange prefixRange(AddressClass addressClass, SubnetCounting counting)
{
    const int networkBits = networkBitsOf(addressClass);
    return {networkBits + (counting == SubnetCounting::SubnetZero ? 1 : 2), 30};
}

AddressReading readAddressAnswer(std::string_view text, SubnetCounting counting)
{
    AddressReading reading;
    std::array<int, 4> octets{};
    const auto slash = text.find('/');
    if (!parseOctets(text.substr(0, slash), octets, reading)) {
        reading.addressError = true;
        return reading;
    }
    if (slash == std::string_view::npos || octets[0] == kLoopbackOctet) {
        accept(reading, octets);
        return reading;
    }
    // A.B.C.D/n: the plan by bits borrowed that the prefix names.
    const auto addressClass = classOfFirstOctet(octets[0]);
    const auto networkBits = networkBitsOf(addressClass);
    const auto [first, last] = prefixRange(addressClass, counting);
    const std::string_view prefixText = text.substr(slash + 1);
    const auto prefix = readOctetGroup(prefixText);
    if (prefix && *prefix >= first && *prefix <= last) {
        accept(reading, octets);
        reading.bitsBorrowed = *prefix - networkBits;
        return reading;
    }
    // Say what is wrong: the range only when a number was given.
    const bool digitsOnly = !prefixText.empty()
        && std::all_of(prefixText.begin(), prefixText.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::string message;
    if (prefixText.empty()) {
        message = coreText("Veltrix", "The prefix is missing: give its length after the \"/\", as in /26.");
    } else if (prefixText.find_first_of(" \t") != std::string_view::npos) {
        message = filled(coreText("Veltrix", "Please remove the blank from the prefix \"/%1\"."), {prefixText});
    } else if (!digitsOnly) {
        message
            = filled(coreText("Veltrix", "The prefix \"/%1\" is not a number: give its length in digits, as in /26."),
                {prefixText});
    } else {
        const char letter = classLetterOf(addressClass);
        message = filled(coreText("Veltrix", "A Class %1 address can be planned with a prefix from /%2 to /%3."),
            {std::string_view{&letter, 1}, decimalText(first), decimalText(last)});
    }
    reading.messages.push_back({message, coreText("Veltrix", "Prefix Error")});
    reading.askAgain = true;
    return reading;
}

void AddressHandling::resetStartState()
{
    m_screen.fields.hidePlanningModeList();
    m_state.classOptionsEnabled = false;
    showClassOptions();
}

std::optional<int> AddressHandling::newAddress(SubnetCounting counting)
{
    for (;;) {
        m_state.ipText = m_screen.dialogs.inputBox(
            coreText("Veltrix", "Enter IP Address:"), coreText("Veltrix", "IP Address"), m_state.ipText);
        if (m_state.ipText.empty())
            return std::nullopt;
        const auto reading = readAddressAnswer(m_state.ipText, counting);
        for (const auto &message : reading.messages)
            m_screen.dialogs.messageBox(message.text, message.title);
        if (reading.addressError)
            resetStartState();
        if (reading.accepted)
            acceptAddress(*reading.accepted);
        if (!reading.askAgain)
            return reading.bitsBorrowed;
    }
}

void AddressHandling::acceptAddress(const std::array<int, 4> &octets)
{
    for (std::size_t i = 0; i < 4; ++i)
        m_state.accepted[i] = static_cast<std::int16_t>(octets[i]);
    ++m_state.acceptedCount;
    m_listing.moveTo(m_state.accepted);
    clearResults();
    convertToBinary();
}

void AddressHandling::clearPlan()
{
    m_listing.moveTo(m_state.accepted);
    clearResults();
}

void AddressHandling::clearResults()
{
    auto &fields = m_screen.fields;
    fields.setText(Field::SubnetMask, "000.000.000.000");
    fields.setText(Field::UsableSubnets, "0");
    fields.setText(Field::UsableHosts, "0");
    fields.setText(Field::SubnetList, "");
    fields.setText(Field::ListingStatus, coreText("Veltrix", "Subnets 0 - 0 of 0 usable subnets."));
    fields.setText(Field::BitsBorrowed, "0");
    fields.setText(Field::NetworkAddress, "000.000.000.000");
    fields.setText(Field::AllOnesSubnet, "255.255.255.255");
    // An emptied listing has no page to move from.
    fields.setPagingEnabled(PagingButton::NextPage, false);
    fields.setPagingEnabled(PagingButton::PrevPage, false);
}

void AddressHandling::convertToBinary()
{
    for (std::size_t i = 0; i < 4; ++i)
        m_state.binOctet[i] = binaryOctet(m_state.accepted[i]);
    classifyAddress();
}

void AddressHandling::chooseClass(AddressClass option)
{
    m_state.addressClass = option;
    showClassOptions();
    classifyAddress();
}

void AddressHandling::classifyAddress()
{
    m_state.classOptionsEnabled = true;
    m_state.addressClass = classOfAddress(m_state.accepted[0]);
    if (m_state.addressClass) {
        const auto &limits = kClassLimits[static_cast<std::size_t>(*m_state.addressClass)];
        m_state.maxSubnets = limits.maxSubnets;
        m_state.maxHosts = limits.maxHosts;
        m_state.maxBits = limits.maxBits;
        m_state.classLetter = limits.letter;
    } else {
        const auto message = loopbackMessage();
        m_screen.dialogs.messageBox(message.text, message.title);
    }
    showClassOptions();
    auto &fields = m_screen.fields;
    // The IP address field always names the address the user entered, never
    // the octets the listing has stepped through since.
    fields.setText(Field::IpAddress, dottedForm(m_state.accepted));
    fields.setText(Field::BinaryAddress,
        m_state.binOctet[0] + '.' + m_state.binOctet[1] + '.' + m_state.binOctet[2] + '.' + m_state.binOctet[3]);
}

void AddressHandling::showClassOptions()
{
    auto &fields = m_screen.fields;
    for (const auto option : kAddressClasses) {
        fields.setClassEnabled(option, m_state.classOptionsEnabled);
        fields.setClassSelected(option, option == m_state.addressClass);
    }
}

} // namespace veltrix
