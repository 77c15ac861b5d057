// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// An independent reference of the whole calculator as a user sees it,
// written from address arithmetic on 32-bit integers. It predicts every
// field, option and button of the window and the dialogs each action opens;
// it calls none of the calculator's own code.

#include "reference_subnets.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace veltrix::testing {

struct ReferenceDisplay {
    std::array<std::string, 10> text; // in the order of Field
    std::array<bool, 3> optionSelected{};
    std::array<bool, 3> optionEnabled{};
    bool nextEnabled = false;
    bool prevEnabled = false;
    int comboIndex = -1;
    std::size_t selectionStart = 0, selectionEnd = 0; // in the subnet list's text
};

class ReferenceCalculator {
public:
    using Answer = std::optional<std::string>; // nullopt: Cancel

    ReferenceCalculator();

    void newAddress(const Answer &typed);
    // Answers the plan prompt of a mode (0 subnets, 1 hosts, 2 bits) until a
    // plan is applied or the prompt ends; returns how many answers were used.
    std::size_t plan(int mode, const std::vector<Answer> &answers);
    void next();
    void prev();
    void clickOption(int option);
    // Go to Subnet, Find Host: each answers the prompt until it ends; returns the answers used.
    std::size_t goToSubnet(const std::vector<Answer> &answers);
    std::size_t findHost(const std::vector<Answer> &answers);
    void firstPage();
    void lastPage();
    bool planShown() const { return m_plan.has_value(); }
    const std::optional<ReferencePlan> &currentPlan() const { return m_plan; }

    const ReferenceDisplay &display() const { return m_display; }
    // Every dialog opened so far, as "input:TITLE" or "message:TITLE".
    const std::vector<std::string> &boxes() const { return m_boxes; }
    void clearBoxes() { m_boxes.clear(); }

    // The number the plan prompt reads, rounded half to even; nullopt for text that is no number.
    static std::optional<long long> readNumber(const std::string &text);
    // How many address errors a text earns; 0 when it is accepted.
    static int addressErrors(const std::string &text, std::uint32_t &address);
    // A subnet number as Go to Subnet reads it; nullopt for anything else.
    static std::optional<long long> readSubnetNumber(const std::string &text);

private:
    void classify();
    void showPage();
    void applyPlan(int bits);
    void showSubnet(std::int64_t subnet);

    ReferenceDisplay m_display;
    std::vector<std::string> m_boxes;
    std::optional<std::uint32_t> m_address;
    int m_classHostBits = 0; // of the selected class option; 0 for none
    std::optional<ReferencePlan> m_plan;
    std::int64_t m_page = 0;
};

} // namespace veltrix::testing
