// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "memory_display.h"
#include "scenario.h"
#include "veltrix/classic/calculator.h"

#include <optional>
#include <string>

namespace veltrix::scenario {

// The calculator on in-memory fields: no windows, so the About and Visit
// commands show nothing, while the ways out still say goodbye and end.
class HeadlessHost final : public ScenarioHost {
public:
    HeadlessHost(ScenarioDialogs &dialogs, std::string makerAddress);

    void act(const EventControl &control) override;
    std::string stateLine() override;
    bool practice(const std::string &argument) override;
    std::optional<std::string> practiceExplanation() override;
    bool planner(const std::string &argument) override;
    bool document(const std::string &argument) override;

private:
    // What a practice set starts with, as the window's sets do.
    SubnetCounting countingInForce() const;

    ScenarioDialogs &m_dialogs;
    std::string m_makerAddress;
    testing::MemoryDisplay m_display;
    Calculator m_calculator;
    bool m_explaining = false;
    std::optional<PracticeSession> m_practice; // from the first Practice command on
    ScriptedExam m_exam;
    // The planner, from its command until `planner close`: the form as typed, and the session.
    std::optional<PlannerSession> m_planner;
    bool m_plannerOpen = false;
    PlannerInput m_plannerForm;
    // The plan document, from the planner's Plan Document command until `document close`.
    std::optional<PlanDocumentSession> m_document;
    bool m_documentOpen = false;
};

} // namespace veltrix::scenario
