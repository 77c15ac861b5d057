// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "window_module.h"

#include "program.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>

#include <unistd.h>

extern "C" __attribute__((visibility("default"))) int veltrixRunWindow(int argc, char **argv, const char *address)
{
    static_assert(std::is_same_v<decltype(&veltrixRunWindow), VeltrixRunWindow>);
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
