// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// How the calculator works: every operation works over the calculator's
// state (three parts, each with one writer) and the window's display fields
// (DisplayFields), talking to the user only through the modal dialogs
// (DialogServices). The window layer turns each control into a UserEvent and
// hands it to Calculator::run(), which makes one call into AddressHandling,
// SubnetListing or SubnetPlanning; the window holds no logic of its own.
#pragma once

#include "veltrix/classic/display_fields.h"
#include "veltrix/shared/dialog_services.h"

namespace veltrix {

struct MainScreen {
    DisplayFields &fields;
    DialogServices &dialogs;
};

} // namespace veltrix
