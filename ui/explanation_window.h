// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/plan_explanation.h"

#include <QWidget>

#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace veltrix::ui {

// The plan explained bit by bit, beside the main window: every address of the
// plan in dotted form and in binary, the network, subnet and host bits set
// apart by colour and by a mark, and the arithmetic in words and numbers. Not
// modal; it follows every change of the plan while it is open.
class ExplanationWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExplanationWindow)

public:
    explicit ExplanationWindow(QWidget *parent = nullptr);

    // Shows an explanation, or that a plan is needed.
    void showExplanation(const std::optional<PlanExplanation> &explanation);
    // The explanation as plain text, the bit parts marked; empty while no plan is shown.
    QString plainText() const { return m_plainText; }

private:
    QString markedBits(const PlanExplanation::Row &row, const std::string &roles) const;

    QLabel *m_heading = nullptr;
    QLabel *m_legend = nullptr;
    QGridLayout *m_rowsLayout = nullptr;
    std::vector<std::array<QLabel *, 3>> m_rows;
    QLabel *m_arithmetic = nullptr;
    QLabel *m_figures = nullptr;
    QLabel *m_convention = nullptr;
    QPushButton *m_copy = nullptr;
    QString m_plainText;
};

} // namespace veltrix::ui
