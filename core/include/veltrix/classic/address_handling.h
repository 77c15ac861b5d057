// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/calculator_state.h"
#include "veltrix/classic/main_screen.h"
#include "veltrix/classic/plan_computation.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace veltrix {

class SubnetListing;

// What the address prompt makes of a typed text, decided before anything is
// shown: the messages in the order the prompt shows them, and the address
// it accepts, if any.
struct AddressReading {
    std::vector<Refusal> messages;
    bool addressError = false; // the text is no address: the class options turn off
    std::optional<std::array<int, 4>> accepted;
    std::optional<int> bitsBorrowed; // for A.B.C.D/n, the plan by bits borrowed that the prefix names
    bool askAgain = false; // a prefix the class cannot plan: the prompt opens again with the text kept
};
AddressReading readAddressAnswer(std::string_view text, SubnetCounting counting = SubnetCounting::Classic);

// The prefixes an address of a class can be planned with: two bits borrowed
// at least (one when subnet zero is counted), two host bits left at least.
struct PrefixRange {
    int first;
    int last;
};
PrefixRange prefixRange(AddressClass addressClass, SubnetCounting counting);

// The class an accepted address gives; none for the loopback network 127,
// and 224 and up are taken as Class C.
std::optional<AddressClass> classOfAddress(int firstOctet);
// Why the loopback address has no class.
Refusal loopbackMessage();

// The address road: the prompt, the binary form and the classful address
// class with its limits.
//
// The state changes only when an address is accepted, so a rejected or
// cancelled prompt never disturbs the address, plan and listing on the window.
class AddressHandling final {
public:
    AddressHandling(MainScreen &screen, AddressState &state, SubnetListing &listing)
        : m_screen(screen), m_state(state), m_listing(listing)
    {}

    const AddressState &state() const { return m_state; }

    void resetStartState();
    // The address prompt. An accepted address in CIDR notation (A.B.C.D/n)
    // gives the bits to borrow for the plan its prefix names.
    std::optional<int> newAddress(SubnetCounting counting);
    // The plan gone: the window as right after the address was accepted.
    void clearPlan();
    // A user's click on a class option: it is selected, then the address decides the class again.
    void chooseClass(AddressClass option);

private:
    void acceptAddress(const std::array<int, 4> &octets);
    void clearResults();
    void convertToBinary();
    void classifyAddress();
    void showClassOptions();

    MainScreen &m_screen;
    AddressState &m_state;
    SubnetListing &m_listing;
};

} // namespace veltrix
