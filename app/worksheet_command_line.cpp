// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The worksheet's options fill the same WorksheetRequest as the practice
// window's Worksheet dialog; the core makes the sheets. Text goes to standard
// output from here; a PDF is drawn by the window's module, loaded only then.
#include "worksheet_command_line.h"

#include "standard_output.h"
#include "translations.h"
#include "window_module.h"

#include "veltrix/practice/practice_exam.h"
#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <cstdio>
#include <string_view>

#include <dlfcn.h>

namespace veltrix::app {

namespace {

constexpr int kBadInput = 2;

int usageError(const std::string &message)
{
    std::fprintf(stderr, "veltrix: %s\n%s\n", message.c_str(),
        coreText("veltrix::app::CommandLine", "Try 'veltrix --help' for more information.").c_str());
    return kBadInput;
}

struct WorksheetArguments {
    WorksheetRequest request;
    std::string kinds; // as given, for the module
    std::string output;
};

std::optional<Difficulty> levelNamed(std::string_view name)
{
    if (name == "easy")
        return Difficulty::ClassC;
    if (name == "medium")
        return Difficulty::UpToB;
    if (name == "hardest")
        return Difficulty::UpToA;
    return std::nullopt;
}

// Reads the arguments; on a usage error returns its message.
std::optional<std::string> readArguments(int argc, char **argv, WorksheetArguments &arguments)
{
    auto &request = arguments.request;
    bool setGiven = false;
    bool kindsGiven = false;
    bool countGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--worksheet")
            continue;
        if (argument == "--answers") {
            request.answers = true;
            continue;
        }
        const auto eq = argument.find('=');
        const std::string_view name = argument.substr(0, eq);
        std::string value;
        if (eq != std::string_view::npos)
            value = std::string{argument.substr(eq + 1)};
        else if (i + 1 < argc)
            value = argv[++i];
        else
            return filled(coreText("veltrix::app::WorksheetCommandLine", "%1 needs a value"), {std::string{name}});
        const auto number = [&](int low, int high) -> std::optional<std::int64_t> {
            const auto read = readWholeNumber(value, "");
            if (!read || *read < low || *read > high)
                return std::nullopt;
            return read;
        };
        const std::string bad = filled(
            coreText("veltrix::app::WorksheetCommandLine", "%1 does not take '%2'"), {std::string{name}, value});
        if (name == "--set") {
            const auto read = number(1, 999999);
            if (!read)
                return bad;
            request.setNumber = static_cast<std::uint64_t>(*read);
            setGiven = true;
        } else if (name == "--count") {
            const auto read = number(1, 200);
            if (!read)
                return bad;
            request.count = static_cast<int>(*read);
            countGiven = true;
        } else if (name == "--variants") {
            const auto read = number(1, 26);
            if (!read)
                return bad;
            request.variants = static_cast<int>(*read);
        } else if (name == "--kinds") {
            const auto kinds = exerciseKindsNamed(value);
            if (!kinds)
                return filled(coreText("veltrix::app::WorksheetCommandLine",
                                  "--kinds takes class, plan, range, host, allones, classless, wildcard, vlsm, "
                                  "summary and ipv6, apart by commas, not '%1'"),
                    {value});
            request.kinds = *kinds;
            arguments.kinds = value;
            kindsGiven = true;
        } else if (name == "--level") {
            const auto level = levelNamed(value);
            if (!level)
                return bad;
            request.difficulty = *level;
        } else if (name == "-o" || name == "--output") {
            arguments.output = value;
        } else {
            return filled(
                coreText("veltrix::app::WorksheetCommandLine", "%1 does not go with --worksheet"), {std::string{name}});
        }
    }
    if (!setGiven || !kindsGiven || !countGiven)
        return coreText("veltrix::app::WorksheetCommandLine", "--worksheet needs --set, --kinds and --count");
    return std::nullopt;
}

int writePdf(int argc, char **argv, const WorksheetArguments &arguments)
{
    void *module = openWindowModule();
    const auto write
        = module ? reinterpret_cast<VeltrixWriteWorksheet>(dlsym(module, VELTRIX_WORKSHEET_ENTRY)) : nullptr;
    if (!write) {
        std::fprintf(stderr, "veltrix: %s\n", dlerror());
        return 1;
    }
    const auto &request = arguments.request;
    const VeltrixWorksheetOrder order{request.setNumber, arguments.kinds.c_str(), static_cast<int>(request.difficulty),
        request.count, request.variants, request.answers ? 1 : 0, arguments.output.c_str()};
    return write(argc, argv, &order);
}

} // namespace

std::optional<int> runWorksheetCommandLine(int argc, char **argv)
{
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        asked = asked || std::string_view{argv[i]} == "--worksheet";
    if (!asked)
        return std::nullopt;
    translateWhenNeeded();
    WorksheetArguments arguments;
    if (const auto problem = readArguments(argc, argv, arguments))
        return usageError(*problem);
    if (!arguments.output.empty())
        return writePdf(argc, argv, arguments);
    StandardOutput output(VELTRIX_NOOP("veltrix::app::CommandLine", "the worksheet could not be written"));
    output.write(worksheetText(arguments.request));
    return output.finish();
}

std::string worksheetHelpText()
{
    return coreText("veltrix::app::WorksheetCommandLine",
        "\n"
        "Worksheets (the text on standard output, or a PDF with -o):\n"
        "  --worksheet --set N --kinds K,K... --count C [--variants V] [--answers]\n"
        "      [--level easy|medium|hardest] [-o FILE.pdf]\n"
        "      C exercises a sheet of the kinds class, plan, range, host, allones,\n"
        "      classless, wildcard, vlsm, summary, ipv6; V variants (A, B, ...) with\n"
        "      different exercises; --answers adds each variant's answer key.\n");
}

} // namespace veltrix::app
