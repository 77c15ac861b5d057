// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/address_handling.h"

#include "veltrix/address_text.h"
#include "veltrix/localization.h"
#include "veltrix/subnet_listing.h"
#include "veltrix/subnet_plan.h"
#include "veltrix/text_forms.h"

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
constexpr std::array<ClassLimits, 3> kClassLimits{kClassA, kClassB, kClassC}; // in the order of AddressClass

} // namespace

void AddressHandling::resetStartState()
{
    m_screen.fields.hidePlanningModeList();
    for (const auto option : kAddressClasses)
        m_screen.fields.setClassEnabled(option, false);
}

std::optional<int> AddressHandling::newAddress()
{
    // A prefix the address's class cannot plan opens the prompt again, with the text kept.
    for (;;) {
        m_state.ipText = m_screen.dialogs.inputBox(
            coreText("Veltrix", "Enter IP Address:"), coreText("Veltrix", "IP Address"), m_state.ipText);
        const std::string_view text = m_state.ipText;
        if (text.empty())
            return std::nullopt;
        const auto slash = text.find('/');
        if (!countDots(text.substr(0, slash)))
            return std::nullopt;
        if (slash == std::string_view::npos || m_parsed[0] == kLoopbackOctet) {
            acceptAddress();
            return std::nullopt;
        }
        // A.B.C.D/n: the plan by bits borrowed that the prefix names.
        const auto networkBits = networkBitsOf(classOfFirstOctet(m_parsed[0]));
        const int first = networkBits + 2;
        const int last = 30;
        const std::string_view prefixText = text.substr(slash + 1);
        const auto prefix = readOctetGroup(prefixText);
        if (prefix && *prefix >= first && *prefix <= last) {
            acceptAddress();
            return *prefix - networkBits;
        }
        // Say what is wrong: the range only when a number was given.
        const bool digitsOnly = !prefixText.empty()
            && std::all_of(prefixText.begin(), prefixText.end(), [](char c) { return c >= '0' && c <= '9'; });
        std::string message;
        if (prefixText.empty()) {
            message = coreText("Veltrix", "The prefix is missing: give its length after the \"/\", as in /26.");
        } else if (prefixText.find_first_of(" \t") != std::string_view::npos) {
            message = coreText("Veltrix", "Please remove the blank from the prefix \"/%1\".");
            message = filled(message, {prefixText});
        } else if (!digitsOnly) {
            message = filled(
                coreText("Veltrix", "The prefix \"/%1\" is not a number: give its length in digits, as in /26."),
                {prefixText});
        } else {
            const char letter = classLetterOf(classOfFirstOctet(m_parsed[0]));
            message = filled(coreText("Veltrix", "A Class %1 address can be planned with a prefix from /%2 to /%3."),
                {std::string_view{&letter, 1}, decimalText(first), decimalText(last)});
        }
        m_screen.dialogs.messageBox(message, coreText("Veltrix", "Prefix Error"));
    }
}

bool AddressHandling::countDots(std::string_view text)
{
    const auto dots = std::count(text.begin(), text.end(), '.');
    if (dots > 3) {
        addressError();
        return false;
    }
    return parseAddress(text);
}

bool AddressHandling::parseAddress(std::string_view text)
{
    if (text.empty() || text.front() == '.') {
        addressError();
        return false;
    }
    std::size_t groupCount = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto dot = std::min(text.find('.', start), text.size());
        const auto value = readOctetGroup(text.substr(start, dot - start));
        // More than four groups is no address, whoever counted the dots before.
        if (!value || groupCount == m_parsed.size()) {
            addressError();
            return false;
        }
        m_parsed[groupCount++] = *value;
        start = dot + 1;
    }
    if (groupCount != m_parsed.size()) {
        addressError();
        return false;
    }
    return checkOctets();
}

bool AddressHandling::checkOctets()
{
    bool failed = false;
    for (const int value : m_parsed) {
        if (value > kHighestOctet) {
            failed = true;
            addressError();
        }
    }
    return !failed;
}

void AddressHandling::acceptAddress()
{
    if (m_parsed[0] > 223) {
        m_screen.dialogs.messageBox(
            joinLines({coreText("Veltrix", "IP addresses starting with 224 (or greater) are Class D/E."),
                coreText("Veltrix", "For training purposes only, the address you entered will be"),
                coreText("Veltrix", "assigned as Class C.")}),
            "Veltrix");
    }
    for (std::size_t i = 0; i < 4; ++i)
        m_state.accepted[i] = static_cast<std::int16_t>(m_parsed[i]);
    ++m_state.acceptedCount;
    m_listing.moveTo(m_state.accepted);
    clearResults();
    convertToBinary();
}

void AddressHandling::addressError()
{
    m_screen.dialogs.messageBox(
        coreText("Veltrix", "Please check IP Address for errors."), coreText("Veltrix", "Address Error3"));
    resetStartState();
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

void AddressHandling::classifyAddress()
{
    auto &fields = m_screen.fields;
    for (const auto option : kAddressClasses)
        fields.setClassEnabled(option, true);

    const int first = m_state.accepted[0];
    const ClassLimits *limits
        = first == kLoopbackOctet ? nullptr : &kClassLimits[static_cast<std::size_t>(classOfFirstOctet(first))];
    if (limits) {
        for (const auto option : kAddressClasses)
            fields.setClassSelected(option, option == limits->option);
        m_state.maxSubnets = limits->maxSubnets;
        m_state.maxHosts = limits->maxHosts;
        m_state.maxBits = limits->maxBits;
        m_state.classLetter = limits->letter;
    } else {
        m_screen.dialogs.messageBox(
            joinLines({coreText("Veltrix", "IP addresses starting with 127 are reserved for Loopback."),
                coreText("Veltrix", "Subnetting will be disabled until another address is entered.")}),
            "Veltrix");
        for (const auto option : kAddressClasses)
            fields.setClassSelected(option, false);
    }
    // The IP address field always names the address the user entered, never
    // the octets the listing has stepped through since.
    fields.setText(Field::IpAddress, dottedForm(m_state.accepted));
    fields.setText(Field::BinaryAddress,
        m_state.binOctet[0] + '.' + m_state.binOctet[1] + '.' + m_state.binOctet[2] + '.' + m_state.binOctet[3]);
}

} // namespace veltrix
