// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The one place that knows the controls' object names. They come from the
// classic form and stay as they are, because the scenario driver's scripts
// and the tests find controls by them; the code names controls by what they are.
#include "veltrix/classic/display_fields.h"
#include "veltrix/classic/user_events.h"

#include <algorithm>
#include <array>

namespace veltrix {

namespace {

using enum UserEvent;
using enum ControlKind;

// Maps each event to its control kind and object name. Entries with no owner given belong to the
// default owner. Exit appears twice, as a menu command and as a button. Lookups by event alone
// find the menu entry first, while handleOf(event, kind) tells the two apart.
constexpr std::array kEventControls{
    EventControl{NewAddress, MenuCommand, "mnuFileNewAddress"},
    EventControl{SaveListing, MenuCommand, "mnuFileSaveListing"},
    EventControl{CopySummary, MenuCommand, "mnuEditCopySummary"},
    EventControl{Exit, MenuCommand, "mnuFileExit", EventOwner::Host},
    EventControl{PlanBySubnets, MenuCommand, "mnuSubnetsNumSubnets"},
    EventControl{PlanByHosts, MenuCommand, "mnuSubnetsNumHosts"},
    EventControl{PlanByBits, MenuCommand, "mnuSubnetsNumBits"},
    EventControl{CountSubnetZero, MenuCommand, "mnuSubnetsSubnetZero"},
    EventControl{ExplainPlan, MenuCommand, "mnuSubnetsExplain", EventOwner::Host},
    EventControl{Practice, MenuCommand, "mnuSubnetsPractice", EventOwner::Host},
    EventControl{NetworkPlanner, MenuCommand, "mnuSubnetsPlanner", EventOwner::Host},
    EventControl{GoToSubnet, MenuCommand, "mnuGoSubnet"},
    EventControl{FindHost, MenuCommand, "mnuGoHost"},
    EventControl{FirstPage, MenuCommand, "mnuGoFirst"},
    EventControl{LastPage, MenuCommand, "mnuGoLast"},
    EventControl{AboutVeltrix, MenuCommand, "mnuAboutVeltrix", EventOwner::Host},
    EventControl{VisitMaker, MenuCommand, "mnuAboutvis", EventOwner::Host},
    EventControl{Exit, Button, "Command1", EventOwner::Host},
    EventControl{NextPage, Button, "Command4"},
    EventControl{PrevPage, Button, "Command5"},
    EventControl{ChooseClassA, ClassOption, "Option1"},
    EventControl{ChooseClassB, ClassOption, "Option2"},
    EventControl{ChooseClassC, ClassOption, "Option3"},
};

// Indexed by Field.
constexpr std::array<std::string_view, kFieldCount> kFieldHandles{
    "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"};

// Indexed by Field, in the same order as kFieldHandles. The two empty entries make labelHandleOf
// return an empty view for those fields.
constexpr std::array<std::string_view, kFieldCount> kLabelHandles{
    "Label1", "Label2", "Label7", "Label3", "Label4", "", "", "Label6", "Label8", "Label9"};

// In the order of WindowPart.
struct PartHandle {
    WindowPart part;
    std::string_view handle;
};
constexpr PartHandle kPartHandles[] = {
    {WindowPart::MainWindow, "mainScrn"},
    {WindowPart::AddressFrame, "Frame1"},
    {WindowPart::SubnetFrame, "Frame2"},
    {WindowPart::FileMenu, "mnuFile"},
    {WindowPart::EditMenu, "mnuEdit"},
    {WindowPart::CreateSubnetsMenu, "mnuCreateSubnets"},
    {WindowPart::GoMenu, "mnuGo"},
    {WindowPart::AboutMenu, "mnuAbout"},
    {WindowPart::AboutWindow, "Form3"},
    {WindowPart::AboutFrame, "Frame1"},
    {WindowPart::DescriptionFrame, "Frame2"},
    {WindowPart::AboutAppNameCaption, "Label1"},
    {WindowPart::AboutVersionCaption, "Label2"},
    {WindowPart::AboutAuthorCaption, "Label3"},
    {WindowPart::AboutAppName, "Label4"},
    {WindowPart::AboutVersion, "Label5"},
    {WindowPart::AboutAuthor, "Label6"},
    {WindowPart::AboutDescription, "Label7"},
    {WindowPart::AboutOk, "Command1"},
    {WindowPart::WebWindow, "Form1"},
    {WindowPart::WebBrowser, "WebBrowser1"},
    {WindowPart::ListingCopy, "mnuEditCopy"},
    {WindowPart::ListingSelectAll, "mnuEditSelectAll"},
};

// Indexed by AddressClass cast to size_t. The static_assert below keeps one event for each class
// in kAddressClasses.
constexpr std::array<UserEvent, 3> kClassEvents{ChooseClassA, ChooseClassB, ChooseClassC}; // indexed by AddressClass
static_assert(kClassEvents.size() == kAddressClasses.size());

} // namespace

std::span<const EventControl> eventControls()
{
    return kEventControls;
}

// Linear search returning the first entry with that name, or nullopt for a name the table lacks.
std::optional<EventControl> controlByHandle(std::string_view handle)
{
    const auto found = std::find_if(kEventControls.begin(), kEventControls.end(),
        [handle](const EventControl &control) { return control.handle == handle; });
    if (found == kEventControls.end())
        return std::nullopt;
    return *found;
}

// Answers with the owner of the first entry for the event. An event missing from the table counts
// as the Calculator's.
EventOwner ownerOf(UserEvent event)
{
    for (const auto &control : kEventControls)
        if (control.event == event)
            return control.owner;
    return EventOwner::Calculator;
}

// CountSubnetZero is the only toggle among the events. Every other event is a plain command.
bool isCheckable(UserEvent event)
{
    return event == CountSubnetZero;
}

// Returns an empty view when the event has no control of that kind. For example,
// handleOf(NextPage, MenuCommand) is empty because NextPage exists only as a Button.
std::string_view handleOf(UserEvent event, ControlKind kind)
{
    for (const auto &control : kEventControls)
        if (control.event == event && control.kind == kind)
            return control.handle;
    return {};
}

UserEvent chooseClassEvent(AddressClass addressClass)
{
    // The cast requires the class to be one of the three in kClassEvents.
    return kClassEvents[static_cast<std::size_t>(addressClass)];
}

// Inverse of chooseClassEvent, found by trying each class in turn. Any other event gives nullopt.
std::optional<AddressClass> chosenClass(UserEvent event)
{
    for (const auto addressClass : kAddressClasses)
        if (chooseClassEvent(addressClass) == event)
            return addressClass;
    return std::nullopt;
}

std::optional<PlanningMode> planningModeOf(UserEvent event)
{
    switch (event) {
    case PlanBySubnets:
        return PlanningMode::Subnets;
    case PlanByHosts:
        return PlanningMode::Hosts;
    case PlanByBits:
        return PlanningMode::Bits;
    default:
        return std::nullopt;
    }
}

std::string_view handleOf(Field field)
{
    return kFieldHandles[static_cast<std::size_t>(field)];
}

std::string_view handleOf(AddressClass option)
{
    return handleOf(chooseClassEvent(option), ClassOption);
}

std::string_view handleOf(PagingButton button)
{
    // Anything other than PagingButton::NextPage maps to the PrevPage button.
    return handleOf(button == PagingButton::NextPage ? NextPage : PrevPage, Button);
}

std::string_view planningModeListHandle()
{
    // The planning-mode list is the one handle kept outside the tables.
    return "Combo1";
}

std::string_view labelHandleOf(Field field)
{
    return kLabelHandles[static_cast<std::size_t>(field)];
}

std::string_view handleOf(WindowPart part)
{
    // Scans kPartHandles for the first matching part and returns an empty view for a part not
    // listed.
    for (const auto &named : kPartHandles)
        if (named.part == part)
            return named.handle;
    return {};
}

} // namespace veltrix
