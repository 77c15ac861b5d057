// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The practice window from the keyboard alone: Enter checks, Ctrl+Enter moves
// on, each field has its name and reads out its grading; created on first use.
#include "main_window.h"
#include "practice_window.h"
#include "program.h"
#include "scripted_dialogs.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using veltrix::ExerciseKind;

class PracticeWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void createdOnFirstUse()
    {
        veltrix::testing::ScriptedDialogs dialogs;
        veltrix::ui::Program program(dialogs, QStringLiteral("veltrix.example.org"));
        QVERIFY(!program.practiceWindow());
        program.mainWindow().findChild<QAction *>(QStringLiteral("mnuSubnetsPractice"))->trigger();
        QVERIFY(program.practiceWindow() && program.practiceWindow()->isVisible());
    }

    void keyboardAlone()
    {
        veltrix::ui::PracticeWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (const auto kind : veltrix::kExerciseKinds)
            window.kindBox(kind)->setChecked(kind == ExerciseKind::AllOnesSubnet);
        const auto &session = window.session();
        QLineEdit *answer = window.answerField(0);
        QCOMPARE(QApplication::focusWidget(), answer);
        QCOMPARE(answer->accessibleName(), QStringLiteral("All-ones subnet"));

        QTest::keyClicks(answer, QString::fromStdString(session.exercise().fields[0].answer));
        QTest::keyClick(answer, Qt::Key_Return); // Enter checks
        QCOMPARE(session.asked(), 1);
        QCOMPARE(session.right(), 1);
        QCOMPARE(answer->accessibleDescription(), QStringLiteral("Right"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier); // Ctrl+Enter moves on
        QCOMPARE(session.index(), 1u);
        QCOMPARE(QApplication::focusWidget(), window.answerField(0));
        QTest::keyClicks(window.answerField(0), QStringLiteral("1.2.3.4"));
        QTest::keyClick(window.answerField(0), Qt::Key_Enter);
        QVERIFY(window.answerField(0)->accessibleDescription().startsWith(QStringLiteral("Wrong: ")));
        QVERIFY(window.findChild<QPlainTextEdit *>(QStringLiteral("practiceExplanation"))
                    ->toPlainText()
                    .contains(QStringLiteral("Subnet mask")));
        QCOMPARE(
            window.findChild<QLabel *>(QStringLiteral("practiceScore"))->text(), QStringLiteral("Score: 1 right of 2"));
    }
};

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
