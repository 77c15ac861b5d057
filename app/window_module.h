// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// The window is a module of its own, loaded only when a window is opened, so
// that the command line starts with Qt's core alone and prints a listing of
// millions of subnets without first loading the widgets, the GUI and the
// display libraries.

// The module's file name, in lib/veltrix beside the bin folder.
#define VELTRIX_WINDOW_MODULE "veltrix_window.so"
// The one function the module exports: opens the window with address entered
// (empty for none) and returns the program's exit status.
#define VELTRIX_WINDOW_ENTRY "veltrixRunWindow"
using VeltrixRunWindow = int (*)(int argc, char **argv, const char *address);
