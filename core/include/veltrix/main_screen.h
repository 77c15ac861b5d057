// Veltrix — classful IPv4 subnet calculator.
//
// How the calculator works: every operation is a procedure without arguments
// over one state record (MainScreenState) and the window's display fields
// (DisplayFields), talking to the user only through the modal dialogs
// (DialogServices). The window layer forwards each user event to exactly one
// operation of AddressHandling, SubnetListing or SubnetPlanning and holds no
// logic of its own; Calculator ties the three together around one MainScreen.
#pragma once

#include "veltrix/dialog_services.h"
#include "veltrix/display_fields.h"
#include "veltrix/main_screen_state.h"

namespace veltrix {

struct MainScreen {
    MainScreenState state;
    DisplayFields &fields;
    DialogServices &dialogs;
};

} // namespace veltrix
