// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "practice_window_form.h"

#include "qt_texts.h"
#include "window_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

QString translated(const char *english)
{
    return QCoreApplication::translate("veltrix::ui::PracticeWindow", english);
}

struct KindCaption {
    ExerciseKind kind;
    const char *caption;
};
// One box per exercise kind, in the order of kExerciseKinds.
constexpr KindCaption kKindCaptions[] = {
    {ExerciseKind::ClassAndMask, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Class and default mask")},
    {ExerciseKind::PlanFigures, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Plan figures")},
    {ExerciseKind::SubnetRange, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Subnet range")},
    {ExerciseKind::HostSubnet, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Subnet of a host")},
    // Not "All-ones subnet": that names the answer field of these exercises.
    {ExerciseKind::AllOnesSubnet, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Finding the all-ones subnet")},
    {ExerciseKind::Classless, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Classless block")},
    {ExerciseKind::Wildcard, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Wildcard masks")},
    {ExerciseKind::VlsmDesign, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "VLSM design")},
    {ExerciseKind::SummaryRoute, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Summary route")},
    {ExerciseKind::Ipv6, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "IPv6")},
};
static_assert(std::size(kKindCaptions) == std::size(kExerciseKinds));
static_assert([] {
    for (std::size_t i = 0; i < std::size(kExerciseKinds); ++i)
        if (kKindCaptions[i].kind != kExerciseKinds[i])
            return false;
    return true;
}());

struct ClassChoice {
    Difficulty difficulty;
    const char *caption;
};
// The class choice's list, indexed by Difficulty.
constexpr ClassChoice kClassChoices[] = {
    {Difficulty::ClassC, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Class C only")},
    {Difficulty::UpToB, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Up to Class B")},
    {Difficulty::UpToA, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Up to Class A")},
};
static_assert(std::size(kClassChoices) == std::size(kDifficulties));
static_assert([] {
    for (std::size_t i = 0; i < std::size(kDifficulties); ++i)
        if (kClassChoices[i].difficulty != kDifficulties[i] || static_cast<std::size_t>(kDifficulties[i]) != i)
            return false;
    return true;
}());

QPushButton *button(QDialog *window, const char *caption, const char *name, const char *tip)
{
    auto *pushButton = new QPushButton(translated(caption), window);
    pushButton->setObjectName(QLatin1StringView(name));
    if (tip)
        pushButton->setToolTip(translated(tip));
    pushButton->setAutoDefault(false); // Enter in an answer field checks; it presses no button of its own
    return pushButton;
}

} // namespace

PracticeWindowForm::PracticeWindowForm(QDialog *window)
{
    window->setObjectName(QStringLiteral("practiceWindow"));
    window->setWindowTitle(translated(QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Practice")));
    new QVBoxLayout(window);
    addChoices(window);
    addExercise(window);
    addButtons(window);
}

QCheckBox *PracticeWindowForm::kindBox(ExerciseKind kind) const
{
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kExerciseKinds[i] == kind)
            return kinds[i];
    return nullptr;
}

Difficulty PracticeWindowForm::difficultyAt(int index)
{
    return kDifficulties[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(std::size(kDifficulties)) - 1))];
}

void PracticeWindowForm::addChoices(QDialog *window)
{
    const QString fromNext = translated(
        QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "A new choice applies from the next exercise on."));
    kindsGroup = new QGroupBox(translated(QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Exercises")), window);
    kindsGroup->setObjectName(QStringLiteral("practiceKinds"));
    kindsGroup->setToolTip(fromNext);
    // Three to a row, so that the window fits a laptop screen at large fonts and in longer languages.
    auto *kindRows = new QGridLayout(kindsGroup);
    constexpr int kKindsPerRow = 3;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        kinds[i] = new QCheckBox(translated(kKindCaptions[i].caption), kindsGroup);
        kinds[i]->setObjectName(QStringLiteral("practiceKind_%1").arg(qtText(exerciseKindName(kExerciseKinds[i]))));
        kinds[i]->setChecked(true);
        kindRows->addWidget(kinds[i], static_cast<int>(i) / kKindsPerRow, static_cast<int>(i) % kKindsPerRow);
    }

    auto *classesLabel = new QLabel(translated(QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "C&lasses:")), window);
    classes = new QComboBox(window);
    classes->setObjectName(QStringLiteral("practiceClasses"));
    for (const auto &choice : kClassChoices)
        classes->addItem(translated(choice.caption));
    classes->setCurrentIndex(classesIndexOf(Difficulty::UpToA));
    classes->setToolTip(fromNext);
    classesLabel->setBuddy(classes);

    auto *setLabel = new QLabel(translated(QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "&Set:")), window);
    set = new QSpinBox(window);
    set->setObjectName(QStringLiteral("practiceSet"));
    set->setRange(1, 999999);
    set->setAccessibleName(translated(QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Set number")));
    set->setToolTip(translated(QT_TRANSLATE_NOOP(
        "veltrix::ui::PracticeWindow", "The same set number gives the same exercises on any machine.")));
    setLabel->setBuddy(set);
    start = button(window, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "S&tart Set"), "practiceStart",
        QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Starts the set from its first exercise, with a new score."));

    auto *row = new QHBoxLayout;
    row->addWidget(classesLabel);
    row->addWidget(classes);
    row->addSpacing(12);
    row->addWidget(setLabel);
    row->addWidget(set);
    row->addWidget(start);
    row->addStretch(1);
    auto *layout = static_cast<QVBoxLayout *>(window->layout());
    layout->addWidget(kindsGroup);
    layout->addLayout(row);
}

void PracticeWindowForm::addExercise(QDialog *window)
{
    auto *layout = static_cast<QVBoxLayout *>(window->layout());
    question = new QLabel(window);
    question->setObjectName(QStringLiteral("practiceQuestion"));
    question->setWordWrap(true);
    question->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = question->font();
    bold.setBold(true);
    question->setFont(bold);
    layout->addWidget(question);

    auto *answers = new QGridLayout;
    for (int i = 0; i < kMostFields; ++i) {
        auto &row = rows[static_cast<std::size_t>(i)];
        row.name = new QLabel(window);
        row.field = new QLineEdit(window);
        row.field->setObjectName(QStringLiteral("practiceAnswer%1").arg(i + 1));
        row.name->setBuddy(row.field);
        row.verdict = new QLabel(window);
        row.verdict->setObjectName(QStringLiteral("practiceVerdict%1").arg(i + 1));
        row.verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
        answers->addWidget(row.name, i, 0);
        answers->addWidget(row.field, i, 1);
        answers->addWidget(row.verdict, i, 2);
    }
    answers->setColumnStretch(2, 1);
    layout->addLayout(answers);

    notice = new QLabel(window);
    notice->setObjectName(QStringLiteral("practiceNotice"));
    notice->setWordWrap(true);
    layout->addWidget(notice);

    // The plan explained, after a wrong answer: read-only, and still to scroll, select and copy.
    explanation = new QPlainTextEdit(window);
    explanation->setObjectName(QStringLiteral("practiceExplanation"));
    explanation->setReadOnly(true);
    explanation->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    explanation->setTabChangesFocus(true);
    explanation->setFont(bitsFont());
    explanation->setAccessibleName(
        translated(QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Explanation of the plan")));
    layout->addWidget(explanation, 1);
}

void PracticeWindowForm::addButtons(QDialog *window)
{
    auto *row = new QHBoxLayout;
    score = new QLabel(window);
    score->setObjectName(QStringLiteral("practiceScore"));
    row->addWidget(score, 1);
    check = button(window, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "&Check"), "practiceCheck",
        QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Grades your answers (Enter)."));
    reveal = button(window, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "&Reveal"), "practiceReveal",
        QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Shows the answers; the exercise counts as wrong."));
    next = button(window, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "&Next Exercise"), "practiceNext",
        QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "The next exercise of the set (Ctrl+Enter)."));
    close = button(window, QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Close"), "practiceClose",
        QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Closes Practice (Escape)."));
    for (QPushButton *each : {check, reveal, next, close})
        row->addWidget(each);
    static_cast<QVBoxLayout *>(window->layout())->addLayout(row);
}

} // namespace veltrix::ui
