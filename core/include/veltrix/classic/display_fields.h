// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/classful.h"
#include "veltrix/classic/user_events.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace veltrix {

// The text fields of the main window, in the order of their handles.
enum class Field {
    IpAddress,
    BinaryAddress,
    SubnetMask,
    UsableSubnets,
    UsableHosts,
    SubnetList,
    ListingStatus,
    BitsBorrowed,
    NetworkAddress,
    AllOnesSubnet, // the network address of the all-ones subnet, captioned "Broadcast Address"
};
inline constexpr int kFieldCount = 10;
static_assert(kFieldCount == static_cast<int>(Field::AllOnesSubnet) + 1, "kFieldCount counts every Field");

enum class PagingButton { NextPage, PrevPage };
inline constexpr std::array<PagingButton, 2> kPagingButtons{PagingButton::NextPage, PagingButton::PrevPage};

// The planning mode's index is a PlanningMode's value; before the first Create Subnets command there is none.
inline constexpr int kNoPlanningMode = -1;

// The main window's controls as the calculator shows its state on them. A
// display only mirrors: it holds nothing the calculator reads back, and
// writing to it raises no event. The class options form one group: selecting
// one clears the other two, and enabling or disabling one never changes its
// selection.
class DisplayFields {
public:
    virtual ~DisplayFields() = default;

    virtual void setText(Field field, std::string_view text) = 0;
    virtual void setPlanningModeIndex(int index) = 0;
    virtual void hidePlanningModeList() = 0;
    virtual void setClassSelected(AddressClass option, bool selected) = 0;
    virtual void setClassEnabled(AddressClass option, bool enabled) = 0;
    virtual void setPagingEnabled(PagingButton button, bool enabled) = 0;
    // The selection in the subnet list, as character offsets into the text
    // the calculator wrote (CR LF counts two); equal offsets: none. Writing the
    // list's text clears it.
    virtual void selectInList(std::size_t begin, std::size_t end) = 0;
    // The menu command that raises an event, with its shortcut.
    virtual void setCommandEnabled(UserEvent command, bool enabled) = 0;
    // A checkable menu command's check mark.
    virtual void setCommandChecked(UserEvent command, bool checked) = 0;
};

// The text a field holds when the main window opens.
std::string openingText(Field field);

// The object names of the controls, which the scenario driver and the tests use as handles.
std::string_view handleOf(Field field);
std::string_view handleOf(AddressClass option);
std::string_view handleOf(PagingButton button);
std::string_view planningModeListHandle();
// The caption beside a field; empty for the fields that have none.
std::string_view labelHandleOf(Field field);

// The other named parts of the windows.
enum class WindowPart {
    MainWindow,
    AddressFrame,
    SubnetFrame,
    FileMenu,
    EditMenu,
    CreateSubnetsMenu,
    GoMenu,
    AboutMenu,
    AboutWindow,
    AboutFrame,
    DescriptionFrame,
    AboutAppNameCaption,
    AboutVersionCaption,
    AboutAuthorCaption,
    AboutAppName,
    AboutVersion,
    AboutAuthor,
    AboutDescription,
    AboutOk,
    WebWindow,
    WebBrowser,
    ListingCopy,
    ListingSelectAll,
};
std::string_view handleOf(WindowPart part);

} // namespace veltrix
