// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/subnet_plan.h"

#include "veltrix/text_forms.h"

namespace veltrix {

// Renders a packed address as dotted-decimal text from octets 0 to 3, and maps an address class to
// its network bits: 8 for A, 16 for B, otherwise 24.
std::string dottedText(Address address)
{
    std::string text;
    appendDotted(text, octetOf(address, 0), octetOf(address, 1), octetOf(address, 2), octetOf(address, 3));
    return text;
}

int networkBitsOf(AddressClass addressClass)
{
    switch (addressClass) {
    case AddressClass::A:
        return 8;
    case AddressClass::B:
        return 16;
    case AddressClass::C:
        break;
    }
    return 24;
}

} // namespace veltrix
