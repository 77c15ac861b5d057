// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/calculator_state.h"
#include "veltrix/main_screen.h"

#include <array>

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
    void newAddress();
    void clearResults();
    void convertToBinary();
    void classifyAddress();

private:
    void countDots();
    void parseAddress();
    void checkOctets();
    void addressError();

    MainScreen &m_screen;
    AddressState &m_state;
    SubnetListing &m_listing;
    std::array<int, 4> m_parsed{};
};

} // namespace veltrix
