// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "calculator_fixture.h"
#include "veltrix/classic/plan_tables.h"
#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veltrix::testing {
namespace {

// Exercises address entry and class detection through CalculatorRig. Typed addresses are checked
// against the error and note dialogs they raise, and each class boundary against the option and
// limits it selects. The loopback and class D/E notes are checked, and so is the rule that refused
// or cancelled input leaves the accepted address, plan and listing untouched. It also checks the
// opening field texts and grouped-number formatting. One parameter table checks how
// readWholeNumber and readPlanNumber read the same typed text. kAddressError is the message title
// counted for each reported address error.
const std::string kAddressError = "Address Error3";

TEST(StartState, WindowOpensEmptyWithClassOptionsDisabled)
{
    CalculatorRig rig;
    // Expected texts are indexed by Field value; they match what openingText gives, with the IP,
    // binary and list fields empty.
    const std::array<std::string, kFieldCount> expected{"", "", "000.000.000.000", "0", "0", "",
        "Subnet 0 - 0 of 0 usable subnets.", "0", "000.000.000.000", "255.255.255.255"};
    for (int i = 0; i < kFieldCount; ++i)
        EXPECT_EQ(rig.text(static_cast<Field>(i)), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(rig.display.planningModeListVisible());
    // -1 means no planning mode is selected, which makes promptForPlan return at once.
    EXPECT_EQ(rig.display.planningModeIndex(), -1);
    for (const auto option : kAddressClasses) {
        EXPECT_FALSE(rig.display.classEnabled(option));
        EXPECT_FALSE(rig.display.classSelected(option));
    }
    EXPECT_FALSE(rig.nextEnabled());
    EXPECT_FALSE(rig.prevEnabled());
    EXPECT_EQ(rig.address().classLetter, "");
    EXPECT_EQ(rig.address().maxSubnets, 0);
}

struct AddressCase {
    const char *name;
    std::string typed;
    std::string shown; // the IP address field after acceptance; empty when rejected
    // Number of message boxes titled with kAddressError.
    int addressErrors;
    // Whether one note titled Veltrix is expected, as for class D/E and all-ones addresses.
    bool classNote;
};
void PrintTo(const AddressCase &c, std::ostream *out)
{
    *out << c.name;
}

class AddressEntry : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressEntry, AcceptsOrRejectsAsAUserExpects)
{
    const auto &c = GetParam();
    CalculatorRig rig;
    rig.enterAddress(c.typed);

    const auto titles = rig.dialogs.messageTitles();
    // Titles are counted across all dialogs shown, so errors and notes are tallied separately.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), kAddressError), c.addressErrors);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Veltrix"), c.classNote ? 1 : 0);
    // ipText keeps the typed text whether it was accepted or not.
    EXPECT_EQ(rig.address().ipText, c.typed);
    if (c.shown.empty()) {
        EXPECT_EQ(rig.text(Field::IpAddress), "");
        // A rejected first address leaves the listing cursor at all zeros and every class option
        // disabled.
        EXPECT_EQ(rig.cursor().octet, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
        for (const auto option : kAddressClasses)
            EXPECT_FALSE(rig.display.classEnabled(option));
    } else {
        EXPECT_EQ(rig.text(Field::IpAddress), c.shown);
        EXPECT_EQ(dottedForm(rig.cursor().octet), c.shown);
    }
}

const AddressCase kAddressCases[] = {
    {"Plain", "192.168.1.10", "192.168.1.10", 0, false},
    {"LeadingZerosDropped", "010.001.001.001", "10.1.1.1", 0, false},
    {"LongZeroRun", "0000000000000000000001.2.3.4", "1.2.3.4", 0, false},
    {"ThreeGroups", "1.2.3", "", 1, false},
    {"FourDots", "1.2.3.4.5", "", 1, false},
    {"LeadingDot", ".1.2.3", "", 1, false},
    {"NoDot", "12345", "", 1, false},
    {"TwoOctetsTooLarge", "300.1.2.400", "", 2, false},
    {"AllOctetsTooLarge", "256.256.256.256", "", 4, false},
    {"HugeOctet", "70000.1.1.1", "", 1, false},
    {"TooLargeWithLeadingZeros", "000000000300.1.1.1", "", 1, false},
    {"VeryLongDigitRun", std::string(50000, '9') + ".1.1.1", "", 1, false},
    {"VeryLongGarbage", std::string(50000, 'x'), "", 1, false},
    {"Letters", "1.2.3.a", "", 1, false},
    {"HexLooking", "0x10.1.1.1", "", 1, false},
    {"InnerBlank", "1.2. 3.4", "", 1, false},
    {"TrailingBlank", "1.2.3.4 ", "", 1, false},
    {"MinusSign", "-1.2.3.4", "", 1, false},
    {"PlusSign", "+1.2.3.4", "", 1, false},
    {"EmptyInnerGroup", "1..2.3", "", 1, false},
    {"TrailingDot", "1.2.3.", "", 1, false},
    {"ArabicIndicDigit", "1.2.3.\xd9\xa3", "", 1, false},
    {"MalformedAndTooLarge", "300.x.2.400", "", 1, false},
    {"ClassDNote", "224.0.0.1", "224.0.0.1", 0, true},
    {"AllOnes", "255.255.255.255", "255.255.255.255", 0, true},
    {"LastClassC", "223.255.255.255", "223.255.255.255", 0, false},
};

// A rejected address leaves the accepted one, its class, plan and listing as they were.
TEST(AddressEntry, ARejectedAddressKeepsTheAcceptedOne)
{
    // Each rejection follows a plan and one page forward, so the cursor, list and class must all
    // survive it.
    for (const std::string rejected : {"1.2.3.4.5", "1.2.3.4.", "300.1.1.1"}) {
        CalculatorRig rig;
        rig.enterAddress("172.16.5.9");
        rig.plan(PlanningMode::Bits, "8");
        rig.next();
        const auto accepted = rig.address().accepted;
        const auto cursor = rig.cursor().octet;
        const auto list = rig.text(Field::SubnetList);
        rig.enterAddress(rejected);
        EXPECT_EQ(rig.address().accepted, accepted) << rejected;
        EXPECT_EQ(rig.cursor().octet, cursor) << rejected;
        EXPECT_EQ(rig.text(Field::IpAddress), "172.16.5.9") << rejected;
        EXPECT_EQ(rig.text(Field::SubnetList), list) << rejected;
        EXPECT_TRUE(rig.display.classSelected(AddressClass::B)) << rejected;
        // planShown confirms the plan is still in force after the rejection.
        EXPECT_TRUE(rig.calculator.planning().planShown()) << rejected;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, AddressEntry, ::testing::ValuesIn(kAddressCases),
    [](const auto &info) { return std::string{info.param.name}; });

struct ClassCase {
    const char *name;
    std::string address;
    AddressClass option;
    std::int32_t maxSubnets;
    std::int32_t maxBits;
    std::string letter;
    std::string binary;
};
void PrintTo(const ClassCase &c, std::ostream *out)
{
    *out << c.address;
}

class AddressClassTable : public ::testing::TestWithParam<ClassCase> {};

TEST_P(AddressClassTable, SelectsTheClassAndItsLimits)
{
    const auto &c = GetParam();
    CalculatorRig rig;
    rig.enterAddress(c.address);
    for (const auto option : kAddressClasses) {
        EXPECT_EQ(rig.display.classSelected(option), option == c.option) << handleOf(option);
        EXPECT_TRUE(rig.display.classEnabled(option));
    }
    EXPECT_EQ(rig.address().maxSubnets, c.maxSubnets);
    // Both limits are the same count, 2 to the power maxBits minus 2: 22 bits give 4194302, 14
    // give 16382 and 6 give 62.
    EXPECT_EQ(rig.address().maxHosts, c.maxSubnets);
    EXPECT_EQ(rig.address().maxBits, c.maxBits);
    EXPECT_EQ(rig.address().classLetter, c.letter);
    // An empty binary text in a case skips the binary check.
    if (!c.binary.empty()) {
        EXPECT_EQ(rig.text(Field::BinaryAddress), c.binary);
    }
}

// Boundary addresses of each class: 126 ends class A, 128 and 191 bound class B, 192 to 223 are
// class C, and 255 is also placed in C; 127 is left to the Loopback test.
INSTANTIATE_TEST_SUITE_P(Boundaries, AddressClassTable,
    ::testing::Values(
        ClassCase{"Zero", "0.0.0.0", AddressClass::A, 4194302, 22, "A", "00000000.00000000.00000000.00000000"},
        ClassCase{"Ten", "10.1.1.1", AddressClass::A, 4194302, 22, "A", "00001010.00000001.00000001.00000001"},
        ClassCase{"LastA", "126.255.255.255", AddressClass::A, 4194302, 22, "A", ""},
        ClassCase{"FirstB", "128.0.0.0", AddressClass::B, 16382, 14, "B", "10000000.00000000.00000000.00000000"},
        ClassCase{"LastB", "191.255.255.255", AddressClass::B, 16382, 14, "B", ""},
        ClassCase{"FirstC", "192.0.0.0", AddressClass::C, 62, 6, "C", ""},
        ClassCase{"Typical", "192.168.1.77", AddressClass::C, 62, 6, "C", "11000000.10101000.00000001.01001101"},
        ClassCase{"LastC", "223.255.255.255", AddressClass::C, 62, 6, "C", ""},
        ClassCase{"AllOnesAsC", "255.255.255.255", AddressClass::C, 62, 6, "C", "11111111.11111111.11111111.11111111"}),
    [](const auto &info) { return std::string{info.param.name}; });

TEST(Loopback, KeepsThePreviousLimitsAndSelectsNoClass)
{
    CalculatorRig rig;
    rig.enterAddress("172.16.5.9");
    // Clearing the dialogs here leaves only those raised by the loopback address.
    rig.dialogs.clear();
    rig.enterAddress("127.0.0.1");

    ASSERT_EQ(rig.dialogs.messageTitles(), std::vector<std::string>{"Veltrix"});
    EXPECT_EQ(rig.dialogs.shown.back().text,
        "IP addresses starting with 127 are reserved for Loopback.\r\n"
        "Subnetting will be disabled until another address is entered.");
    for (const auto option : kAddressClasses) {
        EXPECT_TRUE(rig.display.classEnabled(option));
        EXPECT_FALSE(rig.display.classSelected(option));
    }
    EXPECT_EQ(rig.address().classLetter, "B");
    EXPECT_EQ(rig.address().maxSubnets, 16382);
    EXPECT_EQ(rig.text(Field::IpAddress), "127.0.0.1");
    EXPECT_EQ(rig.text(Field::BinaryAddress), "01111111.00000000.00000000.00000001");

    // Every click on a class option repeats the note and clears the choice again.
    rig.dialogs.clear();
    rig.act(chooseClassEvent(AddressClass::A));
    EXPECT_EQ(rig.dialogs.messageTitles(), std::vector<std::string>{"Veltrix"});
    EXPECT_FALSE(rig.display.classSelected(AddressClass::A));
}

TEST(ClassDNote, HasItsThreeLines)
{
    CalculatorRig rig;
    rig.enterAddress("224.0.0.1");
    ASSERT_FALSE(rig.dialogs.shown.empty());
    // The class D/E note is expected as the second dialog shown for this address.
    const auto &note = rig.dialogs.shown[1];
    EXPECT_EQ(note.title, "Veltrix");
    EXPECT_EQ(note.text,
        "IP addresses starting with 224 (or greater) are Class D/E.\r\n"
        "For training purposes only, the address you entered will be\r\n"
        "assigned as Class C.");
}

TEST(ClassOptionClick, TheAddressKeepsItsOwnClass)
{
    CalculatorRig rig;
    rig.enterAddress("192.168.1.77");
    rig.act(chooseClassEvent(AddressClass::A));
    // Clicking another option leaves the option that matches the address selected, so the limits
    // stay those of class C.
    EXPECT_TRUE(rig.display.classSelected(AddressClass::C));
    EXPECT_FALSE(rig.display.classSelected(AddressClass::A));
    EXPECT_EQ(rig.address().classLetter, "C");
    EXPECT_EQ(rig.address().maxSubnets, 62);
}

TEST(AddressPrompt, OffersTheLastTextAndIsEmptiedByCancel)
{
    CalculatorRig rig;
    rig.enterAddress("1.2.3");
    // A nullopt answer acts as cancelling the input box.
    rig.dialogs.answer(std::nullopt);
    rig.calculator.address().newAddress(SubnetCounting::Classic);
    EXPECT_EQ(rig.dialogs.shown.back().title, "IP Address");
    EXPECT_EQ(rig.dialogs.shown.back().text, "Enter IP Address:");
    // The prompt offers the last typed text, even a rejected one, as its default.
    EXPECT_EQ(rig.dialogs.shown.back().defaultText, "1.2.3");
    // Cancelling empties the stored text, so the next prompt offers an empty default.
    EXPECT_EQ(rig.address().ipText, "");
    rig.dialogs.answer(std::nullopt);
    rig.calculator.address().newAddress(SubnetCounting::Classic);
    EXPECT_EQ(rig.dialogs.shown.back().defaultText, "");
}

// A rejected or cancelled prompt must leave the address, its class, the plan
// and the listing exactly as they were.
TEST(RejectedAddress, LeavesTheCurrentAddressAndPlanAlone)
{
    const std::optional<std::string> rejectedTexts[] = {"300.1.2.400", "10.x.1.1", std::nullopt};
    for (const auto &typed : rejectedTexts) {
        CalculatorRig rig;
        rig.enterAddress("192.168.1.77");
        // A plan is made first so the check also covers the listing page and cursor.
        rig.plan(PlanningMode::Subnets, "5");
        const auto octets = rig.cursor().octet;
        const auto page = rig.text(Field::SubnetList);

        rig.dialogs.answer(typed);
        rig.calculator.address().newAddress(SubnetCounting::Classic);
        EXPECT_EQ(rig.cursor().octet, octets);
        EXPECT_EQ(rig.text(Field::IpAddress), "192.168.1.77");
        EXPECT_EQ(rig.text(Field::SubnetList), page);
        EXPECT_TRUE(rig.display.classSelected(AddressClass::C));
        // Rejected text leaves class C selected but disables the options; only a cancel leaves
        // them enabled.
        EXPECT_EQ(rig.display.classEnabled(AddressClass::C), !typed.has_value());

        // A plan made next still comes from 192.168.1.0.
        rig.plan(PlanningMode::Bits, "2");
        EXPECT_EQ(rig.text(Field::NetworkAddress), "192.168.1.0");
        // Two bits borrowed give 62 hosts, a block of 64 and a last subnet at 256 - 64 = 192.
        EXPECT_EQ(rig.text(Field::AllOnesSubnet), "192.168.1.192");
    }
}

TEST(ClassOptionClick, ShowsTheEnteredAddressNotTheListingPosition)
{
    CalculatorRig rig;
    rig.enterAddress("192.168.1.77");
    rig.plan(PlanningMode::Subnets, "5");
    rig.act(chooseClassEvent(AddressClass::B));
    EXPECT_EQ(rig.text(Field::IpAddress), "192.168.1.77");
    EXPECT_EQ(rig.text(Field::BinaryAddress), "11000000.10101000.00000001.01001101");
}

TEST(NewAddress, ClearsTheResultsAndStopsPaging)
{
    CalculatorRig rig;
    rig.enterAddress("172.16.0.0");
    rig.plan(PlanningMode::Bits, "8");
    ASSERT_TRUE(rig.nextEnabled());
    rig.next();
    ASSERT_TRUE(rig.prevEnabled());
    // A new accepted address returns every result field to its opening text.
    rig.enterAddress("10.0.0.1");
    EXPECT_EQ(rig.text(Field::SubnetMask), "000.000.000.000");
    EXPECT_EQ(rig.text(Field::UsableSubnets), "0");
    EXPECT_EQ(rig.text(Field::UsableHosts), "0");
    EXPECT_EQ(rig.text(Field::SubnetList), "");
    EXPECT_EQ(rig.text(Field::ListingStatus), "Subnets 0 - 0 of 0 usable subnets.");
    EXPECT_EQ(rig.text(Field::BitsBorrowed), "0");
    EXPECT_EQ(rig.text(Field::NetworkAddress), "000.000.000.000");
    EXPECT_EQ(rig.text(Field::AllOnesSubnet), "255.255.255.255");
    EXPECT_FALSE(rig.nextEnabled());
    EXPECT_FALSE(rig.prevEnabled());
}

TEST(ResetStartState, DisablesButKeepsTheSelection)
{
    CalculatorRig rig;
    rig.enterAddress("10.0.0.1");
    rig.calculator.address().resetStartState();
    EXPECT_TRUE(rig.display.classSelected(AddressClass::A));
    EXPECT_FALSE(rig.display.classEnabled(AddressClass::A));
    EXPECT_EQ(rig.text(Field::IpAddress), "10.0.0.1");
}

TEST(TextForms, DottedFormAndGroupedNumbers)
{
    // dottedForm takes any four-integer array; joinLines keeps empty lines as bare CRLF pairs.
    EXPECT_EQ(dottedForm(std::array<int, 4>{10, 0, 0, 5}), "10.0.0.5");
    EXPECT_EQ(joinLines({"a", "", "b"}), "a\r\n\r\nb");
    EXPECT_EQ(groupedDecimal(62), "62");
    // Groups are counted from the right, so five digits give a two-digit first group.
    EXPECT_EQ(groupedDecimal(16382), "16,382");
    EXPECT_EQ(groupedDecimal(4194302), "4,194,302");
    // In the user's language: German groups with ".", which "," would make read as a fraction.
    setNumberGrouping(".");
    EXPECT_EQ(groupedDecimal(4021290), "4.021.290");
    // The superscript exponent and the grouped 1022 both follow the current separator.
    EXPECT_EQ(twoToTheMinusTwo(10), "2¹⁰ − 2 = 1.022");
    setNumberGrouping(",");
    EXPECT_EQ(twoToTheMinusTwo(10), "2¹⁰ − 2 = 1,022");
}

// The one rule for typed numbers, as the prompts read them: plain digits or
// the locale's groups of three; the plan prompt also takes a fraction after
// a "." where "." does not part the groups.
struct TypedNumber {
    const char *name;
    std::string text;
    std::string separator;
    std::optional<std::int64_t> whole; // as Go to Subnet and Practice read it
    std::optional<std::int64_t> plan; // as the plan prompts read it
};

void PrintTo(const TypedNumber &c, std::ostream *out)
{
    *out << "'" << c.text << "' with '" << c.separator << "'";
}

class TypedNumbers : public ::testing::TestWithParam<TypedNumber> {};

TEST_P(TypedNumbers, ReadAsTheLocaleGroupsThem)
{
    const auto &c = GetParam();
    // Each text goes through both readers with the same separator, so one row shows where they
    // agree and where they differ.
    EXPECT_EQ(readWholeNumber(c.text, c.separator), c.whole);
    EXPECT_EQ(readPlanNumber(c.text, c.separator), c.plan);
}

constexpr std::nullopt_t kNo = std::nullopt;
// A multi-byte separator, matched by starts_with over its full length in readDigitRun.
const std::string kNarrowNoBreakSpace = "\u202f"; // the French grouping

// Rows in turn: accepted groupings in each locale; blanks and plus signs; groupings the locale
// does not use; malformed groups; numbers of 18 digits or more; and fractions. Whole reading takes
// at most 18 digits, while plan reading gives any of these large numbers as 2147483648, so
// planFor's check against its 32-bit bound refuses them. Only plan reading takes fractions, and
// only when the separator is not a point: 2.5 gives 2 and 1,000.5 gives 1000.
INSTANTIATE_TEST_SUITE_P(Grouping, TypedNumbers,
    ::testing::Values(TypedNumber{"PlainEnglish", "4194302", ",", 4194302, 4194302},
        TypedNumber{"PlainGerman", "4194302", ".", 4194302, 4194302},
        TypedNumber{"English", "4,194,302", ",", 4194302, 4194302},
        TypedNumber{"German", "4.194.302", ".", 4194302, 4194302},
        TypedNumber{"ShortFirstGroup", "16,382", ",", 16382, 16382},
        TypedNumber{"ThreeDigitFirstGroup", "100.000", ".", 100000, 100000},
        TypedNumber{"Blanks", "  4,194,302 ", ",", 4194302, 4194302},
        TypedNumber{"PlusSign", "+4.194.302", ".", 4194302, 4194302},
        TypedNumber{"MultiByteSeparator", "4" + kNarrowNoBreakSpace + "194" + kNarrowNoBreakSpace + "302",
            kNarrowNoBreakSpace, 4194302, 4194302},
        TypedNumber{"EnglishOnAGermanDesktop", "4,194,302", ".", kNo, kNo},
        TypedNumber{"GermanOnAnEnglishDesktop", "4.194.302", ",", kNo, kNo},
        TypedNumber{"NoGroupingInTheLocale", "4,194", "", kNo, kNo},
        TypedNumber{"GroupOfTwo", "41,94,302", ",", kNo, kNo}, TypedNumber{"GroupOfFour", "4,1943,02", ",", kNo, kNo},
        TypedNumber{"FirstGroupTooLong", "4194,302", ",", kNo, kNo},
        TypedNumber{"LeadingSeparator", ",194", ",", kNo, kNo},
        TypedNumber{"TrailingSeparator", "4,194,", ",", kNo, kNo},
        TypedNumber{"DoubledSeparator", "4,,194", ",", kNo, kNo},
        TypedNumber{"BlankAsSeparator", "4 194 302", ",", kNo, kNo},
        TypedNumber{"GroupedThenPlain", "4,194302", ",", kNo, kNo},
        TypedNumber{"EighteenDigits", "999,999,999,999,999,999", ",", 999999999999999999, 2147483648},
        TypedNumber{"NineteenDigits", "1,000,000,000,000,000,000", ",", kNo, 2147483648},
        TypedNumber{"NineteenNines", "9999999999999999999", ",", kNo, 2147483648},
        TypedNumber{"EnglishFraction", "2.5", ",", kNo, 2},
        TypedNumber{"GroupedWithFraction", "1,000.5", ",", kNo, 1000},
        TypedNumber{"PointPartsGroupsNotFractions", "2.5", ".", kNo, kNo},
        TypedNumber{"GermanThousand", "2.500", ".", 2500, 2500},
        TypedNumber{"EnglishPointAfterDigits", "4.", ",", kNo, 4},
        TypedNumber{"GermanPointAfterDigits", "4.", ".", kNo, kNo}),
    [](const ::testing::TestParamInfo<TypedNumber> &info) { return std::string{info.param.name}; });

} // namespace
} // namespace veltrix::testing
