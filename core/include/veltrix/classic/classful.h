// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <array>
#include <iterator>

namespace veltrix {

// The classful address classes a plan can be made for, in the order of the
// window's class options.
enum class AddressClass { A, B, C };
inline constexpr std::array<AddressClass, 3> kAddressClasses{AddressClass::A, AddressClass::B, AddressClass::C};

// The letter a class goes by: 'A', 'B' or 'C'.
inline char classLetterOf(AddressClass addressClass)
{
    constexpr char kLetters[] = "ABC"; // indexed by AddressClass
    static_assert(std::size(kLetters) - 1 == kAddressClasses.size());
    return kLetters[static_cast<int>(addressClass)];
}

// The three ways to ask for a plan, in the order of the planning-mode list.
enum class PlanningMode { Subnets = 0, Hosts = 1, Bits = 2 };

} // namespace veltrix
