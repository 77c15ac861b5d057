// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The event rules every display keeps, checked on the in-memory display and
// on the real window alike: the calculator relies on them.
#include "main_window.h"
#include "memory_display.h"
#include "qt_texts.h"
#include "scripted_dialogs.h"

#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace veltrix;
using veltrix::testing::ScriptedDialogs;

namespace {

// A display with its calculator, and what a user's click on a class option does there.
struct DisplayUnderTest {
    virtual ~DisplayUnderTest() = default;
    virtual DisplayFields &fields() = 0;
    virtual Calculator &calculator() = 0;
    virtual void userClicks(AddressClass option) = 0;
    ScriptedDialogs dialogs;
};

struct InMemory final : DisplayUnderTest {
    testing::MemoryDisplay display;
    Calculator calc{display, dialogs};
    InMemory()
    {
        display.forwardEventsTo(calc);
        calc.load();
    }
    DisplayFields &fields() override { return display; }
    Calculator &calculator() override { return calc; }
    void userClicks(AddressClass option) override { display.act(chooseClassEvent(option)); }
};

struct RealWindow final : DisplayUnderTest {
    ui::MainWindow window{dialogs};
    DisplayFields &fields() override { return window.display(); }
    Calculator &calculator() override { return window.calculator(); }
    void userClicks(AddressClass option) override
    {
        QTest::mouseClick(window.findChild<QRadioButton *>(ui::qtText(handleOf(option))), Qt::LeftButton);
    }
};

std::unique_ptr<DisplayUnderTest> makeDisplay(const QString &kind)
{
    if (kind == QLatin1String("memory"))
        return std::make_unique<InMemory>();
    return std::make_unique<RealWindow>();
}

} // namespace

class DisplayContractTest final : public QObject {
    Q_OBJECT

private slots:
    void classOptionsAreOneGroup_data() { displays(); }
    void classOptionsAreOneGroup()
    {
        QFETCH(QString, kind);
        auto under = makeDisplay(kind);
        auto &fields = under->fields();
        fields.setClassSelected(AddressClass::A, true);
        fields.setClassSelected(AddressClass::B, true);
        QVERIFY(!fields.classSelected(AddressClass::A));
        QVERIFY(fields.classSelected(AddressClass::B));
        fields.setClassEnabled(AddressClass::B, false);
        QVERIFY(fields.classSelected(AddressClass::B)); // disabling keeps the selection
        fields.setClassEnabled(AddressClass::B, true);
        fields.setClassSelected(AddressClass::B, false);
        for (const auto option : kAddressClasses)
            QVERIFY(!fields.classSelected(option)); // the loopback address leaves the group empty
    }

    void onlyANewPlanningModeRaisesTheClick_data() { displays(); }
    void onlyANewPlanningModeRaisesTheClick()
    {
        QFETCH(QString, kind);
        auto under = makeDisplay(kind);
        under->dialogs.answers({std::string{"192.168.1.77"}, std::nullopt, std::nullopt});
        under->calculator().run(UserEvent::NewAddress);
        auto &fields = under->fields();
        fields.setPlanningModeIndex(1);
        QCOMPARE(under->dialogs.inputCount(), 2);
        fields.setPlanningModeIndex(1);
        QCOMPARE(under->dialogs.inputCount(), 2);
        fields.setPlanningModeIndex(2);
        QCOMPARE(under->dialogs.inputCount(), 3);
        QCOMPARE(fields.planningModeIndex(), 2);
    }

    void aUsersClickSelectsThenClassifies_data() { displays(); }
    void aUsersClickSelectsThenClassifies()
    {
        QFETCH(QString, kind);
        auto under = makeDisplay(kind);
        under->dialogs.answer(std::string{"172.16.5.9"});
        under->calculator().run(UserEvent::NewAddress);
        auto &fields = under->fields();
        fields.setText(Field::IpAddress, "typed over");
        under->userClicks(AddressClass::A);
        QCOMPARE(QString::fromStdString(fields.text(Field::IpAddress)), QStringLiteral("172.16.5.9"));
        QVERIFY(fields.classSelected(AddressClass::B)); // the address decides the class again

        fields.setClassEnabled(AddressClass::C, false);
        fields.setText(Field::IpAddress, "typed over");
        under->userClicks(AddressClass::C);
        QVERIFY(!fields.classSelected(AddressClass::C)); // a disabled option ignores the click
        QCOMPARE(QString::fromStdString(fields.text(Field::IpAddress)), QStringLiteral("typed over"));
    }

    void listTextReadsBackAsWritten_data() { displays(); }
    void listTextReadsBackAsWritten()
    {
        QFETCH(QString, kind);
        auto under = makeDisplay(kind);
        auto &fields = under->fields();
        const std::string page = "Subnet 1: Network Address - 192.168.1.64\r\n\tBroadcast Address - 192.168.1.127\r\n";
        fields.setText(Field::SubnetList, page);
        QCOMPARE(fields.text(Field::SubnetList), page);
        fields.setPagingEnabled(PagingButton::PrevPage, true);
        QVERIFY(fields.pagingEnabled(PagingButton::PrevPage));
        QVERIFY(!fields.pagingEnabled(PagingButton::NextPage));
    }

private:
    static void displays()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("in memory") << QStringLiteral("memory");
        QTest::newRow("real window") << QStringLiteral("window");
    }
};

QTEST_MAIN(DisplayContractTest)
#include "display_contract_test.moc"
