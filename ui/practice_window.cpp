// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "practice_window.h"

#include "qt_texts.h"
#include "veltrix/plan_explanation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

const char *const kKindCaptions[] = {QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Class and default mask"),
    QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Plan figures"),
    QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Subnet range"),
    QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "Subnet of a host"),
    QT_TRANSLATE_NOOP("veltrix::ui::PracticeWindow", "All-ones subnet")};

} // namespace

PracticeWindow::PracticeWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("practiceWindow"));
    setWindowTitle(tr("Practice"));

    auto *layout = new QVBoxLayout(this);
    auto *choices = new QGridLayout;
    choices->addWidget(new QLabel(tr("Exercises:"), this), 0, 0);
    auto *kinds = new QHBoxLayout;
    for (std::size_t i = 0; i < m_kinds.size(); ++i) {
        m_kinds[i] = new QCheckBox(tr(kKindCaptions[i]), this);
        m_kinds[i]->setObjectName(QStringLiteral("practiceKind_%1").arg(qtText(exerciseKindName(kExerciseKinds[i]))));
        m_kinds[i]->setChecked(true);
        kinds->addWidget(m_kinds[i]);
        connect(m_kinds[i], &QCheckBox::toggled, this, &PracticeWindow::chooseExercises);
    }
    choices->addLayout(kinds, 0, 1, 1, 3);
    auto *classesLabel = new QLabel(tr("C&lasses:"), this);
    m_classes = new QComboBox(this);
    m_classes->setObjectName(QStringLiteral("practiceClasses"));
    m_classes->addItems({tr("Class C only"), tr("Up to Class B"), tr("Up to Class A")});
    m_classes->setCurrentIndex(2);
    classesLabel->setBuddy(m_classes);
    connect(m_classes, &QComboBox::currentIndexChanged, this, &PracticeWindow::chooseExercises);
    auto *setLabel = new QLabel(tr("&Set:"), this);
    m_set = new QSpinBox(this);
    m_set->setObjectName(QStringLiteral("practiceSet"));
    m_set->setRange(1, 999999);
    m_set->setValue(static_cast<int>(m_session.setNumber()));
    m_set->setAccessibleName(tr("Set number"));
    m_set->setToolTip(tr("The same set number gives the same exercises on any machine."));
    setLabel->setBuddy(m_set);
    m_start = new QPushButton(tr("S&tart Set"), this);
    m_start->setObjectName(QStringLiteral("practiceStart"));
    connect(m_start, &QPushButton::clicked, this, [this] {
        m_session.startSet(static_cast<std::uint64_t>(m_set->value()));
        showExercise();
    });
    choices->addWidget(classesLabel, 1, 0);
    choices->addWidget(m_classes, 1, 1);
    auto *setRow = new QHBoxLayout;
    setRow->addWidget(setLabel);
    setRow->addWidget(m_set);
    setRow->addWidget(m_start);
    choices->addLayout(setRow, 1, 2, 1, 2);
    layout->addLayout(choices);

    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("practiceQuestion"));
    m_question->setWordWrap(true);
    m_question->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont bold = m_question->font();
    bold.setBold(true);
    m_question->setFont(bold);
    layout->addWidget(m_question);

    auto *answers = new QGridLayout;
    for (int i = 0; i < kMostFields; ++i) {
        const auto at = static_cast<std::size_t>(i);
        m_names[at] = new QLabel(this);
        m_answers[at] = new QLineEdit(this);
        m_answers[at]->setObjectName(QStringLiteral("practiceAnswer%1").arg(i + 1));
        m_names[at]->setBuddy(m_answers[at]);
        m_verdicts[at] = new QLabel(this);
        m_verdicts[at]->setObjectName(QStringLiteral("practiceVerdict%1").arg(i + 1));
        m_verdicts[at]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        answers->addWidget(m_names[at], i, 0);
        answers->addWidget(m_answers[at], i, 1);
        answers->addWidget(m_verdicts[at], i, 2);
        connect(m_answers[at], &QLineEdit::textChanged, this,
            [this, at](const QString &text) { m_session.type(at, text.toStdString()); });
        connect(m_answers[at], &QLineEdit::returnPressed, this, [this] { m_check->click(); });
    }
    answers->setColumnStretch(2, 1);
    layout->addLayout(answers);

    // The plan explained, after a wrong answer: read-only, and still to scroll, select and copy.
    m_explanation = new QPlainTextEdit(this);
    m_explanation->setObjectName(QStringLiteral("practiceExplanation"));
    m_explanation->setReadOnly(true);
    m_explanation->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_explanation->setTabChangesFocus(true);
    m_explanation->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_explanation->setAccessibleName(tr("Explanation of the plan"));
    layout->addWidget(m_explanation, 1);

    auto *buttons = new QHBoxLayout;
    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("practiceScore"));
    buttons->addWidget(m_score, 1);
    m_check = new QPushButton(tr("&Check"), this);
    m_check->setObjectName(QStringLiteral("practiceCheck"));
    m_check->setToolTip(tr("Grades your answers (Enter)."));
    m_reveal = new QPushButton(tr("&Reveal"), this);
    m_reveal->setObjectName(QStringLiteral("practiceReveal"));
    m_reveal->setToolTip(tr("Shows the answers; the exercise counts as wrong."));
    m_next = new QPushButton(tr("&Next Exercise"), this);
    m_next->setObjectName(QStringLiteral("practiceNext"));
    m_next->setToolTip(tr("The next exercise of the set (Ctrl+Enter)."));
    for (QPushButton *button : {m_check, m_reveal, m_next})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(m_check, &QPushButton::clicked, this, [this] {
        m_session.check();
        showGrading();
    });
    connect(m_reveal, &QPushButton::clicked, this, [this] {
        m_session.reveal();
        showGrading();
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        m_session.next();
        showExercise();
    });

    // Ctrl+Enter moves on from anywhere in the window, the answer fields included.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *moveOn = new QAction(this);
        moveOn->setShortcut(QKeySequence(Qt::CTRL | key));
        moveOn->setShortcutContext(Qt::WindowShortcut);
        connect(moveOn, &QAction::triggered, m_next, &QPushButton::click);
        addAction(moveOn);
    }

    showExercise();
    resize(sizeHint().expandedTo(QSize(640, 360)));
}

QCheckBox *PracticeWindow::kindBox(ExerciseKind kind) const
{
    for (std::size_t i = 0; i < m_kinds.size(); ++i)
        if (kExerciseKinds[i] == kind)
            return m_kinds[i];
    return nullptr;
}

void PracticeWindow::chooseExercises()
{
    std::set<ExerciseKind> kinds;
    for (std::size_t i = 0; i < m_kinds.size(); ++i)
        if (m_kinds[i]->isChecked())
            kinds.insert(kExerciseKinds[i]);
    static constexpr Difficulty kDifficulties[] = {Difficulty::ClassC, Difficulty::UpToB, Difficulty::UpToA};
    m_session.choose(kinds, kDifficulties[m_classes->currentIndex()]);
    showExercise();
}

void PracticeWindow::showExercise()
{
    const auto &exercise = m_session.exercise();
    m_question->setText(tr("Set %1, exercise %2: %3")
                            .arg(m_session.setNumber())
                            .arg(m_session.index() + 1)
                            .arg(qtText(exercise.question)));
    for (int i = 0; i < kMostFields; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool used = at < exercise.fields.size();
        m_names[at]->setVisible(used);
        m_answers[at]->setVisible(used);
        m_verdicts[at]->setVisible(used);
        m_answers[at]->setReadOnly(false);
        m_answers[at]->clear();
        m_verdicts[at]->clear();
        m_answers[at]->setAccessibleDescription({});
        if (used) {
            const QString name = qtText(exercise.fields[at].name);
            m_names[at]->setText(name + QLatin1Char(':'));
            m_answers[at]->setAccessibleName(name);
        }
    }
    m_explanation->clear();
    m_check->setEnabled(true);
    m_reveal->setEnabled(true);
    m_answers[0]->setFocus();
    showGrading();
}

void PracticeWindow::showGrading()
{
    const auto &exercise = m_session.exercise();
    bool anyWrong = false;
    for (std::size_t i = 0; i < exercise.fields.size(); ++i) {
        const auto &verdict = m_session.verdicts()[i];
        if (!verdict)
            continue;
        const QString text = *verdict ? tr("Right") : tr("Wrong: %1").arg(qtText(exercise.fields[i].answer));
        m_verdicts[i]->setText(text);
        // The feedback is read out where the learner is.
        m_answers[i]->setAccessibleDescription(text);
        m_answers[i]->setReadOnly(true);
        anyWrong = anyWrong || !*verdict;
    }
    if (m_session.graded()) {
        m_check->setEnabled(false);
        m_reveal->setEnabled(false);
        m_next->setFocus();
    }
    if (anyWrong && exercise.plan) {
        // The subnet the exercise is about, where there is one.
        const auto &plan = *exercise.plan;
        std::int64_t subnet = exercise.subnet;
        if (subnet == 0 && exercise.kind == ExerciseKind::HostSubnet && plan.inNetwork(exercise.host))
            subnet = plan.subnetOf(exercise.host);
        if (subnet < 1 || subnet > plan.usableSubnets())
            subnet = 1;
        m_explanation->setPlainText(qtText(explainPlan(plan, exercise.address, subnet).plainText()));
    }
    m_score->setText(tr("Score: %1 right of %2").arg(m_session.right()).arg(m_session.asked()));
    m_score->setAccessibleName(m_score->text());
}

} // namespace veltrix::ui
