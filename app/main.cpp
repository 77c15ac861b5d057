// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "command_line.h"
#include "program.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>

#include <csignal>

#include <unistd.h>

int main(int argc, char **argv)
{
    // A file-size limit makes a save or the listing fail with its reason ("File too large"), not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const auto status = veltrix::app::runCommandLine(argc, argv))
        return *status;
    // Qt WebEngine's sandbox cannot start for root; it stays on for every other user.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web window's module is loaded late; the web engine needs shared GL contexts from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrix"));
    QApplication::setApplicationVersion(QStringLiteral(VELTRIX_VERSION));
    veltrix::app::installTranslations(app, QLocale());
    return veltrix::ui::runVeltrix();
}
