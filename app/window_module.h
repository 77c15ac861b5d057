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

// What a worksheet asks for, passed to the module that draws it as a PDF.
struct VeltrixWorksheetOrder {
    unsigned long long setNumber;
    const char *kinds; // "classless,ipv6"
    int difficulty; // 0 easy, 1 medium, 2 hardest
    int count;
    int variants;
    int answers; // 1: with the answer keys
    const char *path;
};
// The module's second entry: writes the worksheet as a PDF and returns the exit status.
#define VELTRIX_WORKSHEET_ENTRY "veltrixWriteWorksheet"
using VeltrixWriteWorksheet = int (*)(int argc, char **argv, const VeltrixWorksheetOrder *order);

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

// The module sits in lib/veltrix beside the bin folder, in the build tree and
// in an installed tree alike. Null, with dlerror() saying why, if it cannot be loaded.
inline void *openWindowModule()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto path = program.parent_path().parent_path() / "lib" / "veltrix" / VELTRIX_WINDOW_MODULE;
    return dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
}
