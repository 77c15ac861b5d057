// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/practice.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace veltrix::ui {

// Subnetting exercises set and graded by the calculator: the learner picks
// the kinds and the classes, types the answers, and Check grades each field
// against the calculator's own arithmetic, with the plan explained when an
// answer is wrong. Enter checks, Ctrl+Enter moves on. Not modal.
class PracticeWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PracticeWindow)

public:
    static constexpr int kMostFields = 4;

    explicit PracticeWindow(QWidget *parent = nullptr);
    const PracticeSession &session() const { return m_session; }

    // The controls a script or a test drives, as a learner would.
    QCheckBox *kindBox(ExerciseKind kind) const;
    QComboBox *classesBox() const { return m_classes; }
    QSpinBox *setBox() const { return m_set; }
    QPushButton *startButton() const { return m_start; }
    QLineEdit *answerField(int index) const { return m_answers[static_cast<std::size_t>(index)]; }
    QPushButton *checkButton() const { return m_check; }
    QPushButton *revealButton() const { return m_reveal; }
    QPushButton *nextButton() const { return m_next; }

private:
    void chooseExercises();
    void showExercise();
    void showGrading();

    PracticeSession m_session;
    std::array<QCheckBox *, 5> m_kinds{};
    QComboBox *m_classes = nullptr;
    QSpinBox *m_set = nullptr;
    QPushButton *m_start = nullptr;
    QLabel *m_question = nullptr;
    std::array<QLabel *, kMostFields> m_names{};
    std::array<QLineEdit *, kMostFields> m_answers{};
    std::array<QLabel *, kMostFields> m_verdicts{};
    QPlainTextEdit *m_explanation = nullptr;
    QLabel *m_score = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_reveal = nullptr;
    QPushButton *m_next = nullptr;
};

} // namespace veltrix::ui
