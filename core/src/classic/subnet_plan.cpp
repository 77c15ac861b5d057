// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/subnet_plan.h"

#include "veltrix/shared/text_forms.h"

namespace veltrix {

// Writes the four octets from octetOf index 0 to 3, dot-separated, with no dot before the first.
void appendDottedText(std::string &out, Address address)
{
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            out += '.';
        appendGroup(out, octetOf(address, i));
    }
}

// Returns a fresh string filled by appendDottedText.
std::string dottedText(Address address)
{
    std::string text;
    appendDottedText(text, address);
    return text;
}

// Class C, and any value outside the three cases, falls through to 24 network bits.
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
