// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "command_line.h"
#include "program.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include <unistd.h>

int main(int argc, char **argv)
{
    // A file-size limit makes a save or the listing fail with its reason ("File too large"), not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string address;
    if (const auto status = veltrix::app::runCommandLine(argc, argv, address))
        return *status;
    // Without a display Qt would abort; say so plainly.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || std::any_of(argv + 1, argv + argc,
            [](const char *argument) { return std::string_view{argument}.find("platform") != std::string_view::npos; });
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("veltrix: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "veltrix --list prints a plan without one; try 'veltrix --help' for more information.\n",
            stderr);
        return 1;
    }
    // Qt WebEngine's sandbox cannot start for root; it stays on for every other user.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web window's module is loaded late; the web engine needs shared GL contexts from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrix"));
    QApplication::setApplicationVersion(QStringLiteral(VELTRIX_VERSION));
    veltrix::app::installTranslations(app, QLocale());
    return veltrix::ui::runVeltrix(address);
}
