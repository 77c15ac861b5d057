// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/classful.h"

#include <optional>
#include <span>
#include <string_view>

namespace veltrix {

// Everything a user can do on the main window. The window, the scenario
// driver and the tests all turn a control into one of these and hand it to
// Calculator::run(); adding a command is one value here and one row in each
// layer's table. The calculator does the work of most; the ways out and the
// extra windows are the host's, which the event table says, so that a new
// window never touches the calculator.
enum class UserEvent {
    NewAddress,
    SaveListing,
    CopySummary,
    Exit,
    PlanBySubnets,
    PlanByHosts,
    PlanByBits,
    CountSubnetZero,
    ExplainPlan,
    Practice,
    NetworkPlanner,
    GoToSubnet,
    FindHost,
    FirstPage,
    LastPage,
    AboutVeltrix,
    VisitMaker,
    NextPage,
    PrevPage,
    ChooseClassA,
    ChooseClassB,
    ChooseClassC,
};

enum class ControlKind { MenuCommand, Button, ClassOption };

// Who carries out an event: the calculator, or the program around it.
enum class EventOwner { Calculator, Host };

// A control of the window and the event it raises. A control's handle is its
// object name, which the scenario driver and the tests use to find it.
struct EventControl {
    UserEvent event;
    ControlKind kind;
    std::string_view handle;
    EventOwner owner = EventOwner::Calculator;
};

std::span<const EventControl> eventControls();
std::optional<EventControl> controlByHandle(std::string_view handle);
// The handle of the control of a kind that raises an event; empty when there is none.
std::string_view handleOf(UserEvent event, ControlKind kind);
EventOwner ownerOf(UserEvent event);
// A command that is on or off, with a check mark beside it.
bool isCheckable(UserEvent event);

UserEvent chooseClassEvent(AddressClass addressClass);
std::optional<AddressClass> chosenClass(UserEvent event);
std::optional<PlanningMode> planningModeOf(UserEvent event);

} // namespace veltrix
