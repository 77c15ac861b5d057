// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Model-based random test: seeded sequences of user actions played on the
// calculator and on an independent reference; after every action every
// field, option and button, and every dialog opened, must agree. A failing
// sequence is shrunk to the shortest list of actions that still fails, and
// printed with its seed as a script for veltrix-scenario.
#include "calculator_fixture.h"
#include "reference_calculator.h"
#include "reference_check.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <variant>

namespace veltrix::testing {
namespace {

using Answer = ReferenceCalculator::Answer;

// A command that opens a prompt, with the answers a user gives it in turn
// (nullopt: Cancel), and a click on a control or a command that opens none.
struct PromptAction {
    UserEvent event;
    std::vector<Answer> answers;
};
struct ClickAction {
    UserEvent event;
};
using Action = std::variant<PromptAction, ClickAction>;

// ---- The generator: good, bad, loopback, 224+, CIDR and cancelled addresses;
// every mode with in-range, out-of-range, fractional, non-numeric and cancelled
// answers; subnet numbers and hosts near and far from the plan on the window.
class ActionGenerator {
public:
    explicit ActionGenerator(std::uint64_t seed) : m_random(seed) {}

    std::vector<Action> sequence(int length)
    {
        std::vector<Action> actions;
        for (int i = 0; i < length; ++i)
            actions.push_back(action());
        return actions;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    Action action()
    {
        static constexpr UserEvent kPlanEvents[]
            = {UserEvent::PlanBySubnets, UserEvent::PlanByHosts, UserEvent::PlanByBits};
        const int roll = pick(1, 100);
        if (roll <= 18)
            return PromptAction{UserEvent::NewAddress, {address()}};
        if (roll <= 40)
            return PromptAction{kPlanEvents[pick(0, 2)], planAnswers()};
        if (roll <= 62)
            return ClickAction{UserEvent::NextPage};
        if (roll <= 76)
            return ClickAction{UserEvent::PrevPage};
        if (roll <= 82)
            return ClickAction{chooseClassEvent(kAddressClasses[static_cast<std::size_t>(pick(0, 2))])};
        if (roll <= 89)
            return PromptAction{UserEvent::GoToSubnet,
                {subnetNumber(), chance(50) ? Answer{subnetNumber()} : std::nullopt, std::nullopt}};
        if (roll <= 96)
            return PromptAction{
                UserEvent::FindHost, {host(), chance(50) ? Answer{host()} : std::nullopt, std::nullopt}};
        return ClickAction{chance(50) ? UserEvent::FirstPage : UserEvent::LastPage};
    }

    std::string subnetNumber()
    {
        const int roll = pick(1, 100);
        if (roll <= 30) {
            static const int kEdges[] = {1, 2, 6, 14, 61, 62, 63, 124, 125, 126, 254, 4094, 16382, 65534, 4194302};
            return std::to_string(kEdges[pick(0, 14)]);
        }
        if (roll <= 60)
            return std::to_string(pick(1, 300));
        if (roll <= 75)
            return std::to_string(pick(1, 4194303));
        static const char *const kOther[]
            = {"0", "-1", " 63 ", "+62", "1,000", "16,382", "1,00", "6.5", "x", "4194303", "62a"};
        return kOther[pick(0, 10)];
    }

    // A host near the last address typed: its first one, two or three octets kept.
    std::string host()
    {
        if (chance(8)) {
            static const char *const kOther[] = {"1.2.3", "300.1.1.1", "a.b.c.d", "10.0.0.0/8", " 10.0.0.1"};
            return kOther[pick(0, 4)];
        }
        auto octets = m_lastOctets;
        for (int i = pick(1, 3); i < 4; ++i)
            octets[static_cast<std::size_t>(i)] = chance(30) ? (chance(50) ? 0 : 255) : pick(0, 255);
        return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) + "."
            + std::to_string(octets[3]);
    }

    std::string octet()
    {
        const int value = chance(20) ? pick(0, 3) : chance(10) ? pick(250, 255) : pick(0, 255);
        std::string text = std::to_string(value);
        if (chance(5))
            text = "0" + text;
        return text;
    }

    Answer address()
    {
        const int roll = pick(1, 100);
        if (roll <= 8)
            return std::nullopt;
        if (roll <= 10)
            return std::string{};
        std::string first = octet();
        if (roll <= 20)
            first = "127";
        else if (roll <= 26)
            first = std::to_string(pick(224, 255));
        else if (roll <= 60)
            first = std::to_string(pick(1, 3) == 1 ? pick(1, 126) : pick(1, 2) == 1 ? pick(128, 191) : pick(192, 223));
        std::string text = first + "." + octet() + "." + octet() + "." + octet();
        std::uint32_t parsed = 0;
        if (ReferenceCalculator::addressErrors(text, parsed) == 0)
            m_lastOctets = {int(parsed >> 24), int(parsed >> 16 & 255), int(parsed >> 8 & 255), int(parsed & 255)};
        if (chance(15)) {
            static const char *const kPrefixes[] = {"", "x", "033", "8 "};
            text += "/" + (chance(85) ? std::to_string(pick(7, 31)) : std::string{kPrefixes[pick(0, 3)]});
        }
        if (roll > 85) { // something a hurried user might type
            static const char *const kDamage[] = {"300", "", "x", " ", "-1", "99999", ".", "1.2"};
            const int where = pick(0, static_cast<int>(text.size()));
            text.insert(static_cast<std::size_t>(where), kDamage[pick(0, 7)]);
        }
        return text;
    }

    std::string planNumber()
    {
        const int roll = pick(1, 100);
        if (roll <= 40)
            return std::to_string(pick(2, 62));
        if (roll <= 55)
            return std::to_string(pick(2, 22));
        if (roll <= 65)
            return std::to_string(pick(63, 4194302));
        if (roll <= 72)
            return std::to_string(pick(-3, 1));
        if (roll <= 78)
            return std::to_string(pick(4194303, 9999999));
        if (roll <= 86) {
            static const char *const kFractions[] = {".5", ".25", ".75", ".5000", ".4999"};
            return std::to_string(pick(1, 30)) + kFractions[pick(0, 4)];
        }
        static const char *const kOther[] = {"abc", "1e3", "4,5", " 7 ", "+6", "99999999999", "2..5", "-", "0x10"};
        return kOther[pick(0, 8)];
    }

    std::vector<Answer> planAnswers()
    {
        std::vector<Answer> answers;
        const int count = pick(1, 3);
        for (int i = 0; i < count; ++i)
            answers.push_back(planNumber());
        answers.push_back(chance(50) ? Answer{std::nullopt} : Answer{std::to_string(pick(2, 6))});
        answers.push_back(std::nullopt);
        return answers;
    }

    std::mt19937_64 m_random;
    std::array<int, 4> m_lastOctets{10, 1, 2, 3};
};

// ---- Playing a sequence on the calculator and on the reference.

UserEvent eventOf(const Action &action)
{
    return std::visit([](const auto &each) { return each.event; }, action);
}

// One action on the reference; returns how many prompts it opened, and so how many answers it used.
std::size_t applyToReference(ReferenceCalculator &reference, const Action &action)
{
    const auto prompts = [&reference] {
        const auto &boxes = reference.boxes();
        return std::count_if(
            boxes.begin(), boxes.end(), [](const std::string &box) { return box.starts_with("input:"); });
    };
    const auto before = prompts();
    const auto event = eventOf(action);
    const auto *prompt = std::get_if<PromptAction>(&action);
    if (event == UserEvent::NewAddress)
        reference.newAddress(prompt->answers.front());
    else if (const auto mode = planningModeOf(event))
        reference.plan(static_cast<int>(*mode), prompt->answers);
    else if (event == UserEvent::GoToSubnet)
        reference.goToSubnet(prompt->answers);
    else if (event == UserEvent::FindHost)
        reference.findHost(prompt->answers);
    else if (event == UserEvent::NextPage)
        reference.next();
    else if (event == UserEvent::PrevPage)
        reference.prev();
    else if (event == UserEvent::FirstPage)
        reference.firstPage();
    else if (event == UserEvent::LastPage)
        reference.lastPage();
    else
        reference.clickOption(static_cast<int>(*chosenClass(event)));
    return static_cast<std::size_t>(prompts() - before);
}

// Plays the actions; returns a description of the first disagreement, or empty text.
std::string play(const std::vector<Action> &actions, long &actionsChecked)
{
    CalculatorRig rig;
    ReferenceCalculator reference;
    for (std::size_t step = 0; step < actions.size(); ++step) {
        const auto &action = actions[step];
        applyToReference(reference, action);
        if (const auto *prompt = std::get_if<PromptAction>(&action))
            for (const auto &answer : prompt->answers)
                rig.dialogs.answer(answer);
        rig.act(eventOf(action));
        rig.dialogs.dropUnusedAnswers();
        ++actionsChecked;
        std::string mismatch = displayMismatch(rig, reference);
        if (boxesOf(rig.dialogs) != reference.boxes())
            mismatch += "the dialogs opened differ\n";
        if (!mismatch.empty())
            return "after action " + std::to_string(step + 1) + ":\n" + mismatch;
    }
    return {};
}

std::string quoted(const Answer &answer)
{
    return answer ? "answer " + *answer : "cancel";
}

// The actions as a script for veltrix-scenario, with a state line after each;
// a plan prompt gets the answers the reference says it uses.
std::string script(const std::vector<Action> &actions)
{
    ReferenceCalculator reference;
    std::string text;
    for (const auto &action : actions) {
        const auto used = applyToReference(reference, action);
        const auto event = eventOf(action);
        const auto menu = handleOf(event, ControlKind::MenuCommand);
        text += menu.empty() ? "click "
                + std::string{handleOf(event, chosenClass(event) ? ControlKind::ClassOption : ControlKind::Button)}
                             : "menu " + std::string{menu};
        text += "\n";
        if (const auto *prompt = std::get_if<PromptAction>(&action))
            for (std::size_t i = 0; i < used; ++i)
                text += quoted(i < prompt->answers.size() ? prompt->answers[i] : std::nullopt) + "\n";
        text += "state\n";
    }
    return text;
}

// Removes actions one at a time while the sequence still fails.
std::vector<Action> shrink(std::vector<Action> actions)
{
    long ignored = 0;
    for (bool smaller = true; smaller;) {
        smaller = false;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            auto candidate = actions;
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
            if (!play(candidate, ignored).empty()) {
                actions = std::move(candidate);
                smaller = true;
                break;
            }
        }
    }
    return actions;
}

constexpr int kActionsPerSequence = 60;

void checkSeed(std::uint64_t seed, long &actionsChecked)
{
    ActionGenerator generator(seed);
    const auto actions = generator.sequence(kActionsPerSequence);
    const auto failure = play(actions, actionsChecked);
    if (failure.empty())
        return;
    const auto shortest = shrink(actions);
    long ignored = 0;
    FAIL() << "seed " << seed << ": " << failure << "\nshortest failing sequence (" << shortest.size() << " actions), "
           << play(shortest, ignored) << "as a veltrix-scenario script:\n"
           << script(shortest);
}

TEST(ModelBased, CalculatorAgreesWithTheReference)
{
    // VELTRIX_SOAK_SECONDS plays fresh seeds for that long instead of the fixed set.
    const char *soak = std::getenv("VELTRIX_SOAK_SECONDS");
    long actionsChecked = 0;
    long sequences = 0;
    if (soak) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(std::atol(soak));
        std::random_device entropy;
        const std::uint64_t base = (std::uint64_t{entropy()} << 32) | entropy();
        while (std::chrono::steady_clock::now() < until && !HasFailure())
            checkSeed(base + static_cast<std::uint64_t>(sequences++), actionsChecked);
    } else {
        for (std::uint64_t seed = 1; seed <= 400 && !HasFailure(); ++seed, ++sequences)
            checkSeed(seed, actionsChecked);
    }
    std::printf("model-based: %ld sequences, %ld actions checked\n", sequences, actionsChecked);
}

TEST(ModelBased, TheReferenceReadsNumbersAndAddressesAsDocumented)
{
    EXPECT_EQ(ReferenceCalculator::readNumber("2.5"), 2);
    EXPECT_EQ(ReferenceCalculator::readNumber("3.5"), 4);
    EXPECT_EQ(ReferenceCalculator::readNumber(" +7 "), 7);
    EXPECT_EQ(ReferenceCalculator::readNumber("1e3"), std::nullopt);
    std::uint32_t address = 0;
    EXPECT_EQ(ReferenceCalculator::addressErrors("300.1.2.400", address), 2);
    EXPECT_EQ(ReferenceCalculator::addressErrors("010.001.001.001", address), 0);
    EXPECT_EQ(address, 0x0A010101u);
    EXPECT_EQ(ReferenceCalculator::addressErrors("1.2.3.", address), 1);
}

// ---- The same sequences through the real window, for a sample of seeds.

std::string displayPart(const std::string &stateLine)
{
    const auto from = stateLine.find("\"fields\":");
    const auto to = stateLine.find(",\"model\":");
    return from == std::string::npos || to == std::string::npos ? stateLine : stateLine.substr(from, to - from);
}

std::string expectedDisplayPart(const ReferenceDisplay &expected)
{
    MemoryDisplay display;
    for (int i = 0; i < kFieldCount; ++i)
        display.setText(static_cast<Field>(i), expected.text[static_cast<std::size_t>(i)]);
    display.hidePlanningModeList();
    for (std::size_t i = 0; i < 3; ++i) {
        if (expected.optionSelected[i])
            display.setClassSelected(kAddressClasses[i], true);
        display.setClassEnabled(kAddressClasses[i], expected.optionEnabled[i]);
    }
    display.setPagingEnabled(PagingButton::NextPage, expected.nextEnabled);
    display.setPagingEnabled(PagingButton::PrevPage, expected.prevEnabled);
    if (expected.comboIndex >= 0)
        display.setPlanningModeIndex(expected.comboIndex);
    return scenario::displayJson(scenario::shownOn(display));
}

TEST(ModelBased, RealWindowAgreesWithTheReference)
{
    const char *driver = std::getenv("VELTRIX_SCENARIO_DRIVER");
    if (!driver || !*driver)
        GTEST_SKIP() << "VELTRIX_SCENARIO_DRIVER names no scenario driver";
    long actionsChecked = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        ActionGenerator generator(seed);
        const auto actions = generator.sequence(kActionsPerSequence);
        const std::string path = ::testing::TempDir() + "veltrix_model_" + std::to_string(seed) + ".scn";
        std::ofstream(path) << script(actions);

        // The expected display after each action, from the reference alone.
        std::vector<std::string> expected;
        ReferenceCalculator reference;
        for (const auto &action : actions) {
            applyToReference(reference, action);
            expected.push_back(expectedDisplayPart(reference.display()));
        }

        const std::string command = std::string{driver} + " --window < " + path + " 2>/dev/null";
        FILE *pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string line;
        std::vector<std::string> states;
        for (int c; (c = std::fgetc(pipe)) != EOF;) {
            if (c != '\n') {
                line += static_cast<char>(c);
                continue;
            }
            if (line.starts_with("{\"event\":\"state\""))
                states.push_back(displayPart(line));
            line.clear();
        }
        ASSERT_EQ(pclose(pipe), 0) << "seed " << seed;
        ASSERT_EQ(states.size(), expected.size()) << "seed " << seed;
        for (std::size_t i = 0; i < states.size(); ++i, ++actionsChecked)
            ASSERT_EQ(states[i], expected[i]) << "seed " << seed << ", after action " << i + 1 << "; script " << path;
    }
    std::printf("model-based through the window: 12 sequences, %ld actions checked\n", actionsChecked);
}

} // namespace
} // namespace veltrix::testing
