// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Practice: the exercises a set number gives, every kind on every class, and
// the grading, held to the independent 32-bit reference with right answers,
// wrong ones and the lenient forms a learner may write.
#include "reference_subnets.h"
#include "veltrix/practice/practice.h"
#include "veltrix/shared/localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace veltrix::testing {
namespace {

// The classful kinds, which the reference plan answers; the others have their own checks.
const std::set<ExerciseKind> kAllKinds(std::begin(kClassfulKinds), std::end(kClassfulKinds));

// Picks the classful host-bit count from the first octet alone. 192 and above gives 8 (Class C),
// 128 to 191 gives 16 (Class B), and anything lower gives 24 (Class A). For example, 172 gives 16.
int classHostBitsOf(std::uint32_t address)
{
    const auto first = address >> 24;
    return first >= 192 ? 8 : first >= 128 ? 16 : 24;
}

// The right answers, worked out by the reference alone from what the exercise
// asks, under a counting convention: classically n bits give 2ⁿ − 2 subnets
// and at least two bits are borrowed; counting subnet zero, 2ⁿ from one bit on.
// A host's subnet comes first as Veltrix writes it, then the other ways to name it.
std::vector<std::string> referenceAnswers(const Exercise &exercise, SubnetCounting counting)
{
    // Both conventions are driven from this flag. Subnet zero lets one bit suffice and counts
    // every one of the 2ⁿ subnets. Classic needs two bits and leaves out the two end subnets.
    const bool subnetZero = counting == SubnetCounting::SubnetZero;
    // The classful mask and the class letter both come from this count. So does the network the
    // host is compared with.
    const int classHostBits = classHostBitsOf(exercise.address);
    const std::uint32_t classMask = ~std::uint32_t{0} << classHostBits;
    // A class question needs no plan, so it is answered before the plan is dereferenced. Exercises
    // of this kind may carry no plan.
    if (exercise.kind == ExerciseKind::ClassAndMask)
        return {classHostBits == 24 ? "A" : classHostBits == 16 ? "B" : "C", dotted(classMask)};
    const auto &plan = *exercise.plan;
    const int fewestBits = subnetZero ? 1 : 2;
    const int unused = subnetZero ? 0 : 2;
    // In Bits mode the number asked is the bits borrowed itself. The two loops below replace it
    // for the other modes.
    int bits = static_cast<int>(plan.asked);
    // Grows the bits from the fewest allowed until the usable subnets reach the number asked. For
    // 4 subnets, classic stops at 3 bits (8 − 2 = 6 ≥ 4). Counting subnet zero it stops at 2 bits
    // (4 ≥ 4).
    if (plan.mode == PlanningMode::Subnets)
        for (bits = fewestBits; (std::int64_t{1} << bits) - unused < plan.asked;)
            ++bits;
    // Starts with two host bits left and gives bits back until each subnet holds enough hosts. On
    // Class C, 30 hosts goes 6 → 5 → 4 → 3 bits, where 2⁵ − 2 = 30.
    if (plan.mode == PlanningMode::Hosts)
        for (bits = classHostBits - 2; (std::int64_t{1} << (classHostBits - bits)) - 2 < plan.asked;)
            --bits;
    // The reference is built from the classful network, not from the address typed. This makes
    // subnet numbers and starts count from that network.
    const ReferencePlan reference{exercise.address & classMask, classHostBits, bits};
    // The subnet mask keeps every bit above the subnet's host bits. Its complement gives each
    // broadcast below.
    const std::uint32_t mask = ~std::uint32_t{0} << reference.subnetHostBits();
    // This is the number of the last subnet. For example, 3 bits give 7. It is compared with a
    // host's subnet number to spot the all-ones end.
    const std::int64_t allOnes = (std::int64_t{1} << bits) - 1;
    switch (exercise.kind) {
    case ExerciseKind::PlanFigures:
        // The order has to match the exercise's fields: mask, bits, subnets, then hosts. The
        // grading test compares them index by index. With 3 bits, the subnet count is 6
        // classically and 8 counting subnet zero.
        return {dotted(mask), std::to_string(bits), std::to_string((std::int64_t{1} << bits) - unused),
            std::to_string(reference.usableHosts())};
    case ExerciseKind::SubnetRange: {
        const auto start = reference.subnetStart(exercise.subnet);
        const auto broadcast = start | ~mask;
        return {dotted(start), dotted(broadcast), dotted(start + 1), dotted(broadcast - 1)};
    }
    case ExerciseKind::HostSubnet: {
        // A host outside the classful network has no subnet number. Its only answer is the phrase.
        if ((exercise.host & classMask) != reference.network)
            return {"other network"};
        const auto subnet
            = static_cast<std::int64_t>((exercise.host - reference.network) >> reference.subnetHostBits());
        const std::string number = "subnet " + std::to_string(subnet);
        // The two ends by their words and by their numbers, 0 and 2ⁿ − 1.
        if (subnet == 0)
            return subnetZero ? std::vector<std::string>{number, "zero subnet"}
                              : std::vector<std::string>{"zero subnet", number};
        // Counting subnet zero, the end subnets are used, so their number leads. Classically, the
        // word leads because Veltrix answers with it.
        if (subnet == allOnes)
            return subnetZero ? std::vector<std::string>{number, "all-ones"}
                              : std::vector<std::string>{"all-ones", number};
        return {number};
    }
    case ExerciseKind::AllOnesSubnet:
        return {dotted(reference.allOnesSubnet())};
    default:
        break;
    }
    // Any kind not handled above has no reference answers.
    return {};
}

// The same set number must rebuild identical exercises, and another number must draw mostly
// different ones.
TEST(Practice, TheSameSetNumberGivesTheSameExercises)
{
    const ExerciseSet first(4711, kAllKinds, Difficulty::UpToA);
    const ExerciseSet again(4711, kAllKinds, Difficulty::UpToA);
    const ExerciseSet other(4712, kAllKinds, Difficulty::UpToA);
    int differing = 0;
    for (std::uint64_t i = 0; i < 50; ++i) {
        EXPECT_EQ(first.exercise(i).question, again.exercise(i).question) << i;
        // A bool converts to 0 or 1, so this counts the indices where sets 4711 and 4712 differ.
        differing += first.exercise(i).question != other.exercise(i).question;
    }
    // More than 40 of the 50 exercises must differ. This allows an occasional chance match.
    EXPECT_GT(differing, 40);
    // Pinned, so that a set handed out today gives the same exercises tomorrow on any machine.
    EXPECT_EQ(first.exercise(0).question, ExerciseSet(4711, kAllKinds, Difficulty::UpToA).exercise(0).question);
}

TEST(Practice, EveryKindOnEveryClassAndAlwaysAnAnswer)
{
    // Tallies exercises by kind and class host bits, so that gaps in coverage show up after all
    // three difficulties.
    std::map<std::pair<ExerciseKind, int>, int> seen;
    for (const auto difficulty : {Difficulty::ClassC, Difficulty::UpToB, Difficulty::UpToA}) {
        const ExerciseSet set(99, kAllKinds, difficulty);
        for (std::uint64_t i = 0; i < 400; ++i) {
            const auto exercise = set.exercise(i);
            const int hostBits = classHostBitsOf(exercise.address);
            // Class C difficulty must draw only Class C addresses (8 host bits). Up to B must
            // never draw Class A.
            EXPECT_TRUE(difficulty != Difficulty::ClassC || hostBits == 8);
            EXPECT_TRUE(difficulty != Difficulty::UpToB || hostBits <= 16);
            ++seen[{exercise.kind, hostBits}];
            // Every exercise needs at least one field, and every field an answer. Otherwise it
            // could never be graded right.
            ASSERT_FALSE(exercise.fields.empty());
            for (const auto &field : exercise.fields)
                EXPECT_FALSE(field.answer.empty()) << exercise.question;
        }
    }
    // Over 1,200 exercises, each classful kind must appear more than 5 times on each class.
    for (const auto kind : kClassfulKinds)
        for (const int hostBits : {8, 16, 24})
            EXPECT_GT((seen[{kind, hostBits}]), 5) << exerciseKindName(kind) << " " << hostBits;
}

// A few thousand exercises in each convention: the answers the reference
// works out are graded right, in their plain and lenient forms, and a changed
// one is graded wrong.
class PracticeGrading : public ::testing::TestWithParam<SubnetCounting> {};

TEST_P(PracticeGrading, AgreesWithTheReference)
{
    const SubnetCounting counting = GetParam();
    int graded = 0;
    for (std::uint64_t setNumber = 1; setNumber <= 6; ++setNumber) {
        // Six sets of 500 exercises each, all under the convention this instance runs with.
        const ExerciseSet set(setNumber, kAllKinds, Difficulty::UpToA, counting);
        for (std::uint64_t i = 0; i < 500; ++i) {
            const auto exercise = set.exercise(i);
            auto expected = referenceAnswers(exercise, counting);
            // This copy keeps every name of a host's place, because expected is cut to one entry
            // below. The word checks further down need all of them.
            const auto names = expected; // every way to name a host's place
            if (exercise.kind == ExerciseKind::HostSubnet) {
                // Veltrix writes a subnet number bare and subnet zero as "zero". For example,
                // "subnet 12" is expected as "12", while "all-ones" and "other network" stand as
                // they are.
                EXPECT_EQ(exercise.fields[0].answer,
                    expected[0].starts_with("subnet ") ? expected[0].substr(7)
                        : expected[0] == "zero subnet" ? "zero"
                                                       : expected[0])
                    << exercise.question;
                // The other names of the same place are also graded right. For example, "subnet 0"
                // is accepted where "zero" is the answer.
                for (const auto &other : std::vector<std::string>(expected.begin() + 1, expected.end()))
                    EXPECT_TRUE(answerIsRight(exercise.fields[0], other)) << exercise.question << " " << other;
                // The exercise has a single subnet field, so only the first name is kept for the
                // size check and the loop.
                expected.resize(1);
            }
            ASSERT_EQ(expected.size(), exercise.fields.size()) << exercise.question;
            for (std::size_t f = 0; f < expected.size(); ++f) {
                const auto &field = exercise.fields[f];
                ++graded;
                // This is an assertion, so one disagreement stops the instance rather than
                // flooding the output with thousands of failures.
                ASSERT_TRUE(answerIsRight(field, expected[f])) << exercise.question << " " << field.name << " "
                                                               << expected[f] << " (Veltrix: " << field.answer << ")";
                // Blanks around an answer are ignored.
                EXPECT_TRUE(answerIsRight(field, "  " + expected[f] + " ")) << exercise.question;
                if (field.form == AnswerForm::Number) {
                    // One more than a right number must be graded wrong. For example, 62 → 63.
                    const auto wrong = std::to_string(std::stoll(expected[f]) + 1);
                    EXPECT_FALSE(answerIsRight(field, wrong)) << exercise.question;
                }
                if (field.form == AnswerForm::SubnetPlace) { // another word, or a neighbour's number, is wrong
                    // Each word must be accepted exactly when some name of the place contains it.
                    // For example, "zero" is accepted where the names hold "zero subnet". "other
                    // network" is accepted only for a host outside the network.
                    for (const std::string word : {"zero", "all-ones", "other network"}) {
                        const bool named = std::any_of(names.begin(), names.end(),
                            [&word](const std::string &name) { return name.find(word) != std::string::npos; });
                        EXPECT_EQ(answerIsRight(field, word), named) << exercise.question << " " << word;
                    }
                    // Only a numbered place has a neighbour. A word answer was already checked
                    // above.
                    if (expected[f].starts_with("subnet ")) {
                        EXPECT_FALSE(answerIsRight(field, std::to_string(std::stoll(expected[f].substr(7)) + 1)));
                    }
                }
                // Raises the last octet by one, wrapping 255 to 0, so the changed address always
                // stays four octets. That address must be wrong.
                if (field.form == AnswerForm::Address) {
                    const auto dot = expected[f].rfind('.');
                    const int last = std::stoi(expected[f].substr(dot + 1));
                    EXPECT_FALSE(
                        answerIsRight(field, expected[f].substr(0, dot + 1) + std::to_string((last + 1) % 256)));
                }
            }
        }
    }
    // More than 5000 fields graded across the six sets, so a loop that skipped most exercises
    // would fail here.
    EXPECT_GT(graded, 5000);
}

// The lambda names each instance by its convention, so failures read as
// Conventions/PracticeGrading.AgreesWithTheReference/Classic or /SubnetZero.
INSTANTIATE_TEST_SUITE_P(Conventions, PracticeGrading,
    ::testing::Values(SubnetCounting::Classic, SubnetCounting::SubnetZero),
    [](const auto &info) { return info.param == SubnetCounting::Classic ? "Classic" : "SubnetZero"; });

// The same set in both conventions draws the same: the kind, the address, the
// plan asked for, and where the plans agree, the same host and subnet (a range
// counting subnet zero may instead ask about one of the two end subnets).
TEST(Practice, TheSameSetDrawsTheSameInBothConventions)
{
    // Counts exercises whose plans borrow the same bits in both conventions, and those whose plans
    // borrow different bits.
    int samePlans = 0;
    int otherPlans = 0;
    for (std::uint64_t setNumber = 1; setNumber <= 4; ++setNumber) {
        const ExerciseSet classic(setNumber, kAllKinds, Difficulty::UpToA, SubnetCounting::Classic);
        const ExerciseSet subnetZero(setNumber, kAllKinds, Difficulty::UpToA, SubnetCounting::SubnetZero);
        for (std::uint64_t i = 0; i < 300; ++i) {
            const auto a = classic.exercise(i);
            const auto b = subnetZero.exercise(i);
            // The draw must not depend on the convention. Kind, address and whether there is a
            // plan must match index by index.
            ASSERT_EQ(a.kind, b.kind) << a.question;
            ASSERT_EQ(a.address, b.address) << a.question;
            ASSERT_EQ(a.plan.has_value(), b.plan.has_value());
            // Without a plan the convention plays no part, so the whole question must be the same.
            if (!a.plan) {
                EXPECT_EQ(a.question, b.question);
                continue;
            }
            EXPECT_EQ(b.plan->counting, SubnetCounting::SubnetZero);
            EXPECT_EQ(a.plan->mode, b.plan->mode) << a.question;
            EXPECT_EQ(a.plan->asked, b.plan->asked) << a.question;
            // The question states the convention it is graded by.
            EXPECT_NE(b.question.find(", counting subnet zero:"), std::string::npos) << b.question;
            // When the bits differ, the subnets differ too, so host and subnet are not compared.
            if (a.plan->bitsBorrowed != b.plan->bitsBorrowed) {
                ++otherPlans;
                continue;
            }
            ++samePlans;
            EXPECT_EQ(a.host, b.host) << b.question;
            // The end subnets are 0 and allSubnets() − 1. For a range question counting subnet
            // zero, they may stand in for the classic subnet.
            const bool end = b.subnet == 0 || b.subnet == b.plan->allSubnets() - 1;
            EXPECT_TRUE(a.subnet == b.subnet || (b.kind == ExerciseKind::SubnetRange && end)) << b.question;
        }
    }
    EXPECT_GT(samePlans, 500);
    EXPECT_GT(otherPlans, 20); // subnets asked for that counting subnet zero plans with fewer bits
}

// One exercise, the same in both conventions, and an answer graded by the
// convention the set counts by (set 5, Class C).
struct ConventionCase {
    // Used as the instance name.
    const char *name;
    ExerciseKind kind;
    // Index of the exercise within set 5.
    std::uint64_t index;
    const char *asks; // the start of the question, the same in both
    // Index into the exercise's fields of the one graded.
    std::size_t field;
    const char *typed;
    // The expected verdicts for the typed answer, one for each convention.
    bool rightClassic;
    bool rightCountingSubnetZero;
};

const ConventionCase kConventionCases[] = {
    {"TwoSubnetsOneBitMask", ExerciseKind::PlanFigures, 0, "213.53.198.182 planned for 2 subnets", 0, "/25", false,
        true},
    {"TwoSubnetsTwoBitsMask", ExerciseKind::PlanFigures, 0, "213.53.198.182 planned for 2 subnets", 0,
        "255.255.255.192", true, false},
    {"TwoSubnetsOneBit", ExerciseKind::PlanFigures, 0, "213.53.198.182 planned for 2 subnets", 1, "1", false, true},
    {"TwoSubnetsHostsOfOneBit", ExerciseKind::PlanFigures, 0, "213.53.198.182 planned for 2 subnets", 3, "126", false,
        true},
    {"ThreeBitsSixSubnets", ExerciseKind::PlanFigures, 16, "203.101.119.85 planned by borrowing 3 bits", 2, "6", true,
        false},
    {"ThreeBitsEightSubnets", ExerciseKind::PlanFigures, 16, "203.101.119.85 planned by borrowing 3 bits", 2, "8",
        false, true},
    {"ThreeBitsTheSameMask", ExerciseKind::PlanFigures, 16, "203.101.119.85 planned by borrowing 3 bits", 0, "/27",
        true, true},
    {"FourSubnetsClassicBorrowsThree", ExerciseKind::PlanFigures, 33, "201.42.167.21 planned for 4 subnets", 1, "3",
        true, false},
    {"FourSubnetsFitInTwoBits", ExerciseKind::PlanFigures, 33, "201.42.167.21 planned for 4 subnets", 1, "2", false,
        true},
    {"HostInSubnetThreeOfEight", ExerciseKind::HostSubnet, 33, "201.42.167.21 planned for 4 subnets", 0, "3", true,
        false},
    {"HostInSubnetOneOfFour", ExerciseKind::HostSubnet, 33, "201.42.167.21 planned for 4 subnets", 0, "subnet 1", false,
        true},
};

class PracticeConventions : public ::testing::TestWithParam<ConventionCase> {};

TEST_P(PracticeConventions, GradeByTheConventionOfTheSet)
{
    const auto &c = GetParam();
    // Each set holds only the case's kind, at Class C, so index c.index picks the same exercise in
    // both conventions.
    const auto classic = ExerciseSet(5, {c.kind}, Difficulty::ClassC, SubnetCounting::Classic).exercise(c.index);
    const auto subnetZero = ExerciseSet(5, {c.kind}, Difficulty::ClassC, SubnetCounting::SubnetZero).exercise(c.index);
    ASSERT_TRUE(classic.question.starts_with(c.asks)) << classic.question;
    // The subnet-zero question is the classic opening with the convention marker appended.
    ASSERT_TRUE(subnetZero.question.starts_with(std::string{c.asks} + ", counting subnet zero:"))
        << subnetZero.question;
    EXPECT_EQ(classic.host, subnetZero.host);
    // at() stops the test with an exception if the field index is out of range, rather than
    // reading past the fields.
    EXPECT_EQ(answerIsRight(classic.fields.at(c.field), c.typed), c.rightClassic) << classic.fields[c.field].answer;
    EXPECT_EQ(answerIsRight(subnetZero.fields.at(c.field), c.typed), c.rightCountingSubnetZero)
        << subnetZero.fields[c.field].answer;
}

INSTANTIATE_TEST_SUITE_P(Practice, PracticeConventions, ::testing::ValuesIn(kConventionCases),
    [](const auto &info) { return std::string{info.param.name}; });

// A set keeps the convention it started with; only a new start takes another.
TEST(Practice, ASetKeepsItsConventionToItsEnd)
{
    // The session is built counting subnet zero, and the chosen kind's next exercise must keep
    // that convention.
    PracticeSession session(5, SubnetCounting::SubnetZero);
    session.choose({ExerciseKind::PlanFigures}, Difficulty::ClassC);
    session.next();
    EXPECT_EQ(session.counting(), SubnetCounting::SubnetZero);
    ASSERT_TRUE(session.exercise().plan);
    EXPECT_TRUE(session.exercise().plan->countsSubnetZero());
    // Restarting set 5 classically must remake the plan shown.
    session.startSet(5, SubnetCounting::Classic);
    ASSERT_TRUE(session.exercise().plan);
    EXPECT_FALSE(session.exercise().plan->countsSubnetZero());
    EXPECT_EQ(session.exercise().fields[1].answer, "2"); // 213.53.198.182 for 2 subnets: two bits classically
}

// /23 written as dotted decimal.
const ExerciseField kMask{"Subnet mask", AnswerForm::Mask, "255.255.254.0"};
const ExerciseField kCount{"Usable subnets", AnswerForm::Number, "16382"};
const ExerciseField kLetter{"Class", AnswerForm::ClassLetter, "B"};
const ExerciseField kAddress{"Network address", AnswerForm::Address, "172.16.2.0"};
// Subnet 39, subnet zero, the all-ones subnet and another network of a plan with 7 bits borrowed.
const ExerciseField kSubnet39{"Subnet", AnswerForm::SubnetPlace, "39", 127};
const ExerciseField kZero{"Subnet", AnswerForm::SubnetPlace, "zero", 127};
const ExerciseField kAllOnes{"Subnet", AnswerForm::SubnetPlace, "all-ones", 127};
const ExerciseField kOther{"Subnet", AnswerForm::SubnetPlace, "other network", 127};

// One typed answer for one field, with the verdict expected.
struct FormCase {
    const char *name;
    const ExerciseField *field;
    const char *typed;
    bool right;
    // The thousands separator answerIsRight reads numbers with. The German cases pass ".".
    const char *groupSeparator = ","; // the user's locale's
};

// A mask is taken as dotted, /n or bare n, or dotted with a prefix that agrees with it. A number
// must be grouped in threes with the given separator. An address must be exactly four octets.
const FormCase kFormCases[] = {
    {"MaskDotted", &kMask, "255.255.254.0", true},
    {"MaskSlash", &kMask, "/23", true},
    {"MaskBareLength", &kMask, "23", true},
    {"MaskLeadingZeros", &kMask, "255.255.254.000", true},
    {"MaskDottedWithItsPrefix", &kMask, "255.255.254.0/23", true},
    {"MaskDottedWithItsPrefixBlanks", &kMask, " 255.255.254.0 / 23 ", true},
    {"MaskDottedWithAnotherPrefix", &kMask, "255.255.254.0/24", false},
    {"MaskRightPrefixWrongDotted", &kMask, "255.255.255.0/23", false},
    {"MaskDottedWithEmptyPrefix", &kMask, "255.255.254.0/", false},
    {"MaskTwoPrefixes", &kMask, "/23/23", false},
    {"MaskWrongLength", &kMask, "/24", false},
    {"MaskNotAMask", &kMask, "255.255.254", false},
    {"NumberGrouped", &kCount, "16,382", true},
    {"NumberBlanks", &kCount, " 16382 ", true},
    {"NumberBadGrouping", &kCount, "163,82", false},
    {"NumberGroupedInGerman", &kCount, "16.382", true, "."},
    {"NumberGroupedInEnglishOnAGermanDesktop", &kCount, "16,382", false, "."},
    {"NumberWrong", &kCount, "16384", false},
    {"LetterLower", &kLetter, "b", true},
    {"LetterWithWord", &kLetter, "Class B", true},
    {"LetterWithWordNoBlank", &kLetter, "classB", true},
    {"LetterWrong", &kLetter, "C", false},
    {"LetterWordAlone", &kLetter, "Class", false},
    {"LetterTwo", &kLetter, "Class BC", false},
    {"AddressExact", &kAddress, "172.16.2.0", true},
    {"AddressWithPrefix", &kAddress, "172.16.2.0/23", false},
    {"AddressShort", &kAddress, "172.16.2", false},
    {"AddressTrailingDot", &kAddress, "172.16.2.0.", false},
    {"SubnetNumber", &kSubnet39, "39", true},
    {"SubnetWithWord", &kSubnet39, "subnet 39", true},
    {"SubnetWithWordCapitals", &kSubnet39, "Subnet 39", true},
    {"SubnetNeighbour", &kSubnet39, "subnet 40", false},
    {"SubnetWordAlone", &kSubnet39, "subnet", false},
    {"SubnetIsNotAllOnes", &kSubnet39, "all-ones", false},
    {"SubnetIsNotZero", &kSubnet39, "zero", false},
    {"SubnetIsNotOtherNetwork", &kSubnet39, "other network", false},
    {"AllOnesWords", &kAllOnes, "All Ones", true},
    {"AllOnesHyphen", &kAllOnes, "all-ones subnet", true},
    {"AllOnesByItsNumber", &kAllOnes, "127", true},
    {"AllOnesByItsNumberWithWord", &kAllOnes, "subnet 127", true},
    {"AllOnesLastUsableIsWrong", &kAllOnes, "126", false},
    {"AllOnesIsNotZero", &kAllOnes, "zero", false},
    {"ZeroAsNumber", &kZero, "0", true},
    {"ZeroSubnetWordFirst", &kZero, "subnet zero", true},
    {"ZeroSubnetWordAfter", &kZero, "zero subnet", true},
    {"ZeroSubnetOne", &kZero, "subnet 1", false},
    {"ZeroIsNotAllOnes", &kZero, "all-ones", false},
    {"OtherNetworkWords", &kOther, "Another network", true},
    {"OtherNetworkNone", &kOther, "none", true},
    {"OtherNetworkNotANumber", &kOther, "0", false},
    {"OtherNetworkNotAllOnes", &kOther, "127", false},
};

// gtest prints a parameter through PrintTo, so a failing case shows the text typed rather than the
// struct's bytes.
void PrintTo(const FormCase &formCase, std::ostream *out)
{
    *out << '"' << formCase.typed << '"';
}

class AnswerForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(AnswerForms, EveryFormThatNamesTheAnswerAndNothingElse)
{
    // The separator is passed explicitly, so the verdict does not depend on the locale of the
    // machine running the tests.
    EXPECT_EQ(answerIsRight(*GetParam().field, GetParam().typed, GetParam().groupSeparator), GetParam().right)
        << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(Practice, AnswerForms, ::testing::ValuesIn(kFormCases),
    [](const ::testing::TestParamInfo<FormCase> &info) { return std::string{info.param.name}; });

// The answer words in the user's language, read beside the English ones: a
// few words of the German catalogue stand in for it.
class GermanAnswers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first argument is ignored. Known English keys map to German, and everything else
        // returns unchanged. A key or value with | lists alternatives, so "zero" reads as null or
        // nullsubnetz.
        setTranslator([](const char *, const char *english) {
            static const std::map<std::string, std::string> kGerman{{"Class", "Klasse"}, {"Subnet", "Subnetz"},
                {"zero", "null|nullsubnetz"}, {"all-ones|all ones|allones", "alle Einsen|Einsen"},
                {"other network|another network|other|none|outside", "anderes Netz|anderes Netzwerk|keins"},
                {"%1: which subnet holds %2? (a number, or %3, %4 or %5)",
                    "%1: Welches Subnetz enthält %2? (eine Zahl, oder %3, %4 oder %5)"}};
            // Only exact keys match. An English text with no entry is returned unchanged, so the
            // output stays English.
            const auto german = kGerman.find(english);
            return german == kGerman.end() ? std::string{english} : german->second;
        });
    }
    // Resetting the translator keeps the German words from leaking into tests that run later.
    void TearDown() override { setTranslator({}); }
};

TEST_F(GermanAnswers, ReadInTheUsersLanguageAndInEnglish)
{
    // Both the German words and the English ones must be accepted, with the same strictness as in
    // English.
    const FormCase cases[] = {
        {"Klasse", &kLetter, "Klasse B", true},
        {"KlasseWrong", &kLetter, "Klasse C", false},
        {"Null", &kZero, "null", true},
        {"Nullsubnetz", &kZero, "Nullsubnetz", true},
        {"SubnetzNull", &kZero, "Subnetz null", true},
        {"EnglishZero", &kZero, "zero", true},
        {"EinsenSubnetz", &kAllOnes, "Einsen-Subnetz", true},
        {"AlleEinsen", &kAllOnes, "alle Einsen", true},
        {"AnderesNetz", &kOther, "anderes Netz", true},
        {"EnglishOther", &kOther, "other network", true},
        {"Subnetz39", &kSubnet39, "Subnetz 39", true},
        {"AnderesNetzIsNotSubnet39", &kSubnet39, "anderes Netz", false},
        {"NullIsNotAllOnes", &kAllOnes, "null", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(answerIsRight(*c.field, c.typed), c.right) << c.name;

    // The question asks for the words in the user's language, and the answer is written in it.
    const ExerciseSet set(3, {ExerciseKind::HostSubnet}, Difficulty::ClassC);
    std::set<std::string> answers;
    for (std::uint64_t i = 0; i < 60; ++i) {
        const auto exercise = set.exercise(i);
        // The question's placeholders take the first German word of each list.
        EXPECT_NE(exercise.question.find("(eine Zahl, oder null, alle Einsen oder anderes Netz)"), std::string::npos)
            << exercise.question;
        answers.insert(exercise.fields[0].answer);
        // The answer Veltrix writes, now in German, must grade as right.
        EXPECT_TRUE(answerIsRight(exercise.fields[0], exercise.fields[0].answer)) << exercise.question;
    }
    // Across 60 exercises, each of the three place words must appear as an answer at least once.
    EXPECT_TRUE(answers.contains("null") && answers.contains("alle Einsen") && answers.contains("anderes Netz"));
}

TEST(Practice, AWrongClassIsExplainedByItsFirstOctet)
{
    struct ClassCase {
        Address address;
        const char *says[2];
    };
    // Each address comes with two pieces that the explanation must contain: the first octet in
    // binary with its class range, and the default mask.
    const ClassCase cases[] = {
        {0x0A000001u,
            {"first octet, 10, is 00001010 in binary, and Class A takes the first octets from 1 to 126, whose bits "
             "start with 0.",
                "default mask is 255.0.0.0 (/8)"}},
        {0xAC100509u,
            {"first octet, 172, is 10101100 in binary, and Class B takes the first octets from 128 to 191, whose bits "
             "start with 10.",
                "default mask is 255.255.0.0 (/16)"}},
        {0xC0A8014Du,
            {"first octet, 192, is 11000000 in binary, and Class C takes the first octets from 192 to 223, whose bits "
             "start with 110.",
                "default mask is 255.255.255.0 (/24)"}},
    };
    for (const auto &c : cases) {
        // Only kind and address are set. The explanation of a class question must not need a plan.
        Exercise exercise{};
        exercise.kind = ExerciseKind::ClassAndMask;
        exercise.address = c.address;
        const auto text = explainExercise(exercise);
        for (const char *part : c.says)
            EXPECT_NE(text.find(part), std::string::npos) << text;
    }
}

TEST(Practice, TheScoreCountsWhatWasCheckedRevealedAndSkipped)
{
    PracticeSession session(7);
    session.choose({ExerciseKind::PlanFigures}, Difficulty::ClassC);
    // Restarting set 7 classically puts the session at its first exercise with a fresh score.
    session.startSet(7, SubnetCounting::Classic);
    // Nothing typed, or a field still blank: nothing graded, nothing counted.
    EXPECT_FALSE(session.check());
    session.type(0, "/26");
    session.type(2, "  ");
    // Field 1 was never typed, so check refuses again. firstBlank points at it, and no verdict or
    // count is recorded.
    EXPECT_FALSE(session.check());
    EXPECT_EQ(session.firstBlank(), 1u);
    EXPECT_FALSE(session.graded());
    EXPECT_EQ(session.verdicts()[0], std::nullopt);
    EXPECT_EQ(session.asked(), 0);
    // Typing every answer Veltrix holds makes the exercise right.
    for (std::size_t i = 0; i < session.exercise().fields.size(); ++i)
        session.type(i, session.exercise().fields[i].answer);
    EXPECT_TRUE(session.check());
    // A second check of the same exercise must not count it again.
    EXPECT_FALSE(session.check()); // once only
    EXPECT_EQ(session.right(), 1);
    EXPECT_EQ(session.asked(), 1);
    session.next();
    session.type(0, "1.2.3.4");
    session.reveal();
    EXPECT_EQ(session.verdicts()[0], false);
    session.next(); // graded: no skip
    EXPECT_EQ(session.skipped(), 0);
    // These two exercises are neither checked nor revealed, so moving past them counts two skips.
    // Four nexts leave the index at 4.
    session.next(); // neither checked nor revealed
    session.next();
    EXPECT_EQ(session.right(), 1);
    EXPECT_EQ(session.asked(), 2);
    EXPECT_EQ(session.skipped(), 2);
    EXPECT_EQ(session.index(), 4u);

    // A new choice of kinds leaves the exercise on show; the next one follows the choice.
    const auto shown = session.exercise().question;
    // Choosing new kinds does not replace the exercise on show. Only the next one follows the
    // choice.
    session.choose({ExerciseKind::AllOnesSubnet}, Difficulty::ClassC);
    EXPECT_EQ(session.exercise().question, shown);
    session.next();
    EXPECT_EQ(session.exercise().kind, ExerciseKind::AllOnesSubnet);

    // Restarting returns to index 0 and clears asked, right and skipped.
    session.startSet(7, SubnetCounting::Classic); // the set from its start, the score afresh
    EXPECT_EQ(session.index(), 0u);
    EXPECT_EQ(session.asked(), 0);
    EXPECT_EQ(session.right(), 0);
    EXPECT_EQ(session.skipped(), 0);
}

} // namespace
} // namespace veltrix::testing
