// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The explanation of every plan, reached in each planning mode, held to the
// independent 32-bit reference: prefix, wildcard, counts both ways, the parts
// of the bits, every row in dotted and binary form, the arithmetic and the
// block size in its octet.
#include "calculator_fixture.h"
#include "reference_explanation.h"
#include "reference_subnets.h"

#include <gtest/gtest.h>

namespace veltrix::testing {
namespace {

struct ExplainCase {
    std::string address;
    // The same address as the dotted text, as a 32-bit number: it is masked with the class mask to
    // give the network the plan divides, and it is used unmasked for the "Address" row.
    std::uint32_t accepted;
    // The host bits the class leaves: 24 for Class A, 16 for Class B and 8 for Class C. caseName
    // reads the class letter back from this value.
    int classHostBits;
    int bits;
    PlanningMode mode;
    std::string asked; // a number that reaches the plan in that mode
};
// Google Test prints each parameter with this in failure messages; only the address and the
// borrowed bits are printed, and the mode appears in the test name that caseName builds.
void PrintTo(const ExplainCase &c, std::ostream *out)
{
    *out << c.address << " " << c.bits << " bits";
}

// Builds three cases for each plan of each class, one per planning mode, and each asks for exactly
// the figure that plan gives. Bits run from 2 to classHostBits − 2, so at least two subnet bits
// and two host bits are always kept. Class C gives bits 2 to 6, or 15 cases; Class B gives 39 and
// Class A 63.
std::vector<ExplainCase> allPlansInEveryMode()
{
    std::vector<ExplainCase> cases;
    const struct {
        std::string address;
        std::uint32_t accepted;
        int classHostBits;
    } classes[] = {{"10.20.30.40", 0x0A141E28u, 24}, {"172.16.5.9", 0xAC100509u, 16}, {"192.168.1.77", 0xC0A8014Du, 8}};
    for (const auto &k : classes) {
        for (int bits = 2; bits <= k.classHostBits - 2; ++bits) {
            // Asking for exactly 2^bits − 2 subnets must reach this plan and no other: for 7 bits
            // that is 126, which 6 bits (62) cannot hold.
            const auto subnets = (std::int64_t{1} << bits) - 2;
            // The hosts left per subnet when bits are borrowed; for Class B with 7 bits this is
            // 2^9 − 2 = 510, and asking for 510 hosts must lead back to 7 borrowed bits.
            const auto hosts = (std::int64_t{1} << (k.classHostBits - bits)) - 2;
            cases.push_back(
                {k.address, k.accepted, k.classHostBits, bits, PlanningMode::Subnets, std::to_string(subnets)});
            cases.push_back({k.address, k.accepted, k.classHostBits, bits, PlanningMode::Hosts, std::to_string(hosts)});
            cases.push_back({k.address, k.accepted, k.classHostBits, bits, PlanningMode::Bits, std::to_string(bits)});
        }
    }
    return cases;
}

class Explanation : public ::testing::TestWithParam<ExplainCase> {};

TEST_P(Explanation, MatchesTheReference)
{
    const auto &c = GetParam();
    CalculatorRig rig;
    rig.enterAddress(c.address);
    // An address alone has no plan, so it must have no explanation yet.
    EXPECT_FALSE(rig.calculator.explanation().has_value());
    rig.plan(c.mode, c.asked);
    const auto explained = rig.calculator.explanation();
    ASSERT_TRUE(explained.has_value());

    // Shifting all ones left by the class's host bits gives the default mask: 8 host bits give
    // 255.255.255.0.
    const std::uint32_t classMask = ~std::uint32_t{0} << c.classHostBits;
    const ReferencePlan reference{c.accepted & classMask, c.classHostBits, c.bits};
    // The prefix counts every bit that is not a subnet host bit: Class B with 7 borrowed bits
    // leaves 9, so the prefix is /23.
    const int prefix = 32 - reference.subnetHostBits();
    const std::uint32_t mask = ~std::uint32_t{0} << reference.subnetHostBits();
    EXPECT_EQ(explained->plan.prefix(), prefix);
    // The wildcard is the mask inverted: /23 gives 0.0.1.255.
    EXPECT_EQ(explained->wildcard, dotted(~mask));
    // allSubnets also counts subnet zero and the all-ones subnet, which the usable count leaves
    // out; that is why 2 is added.
    EXPECT_EQ(explained->plan.allSubnets(), reference.usableSubnets() + 2);
    EXPECT_EQ(explained->plan.usableSubnets(), reference.usableSubnets());
    EXPECT_EQ(explained->plan.usableHosts(), reference.usableHosts());
    // The roles string has one letter per bit, from the left: n for network, s for subnet and h
    // for host. Class B with 7 bits gives 16 n, 7 s and 9 h.
    EXPECT_EQ(explained->roles,
        std::string(32 - c.classHostBits, 'n') + std::string(c.bits, 's')
            + std::string(reference.subnetHostBits(), 'h'));

    // The seven rows in their fixed order. The Subnet row is subnet 1, and its broadcast is its
    // start with every host bit set.
    const std::uint32_t rows[] = {c.accepted, classMask, mask, reference.network, reference.subnetStart(1),
        reference.subnetStart(1) | ~mask, reference.allOnesSubnet()};
    const char *names[] = {
        "Address", "Default mask", "Subnet mask", "Network address", "Subnet", "Subnet broadcast", "All-ones subnet"};
    // Stops the test before the loop below could index past a shorter row list.
    ASSERT_EQ(explained->rows.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(explained->rows[i].name, names[i]);
        EXPECT_EQ(explained->rows[i].dotted(), dotted(rows[i])) << names[i];
        EXPECT_EQ(explained->rows[i].binary(), binaryText(rows[i])) << names[i];
    }
    // The sentences: the arithmetic from what was asked, and the figures with
    // the block size in its octet, which must hold at the octet boundaries too.
    const ReferenceExplanation words{reference, static_cast<int>(c.mode), std::stoll(c.asked)};
    // Checks the reference against itself: the step between the starts of subnets 1 and 2, shifted
    // down to its octet, must equal the block size. For /23 the starts differ by 512, and a shift
    // of 8 bits gives 2.
    EXPECT_EQ((reference.subnetStart(2) - reference.subnetStart(1)) >> (8 * (3 - words.blockOctet())),
        static_cast<std::uint32_t>(words.blockSize())); // the reference's block is the listing's step
    EXPECT_EQ(explained->arithmetic, words.arithmetic());
    EXPECT_EQ(explained->figures, words.figures());
    // Only the figures inside the convention sentence depend on the plan, so they are looked for
    // as a substring.
    EXPECT_NE(explained->convention.find(words.conventionFigures()), std::string::npos) << explained->convention;

    // The window shows the same mask and counts as the explanation.
    EXPECT_EQ(rig.text(Field::SubnetMask), dotted(mask));
    // The window fields are filled apart from the explanation, so they are checked to agree with
    // it.
    EXPECT_EQ(rig.text(Field::UsableSubnets), std::to_string(reference.usableSubnets()));
}

// Builds test names such as ClassB_7Bits_BySubnets. kModes is indexed by the enum's value, so its
// order must follow PlanningMode's order.
std::string caseName(const ::testing::TestParamInfo<ExplainCase> &info)
{
    const auto &c = info.param;
    static const char *const kModes[] = {"BySubnets", "ByHosts", "ByBits"};
    const char letter = c.classHostBits == 24 ? 'A' : c.classHostBits == 16 ? 'B' : 'C';
    return std::string{"Class"} + letter + "_" + std::to_string(c.bits) + "Bits_" + kModes[static_cast<int>(c.mode)];
}

INSTANTIATE_TEST_SUITE_P(AllPlans, Explanation, ::testing::ValuesIn(allPlansInEveryMode()), caseName);

// The learner's example: 100 subnets of 172.16.5.9.
TEST(Explanation, SaysWhyInWordsAndNumbers)
{
    CalculatorRig rig;
    rig.enterAddress("172.16.5.9");
    rig.plan(PlanningMode::Subnets, "100");
    const auto explained = rig.calculator.explanation();
    ASSERT_TRUE(explained.has_value());
    // 100 subnets need 7 borrowed bits, because 6 give only 62; that leaves 16 − 7 = 9 host bits.
    EXPECT_EQ(explained->arithmetic,
        "You asked for 100 subnets. 6 borrowed bits give 2⁶ − 2 = 62, too few; 7 give 2⁷ − "
        "2 = 126. That leaves 9 host bits.");
    EXPECT_EQ(explained->figures,
        "Prefix: /23 (16 network bits + 7 subnet bits). Wildcard mask: 0.0.1.255. Usable hosts "
        "per subnet: 2⁹ − 2 = 510. Block size: 2 in the third octet: a subnet starts every 2 in "
        "the third octet.");
    EXPECT_EQ(explained->convention,
        "Veltrix counts subnets the classic way (RFC 950): subnet zero and the all-ones subnet are not used, so n "
        "borrowed "
        "bits give 2ⁿ − 2 usable subnets: 126 here; 128 (2⁷) where subnet zero and the all-ones subnet are used, as "
        "most "
        "equipment does today.");
    // The subnet mask's binary form is split by the roles at the network|subnet and subnet|host
    // boundaries, while the dots between octets are kept: the seventh subnet bit ends inside the
    // third octet.
    EXPECT_EQ(explained->rows[2].markedBinary(explained->roles), "11111111.11111111 | 1111111 | 0.00000000");
    EXPECT_NE(explained->plainText().find("Subnet mask: 255.255.254.0 = 11111111.11111111 | 1111111 | 0.00000000\n"),
        std::string::npos);

    rig.plan(PlanningMode::Hosts, "500");
    // 500 hosts need 9 host bits, because 8 give only 254; that leaves 16 − 9 = 7 bits to borrow.
    EXPECT_EQ(rig.calculator.explanation()->arithmetic,
        "You asked for 500 hosts per subnet. 8 host bits give 2⁸ − 2 = "
        "254, too few; 9 give 2⁹ − 2 = 510. That leaves 7 bits to borrow "
        "for subnets.");
    rig.plan(PlanningMode::Bits, "7");
    EXPECT_EQ(rig.calculator.explanation()->arithmetic,
        "You asked to borrow 7 bits: they give 2⁷ − 2 = 126 usable "
        "subnets, and the 9 host bits left give 2⁹ − 2 = 510 usable hosts "
        "in each.");
    rig.plan(PlanningMode::Subnets, "2");
    // At the smallest plan no smaller count is tried, so the sentence names the fewest a plan
    // borrows instead of a "too few" step.
    EXPECT_EQ(rig.calculator.explanation()->arithmetic,
        "You asked for 2 subnets. 2 borrowed bits give 2² − 2 = 2, the fewest a plan borrows. That leaves 14 host "
        "bits.");
    rig.plan(PlanningMode::Hosts, "2");
    EXPECT_EQ(rig.calculator.explanation()->arithmetic,
        "You asked for 2 hosts per subnet. 2 host bits give 2² − 2 = 2, the fewest a subnet keeps. That leaves 14 "
        "bits to borrow for subnets.");
}

// The row "Subnet" is the subnet last found; a new plan goes back to subnet 1.
TEST(Explanation, FollowsTheSubnetFound)
{
    CalculatorRig rig;
    rig.enterAddress("10.1.2.3/30");
    EXPECT_EQ(rig.calculator.explanation()->figures.substr(0, 60),
        "Prefix: /30 (8 network bits + 22 subnet bits). Wildcard mask");
    EXPECT_NE(rig.calculator.explanation()->figures.find("Block size: 4 in the fourth octet"), std::string::npos);
    rig.dialogs.answer("10.255.255.249");
    rig.act(UserEvent::FindHost);
    const auto explained = rig.calculator.explanation();
    EXPECT_EQ(explained->subnet, 4194302);
    // The host found is explained beside the address entered.
    EXPECT_EQ(explained->rows[1].name, "Host found");
    EXPECT_EQ(explained->rows[1].dotted(), "10.255.255.249");
    EXPECT_EQ(explained->rows[5].dotted(), "10.255.255.248");
    EXPECT_EQ(explained->rows[6].dotted(), "10.255.255.251");
    EXPECT_EQ(explained->whereAddress,
        "10.255.255.249 lies in the subnet 10.255.255.248/30, hosts 10.255.255.249 - 10.255.255.250, broadcast "
        "10.255.255.251: that is subnet 4,194,302 of 4,194,302.");
    rig.plan(PlanningMode::Bits, "9");
    EXPECT_EQ(rig.calculator.explanation()->rows.size(), 7U); // a new plan forgets the host
    // Borrowing 9 bits gives /17, so subnet 1 starts 128 into the third octet.
    EXPECT_EQ(rig.calculator.explanation()->rows[4].dotted(), "10.0.128.0");
    EXPECT_NE(rig.calculator.explanation()->figures.find("Block size: 128 in the third octet"), std::string::npos);
}

// Which subnet the address lies in, in words, for a usable subnet and the two the plan leaves out;
// the copied text keeps the prefix and the bit counts in its heading.
TEST(Explanation, SaysWhichSubnetTheAddressIsIn)
{
    const struct {
        const char *address;
        const char *where;
    } cases[] = {
        {"192.168.1.77/27",
            "192.168.1.77 lies in the subnet 192.168.1.64/27, hosts 192.168.1.65 - 192.168.1.94, broadcast "
            "192.168.1.95: that is subnet 2 of 6."},
        {"192.168.1.7/27",
            "192.168.1.7 lies in subnet zero (192.168.1.0 - 192.168.1.31), which this plan does not use."},
        {"192.168.1.250/27",
            "192.168.1.250 lies in the all-ones subnet (192.168.1.224 - 192.168.1.255), which this plan does not use."},
    };
    // Each address is /27 in Class C, giving 3 borrowed bits and 32 addresses per subnet: .77
    // falls in .64–.95, subnet 2 of 6; .7 falls in subnet zero; .250 falls in the all-ones subnet.
    for (const auto &c : cases) {
        CalculatorRig rig;
        rig.enterAddress(c.address);
        const auto explained = rig.calculator.explanation();
        ASSERT_TRUE(explained.has_value()) << c.address;
        EXPECT_EQ(explained->whereAddress, c.where);
        const std::string text = explained->plainText();
        // Keeps only the first two lines of the copied text, up to the second newline; the heading
        // shows the address without its prefix.
        EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1)),
            "Plan for " + std::string(c.address).substr(0, std::string(c.address).find('/'))
                + " (Class C): /27\nBits: 24 network | 3 subnet | 5 host");
        EXPECT_NE(text.find(c.where), std::string::npos);
    }
}

} // namespace
} // namespace veltrix::testing
