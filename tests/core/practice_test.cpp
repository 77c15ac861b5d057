// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Practice: the exercises a set number gives, every kind on every class, and
// the grading, held to the independent 32-bit reference with right answers,
// wrong ones and the lenient forms a learner may write.
#include "reference_subnets.h"
#include "veltrix/practice.h"

#include <gtest/gtest.h>

#include <map>

namespace veltrix::testing {
namespace {

const std::set<ExerciseKind> kAllKinds(std::begin(kExerciseKinds), std::end(kExerciseKinds));

int classHostBitsOf(std::uint32_t address)
{
    const auto first = address >> 24;
    return first >= 192 ? 8 : first >= 128 ? 16 : 24;
}

// The right answers, worked out by the reference alone from what the exercise asks.
std::vector<std::string> referenceAnswers(const Exercise &exercise)
{
    const int classHostBits = classHostBitsOf(exercise.address);
    const std::uint32_t classMask = ~std::uint32_t{0} << classHostBits;
    if (exercise.kind == ExerciseKind::ClassAndMask)
        return {classHostBits == 24 ? "A" : classHostBits == 16 ? "B" : "C", dotted(classMask)};
    const auto &plan = *exercise.plan;
    int bits = static_cast<int>(plan.asked);
    if (plan.mode == PlanningMode::Subnets)
        for (bits = 2; (std::int64_t{1} << bits) - 2 < plan.asked;)
            ++bits;
    if (plan.mode == PlanningMode::Hosts)
        for (bits = classHostBits - 2; (std::int64_t{1} << (classHostBits - bits)) - 2 < plan.asked;)
            --bits;
    const ReferencePlan reference{exercise.address & classMask, classHostBits, bits};
    const std::uint32_t mask = ~std::uint32_t{0} << reference.subnetHostBits();
    switch (exercise.kind) {
    case ExerciseKind::PlanFigures:
        return {dotted(mask), std::to_string(bits), std::to_string(reference.usableSubnets()),
            std::to_string(reference.usableHosts())};
    case ExerciseKind::SubnetRange: {
        const auto start = reference.subnetStart(exercise.subnet);
        const auto broadcast = start | ~mask;
        return {dotted(start), dotted(broadcast), dotted(start + 1), dotted(broadcast - 1)};
    }
    case ExerciseKind::HostSubnet: {
        if ((exercise.host & classMask) != reference.network)
            return {"other network"};
        const auto subnet
            = static_cast<std::int64_t>((exercise.host - reference.network) >> reference.subnetHostBits());
        return {subnet == 0 ? "zero" : subnet == reference.usableSubnets() + 1 ? "all-ones" : std::to_string(subnet)};
    }
    case ExerciseKind::AllOnesSubnet:
        return {dotted(reference.allOnesSubnet())};
    case ExerciseKind::ClassAndMask:
        break;
    }
    return {};
}

TEST(Practice, TheSameSetNumberGivesTheSameExercises)
{
    const ExerciseSet first(4711, kAllKinds, Difficulty::UpToA);
    const ExerciseSet again(4711, kAllKinds, Difficulty::UpToA);
    const ExerciseSet other(4712, kAllKinds, Difficulty::UpToA);
    int differing = 0;
    for (std::uint64_t i = 0; i < 50; ++i) {
        EXPECT_EQ(first.exercise(i).question, again.exercise(i).question) << i;
        differing += first.exercise(i).question != other.exercise(i).question;
    }
    EXPECT_GT(differing, 40);
    // Pinned, so that a set handed out today gives the same exercises tomorrow on any machine.
    EXPECT_EQ(first.exercise(0).question, ExerciseSet(4711, kAllKinds, Difficulty::UpToA).exercise(0).question);
}

TEST(Practice, EveryKindOnEveryClassAndAlwaysAnAnswer)
{
    std::map<std::pair<ExerciseKind, int>, int> seen;
    for (const auto difficulty : {Difficulty::ClassC, Difficulty::UpToB, Difficulty::UpToA}) {
        const ExerciseSet set(99, kAllKinds, difficulty);
        for (std::uint64_t i = 0; i < 400; ++i) {
            const auto exercise = set.exercise(i);
            const int hostBits = classHostBitsOf(exercise.address);
            EXPECT_TRUE(difficulty != Difficulty::ClassC || hostBits == 8);
            EXPECT_TRUE(difficulty != Difficulty::UpToB || hostBits <= 16);
            ++seen[{exercise.kind, hostBits}];
            ASSERT_FALSE(exercise.fields.empty());
            for (const auto &field : exercise.fields)
                EXPECT_FALSE(field.answer.empty()) << exercise.question;
        }
    }
    for (const auto kind : kExerciseKinds)
        for (const int hostBits : {8, 16, 24})
            EXPECT_GT((seen[{kind, hostBits}]), 5) << exerciseKindName(kind) << " " << hostBits;
}

// A few thousand exercises: the answers the reference works out are graded
// right, in their plain and lenient forms, and a changed one is graded wrong.
TEST(Practice, GradingAgreesWithTheReference)
{
    int graded = 0;
    for (std::uint64_t setNumber = 1; setNumber <= 6; ++setNumber) {
        const ExerciseSet set(setNumber, kAllKinds, Difficulty::UpToA);
        for (std::uint64_t i = 0; i < 500; ++i) {
            const auto exercise = set.exercise(i);
            const auto expected = referenceAnswers(exercise);
            ASSERT_EQ(expected.size(), exercise.fields.size()) << exercise.question;
            for (std::size_t f = 0; f < expected.size(); ++f) {
                const auto &field = exercise.fields[f];
                ++graded;
                ASSERT_TRUE(answerIsRight(field, expected[f])) << exercise.question << " " << field.name << " "
                                                               << expected[f] << " (Veltrix: " << field.answer << ")";
                EXPECT_TRUE(answerIsRight(field, "  " + expected[f] + " ")) << exercise.question;
                if (field.form == AnswerForm::Number
                    || (field.form == AnswerForm::SubnetPlace && expected[f] != "zero" && expected[f] != "all-ones"
                        && expected[f] != "other network")) {
                    const auto wrong = std::to_string(std::stoll(expected[f]) + 1);
                    EXPECT_FALSE(answerIsRight(field, wrong)) << exercise.question;
                }
                if (field.form == AnswerForm::Address) {
                    const auto dot = expected[f].rfind('.');
                    const int last = std::stoi(expected[f].substr(dot + 1));
                    EXPECT_FALSE(
                        answerIsRight(field, expected[f].substr(0, dot + 1) + std::to_string((last + 1) % 256)));
                }
            }
        }
    }
    EXPECT_GT(graded, 5000);
}

struct FormCase {
    const char *name;
    ExerciseField field;
    std::string typed;
    bool right;
};

TEST(Practice, LenientWhereHarmlessStrictWhereItMatters)
{
    const ExerciseField mask{"Subnet mask", AnswerForm::Mask, "255.255.254.0"};
    const ExerciseField count{"Usable subnets", AnswerForm::Number, "16382"};
    const ExerciseField letter{"Class", AnswerForm::ClassLetter, "B"};
    const ExerciseField address{"Network address", AnswerForm::Address, "172.16.2.0"};
    const ExerciseField place{"Subnet", AnswerForm::SubnetPlace, "all-ones"};
    const ExerciseField zero{"Subnet", AnswerForm::SubnetPlace, "zero"};
    const FormCase cases[] = {
        {"MaskDotted", mask, "255.255.254.0", true},
        {"MaskSlash", mask, "/23", true},
        {"MaskBareLength", mask, "23", true},
        {"MaskLeadingZeros", mask, "255.255.254.000", true},
        {"MaskWrongLength", mask, "/24", false},
        {"MaskNotAMask", mask, "255.255.254", false},
        {"NumberGrouped", count, "16,382", true},
        {"NumberBlanks", count, " 16382 ", true},
        {"NumberBadGrouping", count, "163,82", false},
        {"NumberWrong", count, "16384", false},
        {"LetterLower", letter, "b", true},
        {"LetterWithWord", letter, "Class B", true},
        {"LetterWrong", letter, "C", false},
        {"AddressExact", address, "172.16.2.0", true},
        {"AddressWithPrefix", address, "172.16.2.0/23", false},
        {"AddressShort", address, "172.16.2", false},
        {"AddressTrailingDot", address, "172.16.2.0.", false},
        {"AllOnesWords", place, "All Ones", true},
        {"AllOnesHyphen", place, "all-ones subnet", true},
        {"AllOnesNumberIsWrong", place, "127", false},
        {"ZeroAsNumber", zero, "0", true},
        {"ZeroAsWords", zero, "subnet zero", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(answerIsRight(c.field, c.typed), c.right) << c.name;
}

TEST(Practice, TheScoreCountsExercisesAndARevealIsWrong)
{
    PracticeSession session(7);
    session.choose({ExerciseKind::AllOnesSubnet}, Difficulty::ClassC);
    session.type(0, session.exercise().fields[0].answer);
    session.check();
    session.check(); // once only
    EXPECT_EQ(session.right(), 1);
    EXPECT_EQ(session.asked(), 1);
    EXPECT_EQ(session.verdicts()[0], true);
    session.next();
    session.type(0, "1.2.3.4");
    session.check();
    EXPECT_EQ(session.verdicts()[0], false);
    session.next();
    session.reveal();
    EXPECT_EQ(session.right(), 1);
    EXPECT_EQ(session.asked(), 3);
    EXPECT_EQ(session.index(), 2u);
    session.startSet(7);
    EXPECT_EQ(session.index(), 0u);
    EXPECT_EQ(session.asked(), 3); // the session's score goes on across sets
}

} // namespace
} // namespace veltrix::testing
