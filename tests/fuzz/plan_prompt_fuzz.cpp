// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Arbitrary bytes typed at the plan prompt, in each mode, of a window that
// already lists a Class A plan. The first byte picks the mode.
#include "fuzz_checks.h"

#include <cstdint>

using namespace veltrix;
using namespace veltrix::testing;

namespace {

// Blanks, an optional sign, digits (grouped or not) with an optional
// fraction, blanks: the only text from which a plan may come.
bool looksLikeANumber(const std::string &text)
{
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    blanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    // Digits, perhaps in groups of three parted by commas.
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == ',' && digits > 0)))
        digits += text[i++] != ',';
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i, ++digits;
    }
    blanks();
    return digits > 0 && i == text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0] % 3;
    const std::string typed(reinterpret_cast<const char *>(data + 1), size - 1);
    CalculatorRig rig;
    ReferenceCalculator reference;
    prepare(rig, reference, "10.1.2.3", "18");
    const WindowSnapshot before(rig);

    rig.dialogs.answers({typed, std::nullopt});
    rig.calculator.planning().choosePlanningMode(static_cast<PlanningMode>(mode));
    reference.plan(mode, {typed, std::nullopt});
    requireAgreement(rig, reference);

    const auto titles = rig.dialogs.messageTitles();
    const bool applied = rig.dialogs.inputCount() == 1 && titles.empty() && !typed.empty();
    if (typed.empty()) {
        require(WindowSnapshot(rig) == before, "an empty answer changes nothing");
    } else if (applied) {
        require(looksLikeANumber(typed), "a plan comes only from a number");
        const int bits = rig.plan().bitsBorrowed;
        require(bits >= 2 && bits <= 22, "the plan is a row of the Class A table");
        require(rig.text(Field::UsableSubnets) == std::to_string((1L << bits) - 2), "usable subnets fit the row");
        require(rig.text(Field::UsableHosts) == std::to_string((1L << (24 - bits)) - 2), "usable hosts fit the row");
        require(rig.text(Field::NetworkAddress) == "10.0.0.0", "the network is the classful one");
        require(rig.text(Field::ListingStatus).starts_with("Subnets 1 - "), "the listing starts at subnet 1");
    } else {
        static const char *const kTitles[] = {"Subnet Error", "Host Error", "Bit Error"};
        require(titles.size() == 1 && titles[0] == kTitles[mode], "a refused answer gets the range message");
        require(rig.dialogs.inputCount() == 2, "the prompt opens again after a refusal");
        require(WindowSnapshot(rig) == before, "a refused answer and Cancel leave everything as it was");
    }
    return 0;
}
