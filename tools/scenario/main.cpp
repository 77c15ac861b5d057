// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "headless_host.h"
#include "scenario.h"
#ifdef VELTRIX_SCENARIO_TRANSLATIONS
#include "translations.h"
#endif
#include "veltrix/build_settings.h"
#include "veltrix/shared/localization.h"

#include <QLocale>

#include <csignal>
#include <iostream>
#include <string_view>

#ifdef VELTRIX_SCENARIO_WINDOW
#include "window_host.h"
#endif

namespace {

#ifdef VELTRIX_SCENARIO_TRANSLATIONS
void useLanguage(const char *language)
{
    const QLocale locale{QString::fromLatin1(language)};
    QLocale::setDefault(locale);
    veltrix::app::translateWhenNeeded();
    veltrix::setNumberGrouping(locale.groupSeparator().toStdString());
}
#endif

} // namespace

int main(int argc, char **argv)
{
    using namespace veltrix::scenario;
    // A file-size limit fails a save with its reason, as in the program, rather than ending the driver.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    ScenarioIo io(std::cin, std::cout);
    ScenarioDialogs dialogs(io);

    const bool windowMode = argc > 1 && std::string_view{argv[1]} == "--window";
    // Headless, the calculator's own texts may be read in another language.
#ifdef VELTRIX_SCENARIO_TRANSLATIONS
    if (argc == 3 && std::string_view{argv[1]} == "--language") {
        useLanguage(argv[2]);
        argc = 1;
    }
#endif
    if (argc > 2 || (argc == 2 && !windowMode)) {
        std::cerr << "usage: veltrix-scenario [--window | --language LANG] < script\n";
        return 2;
    }
    if (windowMode) {
#ifdef VELTRIX_SCENARIO_WINDOW
        return runWindowScenario(argc, argv, dialogs, io);
#else
        io.fail("this build has no window mode");
#endif
    }
    HeadlessHost host(dialogs, std::string{veltrix::kMakerWebAddress});
    return runScenario(host, io);
}
