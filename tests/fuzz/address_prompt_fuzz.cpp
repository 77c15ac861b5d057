// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Arbitrary bytes typed at the address prompt of a window that already shows
// an address and a listed plan.
#include "fuzz_checks.h"
#include "veltrix/shared/text_forms.h"

#include <algorithm>
#include <cstdint>

using namespace veltrix;
using namespace veltrix::testing;

namespace {

// What a user may rely on: exactly four dot-separated runs of ASCII digits,
// each at most 255, are an address; nothing else is.
bool isAddress(const std::string &text, std::array<int, 4> &octets)
{
    std::size_t group = 0, digits = 0;
    long value = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            if (digits == 0 || group > 3 || value > 255)
                return false;
            octets[group++] = static_cast<int>(value);
            digits = 0;
            value = 0;
        } else if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
            value = std::min(value * 10 + (text[i] - '0'), 1000L);
        } else {
            return false;
        }
    }
    return group == 4;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string typed(reinterpret_cast<const char *>(data), size);
    CalculatorRig rig;
    ReferenceCalculator reference;
    prepare(rig, reference, "172.16.5.9", "8");
    const WindowSnapshot before(rig);

    rig.dialogs.answer(typed);
    rig.act(UserEvent::NewAddress);
    reference.newAddress(typed);
    requireAgreement(rig, reference);

    const auto titles = rig.dialogs.messageTitles();
    const auto errors = std::count(titles.begin(), titles.end(), "Address Error3");
    const auto prefixErrors = std::count(titles.begin(), titles.end(), "Prefix Error");
    // A.B.C.D/n: the address part is judged as an address; a prefix may follow.
    const auto slash = typed.find('/');
    const std::string addressPart = typed.substr(0, slash);
    std::array<int, 4> octets{};
    if (typed.empty()) {
        require(titles.empty() && WindowSnapshot(rig) == before, "an empty answer changes nothing");
    } else if (isAddress(addressPart, octets)) {
        require(errors == 0, "a good address is accepted");
        const bool withPlan = slash != std::string::npos && octets[0] != 127;
        if (withPlan && prefixErrors > 0) {
            require(prefixErrors == 1 && WindowSnapshot(rig) == before, "a refused prefix changes nothing");
            return 0;
        }
        for (std::size_t i = 0; i < 4; ++i)
            require(rig.address().accepted[i] == octets[i], "the accepted octets are the typed ones");
        require(rig.text(Field::IpAddress) == dottedForm(rig.address().accepted),
            "the IP address field shows the canonical dotted form");
        require(rig.calculator.planning().planShown() == withPlan, "a prefix, and only a prefix, plans at once");
        if (withPlan) {
            const int networkBits = octets[0] >= 192 ? 24 : octets[0] >= 128 ? 16 : 8;
            require(rig.plan().applied.prefix() > networkBits + 1 && rig.plan().applied.prefix() <= 30,
                "the plan from a prefix is one the class can make");
        } else {
            require(!rig.nextEnabled() && !rig.prevEnabled(), "a new address stops the paging");
        }
    } else {
        require(errors >= 1 && errors <= 4, "a bad address gets the address error");
        require(WindowSnapshot(rig) == before, "a bad address leaves address, plan and listing alone");
        require(!rig.display.classEnabled(AddressClass::B), "the address error disables the class options");
    }
    return 0;
}
