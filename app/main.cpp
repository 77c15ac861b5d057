// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "command_line.h"
#include "window_module.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>

#include <dlfcn.h>

namespace {

bool isEmpty(const char *variable)
{
    const char *value = std::getenv(variable);
    return !value || !*value;
}

int runWindow(int argc, char **argv, const std::string &address)
{
    // Without a display Qt would abort; say so plainly.
    const bool platformChosen = !isEmpty("QT_QPA_PLATFORM")
        || std::any_of(argv + 1, argv + argc,
            [](const char *argument) { return std::string_view{argument}.find("platform") != std::string_view::npos; });
    if (!platformChosen && isEmpty("DISPLAY") && isEmpty("WAYLAND_DISPLAY")) {
        std::fputs("veltrix: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "veltrix --list prints a plan without one; try 'veltrix --help' for more information.\n",
            stderr);
        return 1;
    }
    void *window = openWindowModule();
    const auto run = window ? reinterpret_cast<VeltrixRunWindow>(dlsym(window, VELTRIX_WINDOW_ENTRY)) : nullptr;
    if (!run) {
        std::fprintf(stderr, "veltrix: the window could not be opened: %s\n", dlerror());
        return 1;
    }
    return run(argc, argv, address.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    // A file-size limit makes a save or the listing fail with its reason ("File too large"), not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string address;
    try {
        if (const auto status = veltrix::app::runCommandLine(argc, argv, address))
            return *status;
    } catch (const std::bad_alloc &) {
        // A list larger than the memory there is: say so, not abort.
        std::fputs("veltrix: there is not enough memory for this input\n", stderr);
        return 1;
    }
    return runWindow(argc, argv, address);
}
