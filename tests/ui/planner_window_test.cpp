// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The Network Planner window: its table's rows against the planner's own
// subnet k, jumps anywhere in splits of millions and billions of rows, a plan
// saved and opened again, damaged files that change nothing, and what a
// screen reader finds: every control named, the window a window, and an
// action's outcome spoken where the focus is.
#include "main_window.h"
#include "mnemonics.h"
#include "planner_window.h"
#include "program.h"
#include "scripted_dialogs.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using veltrix::Uint128;
using veltrix::ui::PlannerWindow;

namespace {

Uint128 row128(const QString &decimal)
{
    return *veltrix::parseDecimal128(decimal.toStdString());
}

// The table as the window shows it: every cell of every row, through the model.
QStringList shownRows(const PlannerWindow &window)
{
    const auto &model = window.model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.data(model.index(row, column), Qt::DisplayRole).toString());
        rows.append(cells.join(QLatin1Char('\t')));
    }
    return rows;
}

void planVlsm(PlannerWindow &window, bool pointToPoint31)
{
    window.modeTabs()->setCurrentIndex(static_cast<int>(veltrix::PlannerMode::Vlsm));
    window.networkField()->setText(QStringLiteral("192.168.10.0/23"));
    window.pasteRequests(QStringLiteral("lan=100\noffice,50\nlab 50\nmgmt=10\nwan1=2\nwan2=2\nwan3=2\n"));
    window.pointToPointBox()->setChecked(pointToPoint31);
    QVERIFY(window.calculate());
}

} // namespace

class PlannerWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void createdOnFirstUseEscapeClosesAndTheWorkStays()
    {
        veltrix::testing::ScriptedDialogs dialogs;
        veltrix::ui::Program program(dialogs, QStringLiteral("veltrix.example.org"));
        QVERIFY(!program.plannerWindow());
        program.mainWindow().findChild<QAction *>(QStringLiteral("mnuSubnetsPlanner"))->trigger();
        PlannerWindow *window = program.plannerWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->networkField()->setFocus();
        window->networkField()->setText(QStringLiteral("10.0.0.0/8"));
        window->amountField()->setText(QStringLiteral("12"));
        QVERIFY(window->calculate());
        QTest::keyClick(window->networkField(), Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        // Opened again, it is the same planner, with the work done in it.
        program.mainWindow().findChild<QAction *>(QStringLiteral("mnuSubnetsPlanner"))->trigger();
        QCOMPARE(program.plannerWindow(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->networkField()->text(), QStringLiteral("10.0.0.0/8"));
        QCOMPARE(window->model().rowCount(), 16);
    }

    // Row k of the table, wherever the jump lands, is the planner's subnet k.
    void jumpShowsSubnetK_data()
    {
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("row");
        QTest::newRow("/8 into /30s, first") << "10.0.0.0/8"
                                             << "30"
                                             << "0";
        QTest::newRow("/8 into /30s, 4,000,000") << "10.0.0.0/8"
                                                 << "30"
                                                 << "4000000";
        QTest::newRow("/8 into /30s, last") << "10.0.0.0/8"
                                            << "30"
                                            << "4194303";
        QTest::newRow("/8 into /30s, last of the first window") << "10.0.0.0/8"
                                                                << "30"
                                                                << "65535";
        QTest::newRow("/32 into /64s, middle") << "2001:db8::/32"
                                               << "64"
                                               << "2147483648";
        QTest::newRow("/32 into /64s, 4,000,000,000") << "2001:db8::/32"
                                                      << "64"
                                                      << "4000000000";
        QTest::newRow("/32 into /64s, last") << "2001:db8::/32"
                                             << "64"
                                             << "4294967295";
        QTest::newRow("::/0 into /128s, last") << "::/0"
                                               << "128"
                                               << "340282366920938463463374607431768211455";
        QTest::newRow("small split, one window") << "192.168.1.0/24"
                                                 << "28"
                                                 << "15";
    }
    void jumpShowsSubnetK()
    {
        QFETCH(QString, network);
        QFETCH(QString, prefix);
        QFETCH(QString, row);
        veltrix::testing::ScriptedDialogs dialogs;
        PlannerWindow window(dialogs);
        window.show();
        window.networkField()->setText(network);
        window.amountField()->setText(prefix);
        QVERIFY(window.calculate());
        window.jumpTo(row);

        const auto split = veltrix::planEqualSplit(veltrix::parseNetwork(network.toStdString()).value().network,
            veltrix::SplitBy::Prefix, prefix.toStdString());
        const Uint128 k = row128(row);
        const QModelIndex current = window.tableView()->currentIndex();
        QVERIFY(current.isValid());
        QCOMPARE(window.tableView()->selectionModel()->selectedRows().size(), 1);
        const auto &model = window.model();
        QVERIFY(model.rowNumber(current.row()) == k);
        QCOMPARE(model.data(model.index(current.row(), 0), Qt::DisplayRole).toString(), row);
        const auto expected = split->subnet(k);
        QCOMPARE(model.data(model.index(current.row(), 1), Qt::DisplayRole).toString().toStdString(),
            veltrix::ipAddressText(expected.address));
        QCOMPARE(model.data(model.index(current.row(), 2), Qt::DisplayRole).toInt(), expected.prefix);
        // The row is in sight, and the window of rows stays the same size whatever the table's.
        QVERIFY(window.tableView()->visualRect(current).intersects(window.tableView()->viewport()->rect()));
        QVERIFY(model.rowCount() <= veltrix::ui::PlannerTableModel::kWindowRows);
        // Its number and address are shown whole, not cut short ("4294…").
        const QFontMetrics metrics(window.tableView()->font());
        for (const int column : {0, 1})
            QVERIFY2(window.tableView()->columnWidth(column) > metrics.horizontalAdvance(
                         model.data(model.index(current.row(), column), Qt::DisplayRole).toString()),
                qPrintable(model.data(model.index(current.row(), column), Qt::DisplayRole).toString()));
        // The place of the last of ::/0's 2^128 rows does not fit 128 bits.
        const QString place = QString::fromStdString(
            k == veltrix::kUint128Max ? "340282366920938463463374607431768211456" : veltrix::decimalText128(k + 1));
        // Numbers grouped as the language does: "4,000,000".
        const auto grouped = [](QString digits) {
            for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
                digits.insert(at, QLatin1Char(','));
            return digits;
        };
        QCOMPARE(window.tableView()->accessibleDescription(),
            QStringLiteral("Subnet %1: row %2 of %3.")
                .arg(grouped(row), grouped(place),
                    grouped(QString::fromStdString(window.session().table()->rowCountText()))));
    }

    // Every Alt+letter leads to one control, whichever tab is shown.
    void mnemonicsLeadToOneControl()
    {
        veltrix::testing::ScriptedDialogs dialogs;
        PlannerWindow window(dialogs);
        window.show();
        QCOMPARE(veltrix::testing::clashingMnemonics(&window), QStringList{});
    }

    // Tables that are no split have no subnet numbers: their rows are counted
    // from 1, and an unused block is named as such.
    void otherTablesCountRowsFromOne()
    {
        veltrix::testing::ScriptedDialogs dialogs;
        dialogs.recording = true;
        PlannerWindow window(dialogs);
        planVlsm(window, false);
        const QStringList rows = shownRows(window);
        QCOMPARE(rows.size(), 11);
        QVERIFY2(rows.at(7).startsWith(QStringLiteral("(unused)\t\t192.168.11.28\t30")), qPrintable(rows.at(7)));
        window.jumpTo(QStringLiteral("11"));
        QCOMPARE(window.model().rowNumber(window.tableView()->currentIndex().row()), Uint128{10});
        QCOMPARE(window.tableView()->accessibleDescription(), QStringLiteral("Row 11 of 11."));
        window.jumpTo(QStringLiteral("1"));
        QCOMPARE(window.tableView()->accessibleDescription(), QStringLiteral("Row 1 of 11."));
        for (const char *wrong : {"0", "12"})
            window.jumpTo(QString::fromLatin1(wrong));
        QCOMPARE(dialogs.messageTexts(),
            (std::vector<std::string>{"Enter a row number from 1 to 11.", "Enter a row number from 1 to 11."}));
        QCOMPARE(window.tableView()->accessibleDescription(), QStringLiteral("Row 1 of 11."));
    }

    // Scrolling past the end of the window of rows moves it on: the rows stay in order across the seam.
    void scrollingCrossesTheWindow()
    {
        veltrix::testing::ScriptedDialogs dialogs;
        PlannerWindow window(dialogs);
        window.show();
        window.networkField()->setText(QStringLiteral("10.0.0.0/8"));
        window.amountField()->setText(QStringLiteral("30"));
        QVERIFY(window.calculate());
        QTableView *view = window.tableView();
        view->setFocus();
        const int last = window.model().rowCount() - 1;
        view->setCurrentIndex(window.model().index(last, 0));
        QTest::keyClick(view, Qt::Key_Down);
        const QModelIndex current = view->currentIndex();
        QVERIFY(window.model().rowNumber(current.row()) == Uint128(last) + 1);
        QCOMPARE(window.model().data(current, Qt::DisplayRole).toString(), QString::number(last + 1));
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("not an address") << "300.1.2.3/8"
                                        << "30";
        QTest::newRow("no prefix") << "10.0.0.0"
                                   << "30";
        QTest::newRow("prefix shorter than the network's") << "10.0.0.0/8"
                                                           << "7";
        QTest::newRow("empty") << ""
                               << "30";
    }
    void badInputChangesNothing()
    {
        QFETCH(QString, network);
        QFETCH(QString, prefix);
        veltrix::testing::ScriptedDialogs dialogs;
        dialogs.recording = true;
        PlannerWindow window(dialogs);
        window.networkField()->setText(QStringLiteral("192.168.1.0/24"));
        window.amountField()->setText(QStringLiteral("26"));
        QVERIFY(window.calculate());
        const QStringList before = shownRows(window);
        window.networkField()->setText(network);
        window.amountField()->setText(prefix);
        QVERIFY(!window.calculate());
        QCOMPARE(dialogs.shown.size(), 1u);
        QVERIFY(!dialogs.shown.front().text.empty());
        QCOMPARE(shownRows(window), before);
    }

    void hostBitsSetNamesTheNetwork()
    {
        veltrix::testing::ScriptedDialogs dialogs;
        PlannerWindow window(dialogs);
        window.networkField()->setText(QStringLiteral("10.1.2.3/8"));
        window.amountField()->setText(QStringLiteral("16"));
        QVERIFY(window.calculate());
        QVERIFY(QString::fromStdString(window.session().note()).contains(QStringLiteral("10.0.0.0/8")));
        QCOMPARE(
            window.model().data(window.model().index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("10.0.0.0"));
    }

    // Save Plan, a new window, Open Plan: the same form and the same table.
    void savedPlanReopensIdentical_data()
    {
        QTest::addColumn<bool>("pointToPoint31");
        QTest::newRow("links as /30") << false;
        QTest::newRow("links as /31") << true;
    }
    void savedPlanReopensIdentical()
    {
        QFETCH(bool, pointToPoint31);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.json"));
        veltrix::testing::ScriptedDialogs dialogs;
        QStringList saved;
        veltrix::PlannerInput input;
        {
            PlannerWindow window(dialogs);
            planVlsm(window, pointToPoint31);
            window.savePlanTo(path);
            QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Plan saved to %1.").arg(path));
            saved = shownRows(window);
            input = window.input();
        }
        // The scripted dialogs keep what was saved; the plan is opened from the disk.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(dialogs.savedFiles.at(path.toStdString())));
        file.close();
        PlannerWindow reopened(dialogs);
        reopened.openPlanFrom(path);
        QCOMPARE(shownRows(reopened), saved);
        QVERIFY(reopened.input() == input);
        QCOMPARE(reopened.pointToPointBox()->isChecked(), pointToPoint31);
    }

    void damagedFileKeepsThePlan_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("cut short") << QByteArray(
            "{\"format\": \"veltrix-network-plan\", \"version\": 1, \"mode\": \"spl");
        QTest::newRow("not JSON") << QByteArray("network,prefix\r\n10.0.0.0,8\r\n");
        QTest::newRow("another program's JSON") << QByteArray("{\"name\": \"lan\", \"hosts\": 100}");
        QTest::newRow("a later version") << QByteArray("{\"format\": \"veltrix-network-plan\", \"version\": 2}");
        QTest::newRow("a member of the wrong kind")
            << QByteArray("{\"format\": \"veltrix-network-plan\", \"version\": 1, \"requests\": \"lan=100\"}");
        QTest::newRow("an unknown mode") << QByteArray(
            "{\"format\": \"veltrix-network-plan\", \"version\": 1, \"mode\": \"x\"}");
        QTest::newRow("a plan the planner refuses")
            << QByteArray("{\"format\": \"veltrix-network-plan\", \"version\": 1, \"mode\": \"split\", \"network\": "
                          "\"10.0.0.0/33\"}");
        QTest::newRow("empty") << QByteArray();
    }
    void damagedFileKeepsThePlan()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        veltrix::testing::ScriptedDialogs dialogs;
        dialogs.recording = true;
        PlannerWindow window(dialogs);
        planVlsm(window, false);
        const QStringList before = shownRows(window);
        const auto input = window.input();
        window.openPlanFrom(path);
        QCOMPARE(dialogs.shown.size(), 1u);
        QCOMPARE(dialogs.shown.front().kind, veltrix::testing::ScriptedDialogs::Shown::Kind::Message);
        QCOMPARE(shownRows(window), before);
        QVERIFY(window.input() == input);
    }

    // Every control a screen reader reaches has a name of its own, and the window is presented as one.
    void namedForAScreenReader()
    {
        veltrix::testing::ScriptedDialogs dialogs;
        PlannerWindow window(dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Network Planner"));
        std::set<QString> names;
        for (int page = 0; page < window.modeTabs()->count(); ++page) {
            window.modeTabs()->setCurrentIndex(page);
            for (QWidget *widget : window.findChildren<QWidget *>()) {
                if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()
                    || !widget->isEnabled())
                    continue;
                QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
                const QString name = control->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName() + QStringLiteral(" has no name")));
                names.insert(widget->objectName() + QLatin1Char('|') + name);
            }
        }
        std::set<QString> byName;
        for (const auto &each : names)
            QVERIFY2(byName.insert(each.section(QLatin1Char('|'), 1)).second,
                qPrintable(each + QStringLiteral(" shares its name")));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.tableView())->text(QAccessible::Name),
            QStringLiteral("Planner results"));
    }

    // Copy's outcome is spoken where the focus is, and the rows are on the clipboard tab-separated.
    void copySpeaksItsOutcome()
    {
        veltrix::testing::ScriptedDialogs dialogs;
        PlannerWindow window(dialogs);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        planVlsm(window, false);
        window.selectRows(4, 6);
        window.tableView()->setFocus();
        QTest::keyClick(window.tableView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(dialogs.clipboard).count(QLatin1Char('\n')), 3);
        QVERIFY(QString::fromStdString(dialogs.clipboard).startsWith(QStringLiteral("wan1\t2\t192.168.11.16\t30\t")));
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("3 rows copied."));
        QCOMPARE(window.tableView()->accessibleDescription(), QStringLiteral("3 rows copied."));
    }
};

QTEST_MAIN(PlannerWindowTest)
#include "planner_window_test.moc"
