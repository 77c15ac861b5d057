// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/calculator_state.h"
#include "veltrix/main_screen.h"

#include <array>
#include <optional>
#include <string_view>

namespace veltrix {

class SubnetListing;

// The address road: the prompt, the check of the dotted text, the binary form
// and the classful address class with its limits.
//
// The text is parsed into working values; the state changes only when an
// address is accepted, so a rejected or cancelled prompt never disturbs the
// address, plan and listing on the window.
class AddressHandling final {
public:
    AddressHandling(MainScreen &screen, AddressState &state, SubnetListing &listing)
        : m_screen(screen), m_state(state), m_listing(listing)
    {}

    const AddressState &state() const { return m_state; }

    void resetStartState();
    // The address prompt. An accepted address in CIDR notation (A.B.C.D/n)
    // gives the bits to borrow for the plan its prefix names.
    std::optional<int> newAddress();
    void clearResults();
    void convertToBinary();
    void classifyAddress();

private:
    // Each judges the text as far as it goes, shows the address errors it
    // finds and returns whether the address is good so far.
    bool countDots(std::string_view text);
    bool parseAddress(std::string_view text);
    bool checkOctets();
    void acceptAddress();
    void addressError();

    MainScreen &m_screen;
    AddressState &m_state;
    SubnetListing &m_listing;
    std::array<int, 4> m_parsed{};
};

} // namespace veltrix
