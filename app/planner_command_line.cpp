// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The planner's commands fill the planner's input from their arguments, as
// the window fills it from its form, and print the table the one dispatcher
// makes of it. Usage errors and refusals go to standard error with status 2;
// notes (host bits set) to standard error with status 0; lines of a list that
// are no network to standard error after the rows, with status 2; a failed
// write to standard output is status 1.
#include "planner_command_line.h"

#include "standard_output.h"
#include "translations.h"

#include "veltrix/planner/planner_computation.h"
#include "veltrix/shared/dialog_services.h"
#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace veltrix::app {

namespace {

constexpr int kBadInput = 2;

struct Arguments {
    PlannerMode mode = PlannerMode::Split;
    std::vector<std::string> operands; // what follows the command's own option
    std::optional<std::string> subnets, hosts, prefix, from, count, used, order, grow, cloud;
    std::string format = "text";
    bool pointToPoint31 = false;
};

int usageError(const std::string &message)
{
    std::fprintf(stderr, "veltrix: %s\n%s\n", message.c_str(),
        coreText("veltrix::app::CommandLine", "Try 'veltrix --help' for more information.").c_str());
    return kBadInput;
}

int refusal(const std::string &message)
{
    // Each line of a reason on a line of its own, as every other message is.
    std::string_view rest = message;
    do {
        const auto end = rest.find('\n');
        std::fprintf(stderr, "veltrix: %.*s\n", static_cast<int>(rest.substr(0, end).size()), rest.data());
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    } while (!rest.empty());
    return kBadInput;
}

void note(const std::string &message)
{
    std::fprintf(
        stderr, "veltrix: %s\n", filled(coreText("veltrix::app::PlannerCommandLine", "note: %1"), {message}).c_str());
}

// "--split" and the like: the planner's modes by their names.
std::optional<PlannerMode> commandNamed(std::string_view name)
{
    if (!name.starts_with("--"))
        return std::nullopt;
    return plannerModeNamed(name.substr(2));
}

std::string_view optionName(std::string_view argument)
{
    return argument.substr(0, argument.find('='));
}

bool asksForThePlanner(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (commandNamed(optionName(argv[i])))
            return true;
    return false;
}

// Reads the arguments; on a usage error returns its message.
std::optional<std::string> readArguments(int argc, char **argv, Arguments &arguments)
{
    bool commandSeen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view name = optionName(argument);
        const bool inlineValue = name.size() != argument.size();
        std::optional<std::string> value;
        if (inlineValue)
            value = std::string(argument.substr(name.size() + 1));
        const auto take = [&](std::optional<std::string> &slot) -> std::optional<std::string> {
            if (slot)
                return filled(coreText("veltrix::app::PlannerCommandLine", "%1 is given twice"), {name});
            if (!value) {
                if (i + 1 >= argc)
                    return filled(coreText("veltrix::app::CommandLine", "%1 needs a value"), {name});
                value = argv[++i];
            }
            slot = value;
            return std::nullopt;
        };
        if (const auto command = commandNamed(name)) {
            if (commandSeen)
                return coreText("veltrix::app::PlannerCommandLine",
                    "give one of --split, --vlsm, --range, --summarize, --overlaps, --free, --exclude, --except "
                    "and --common");
            commandSeen = true;
            arguments.mode = *command;
            if (value)
                arguments.operands.push_back(*value);
            continue;
        }
        std::optional<std::string> problem;
        if (name == "--subnets")
            problem = take(arguments.subnets);
        else if (name == "--hosts")
            problem = take(arguments.hosts);
        else if (name == "--prefix")
            problem = take(arguments.prefix);
        else if (name == "--from")
            problem = take(arguments.from);
        else if (name == "--count")
            problem = take(arguments.count);
        else if (name == "--used")
            problem = take(arguments.used);
        else if (name == "--order")
            problem = take(arguments.order);
        else if (name == "--grow")
            problem = take(arguments.grow);
        else if (name == "--cloud")
            problem = take(arguments.cloud);
        else if (name == "--format") {
            std::optional<std::string> format;
            problem = take(format);
            if (format)
                arguments.format = *format;
        } else if (name == "--p2p-31" && !inlineValue)
            arguments.pointToPoint31 = true;
        else if (argument.starts_with("--"))
            return filled(coreText("veltrix::app::PlannerCommandLine", "unknown option '%1'"), {name.substr(2)});
        else if (argument.starts_with("-") && argument != "-")
            return filled(coreText("veltrix::app::PlannerCommandLine", "unknown option '%1'"), {argument.substr(1)});
        else
            arguments.operands.emplace_back(argument);
        if (problem)
            return problem;
    }
    return std::nullopt;
}

// What a list file or standard input holds. Read in chunks as they come, never
// sized up front: a sparse file may claim a terabyte, and a pipe has no size.
std::optional<std::string> readListText(const std::string &source, std::string &problem)
{
    std::FILE *file = source == "-" ? stdin : std::fopen(source.c_str(), "rb");
    if (!file) {
        problem = filled(
            coreText("veltrix::app::PlannerCommandLine", "cannot read %1: %2"), {source, std::strerror(errno)});
        return std::nullopt;
    }
    std::string text;
    std::array<char, 1 << 16> chunk;
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0)
        text.append(chunk.data(), got);
    const bool readFailed = std::ferror(file);
    const int readError = errno;
    if (file != stdin)
        std::fclose(file);
    if (readFailed) {
        problem = filled(
            coreText("veltrix::app::PlannerCommandLine", "cannot read %1: %2"), {source, std::strerror(readError)});
        return std::nullopt;
    }
    return text;
}

bool namesAFile(const std::string &operand)
{
    std::error_code unknown;
    return operand == "-" || std::filesystem::exists(operand, unknown);
}

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

// The input the arguments ask for, or a usage error (status 2, with the hint)
// or another refusal (status 2) said. A list to summarise or check for
// overlaps is read from listFile as a stream, while the table is made.
std::optional<PlannerInput> inputOf(const Arguments &arguments, OpenFile &listFile, int &status)
{
    PlannerInput input;
    input.mode = arguments.mode;
    input.groupSeparator = ",";
    const auto &operands = arguments.operands;
    const auto usage = [&status](std::string_view message) {
        status = usageError(std::string(message));
        return std::nullopt;
    };
    switch (arguments.mode) {
    case PlannerMode::Free:
    case PlannerMode::Split: {
        const bool free = arguments.mode == PlannerMode::Free;
        if (free && (operands.size() != 1 || arguments.subnets || (!arguments.hosts == !arguments.prefix)))
            return usage(coreText("veltrix::app::PlannerCommandLine",
                "--free takes one NETWORK and --prefix P or --hosts N, as in --free 10.0.0.0/8 --used FILE --prefix "
                "24"));
        if (free) {
            input.network = operands.front();
            input.freeBy = arguments.hosts ? SplitBy::Hosts : SplitBy::Prefix;
            input.freeSize = arguments.hosts ? *arguments.hosts : *arguments.prefix;
            input.freeCount = arguments.count.value_or("");
            return input;
        }
        if (operands.size() != 1)
            return usage(coreText(
                "veltrix::app::PlannerCommandLine", "--split takes one NETWORK, as in --split 10.0.0.0/8 --prefix 16"));
        int chosen = 0;
        for (const auto &[option, by] : {std::pair{&arguments.subnets, SplitBy::Subnets},
                 std::pair{&arguments.hosts, SplitBy::Hosts}, std::pair{&arguments.prefix, SplitBy::Prefix}}) {
            if (*option) {
                ++chosen;
                input.splitBy = by;
                input.amount = **option;
            }
        }
        if (chosen != 1)
            return usage(coreText(
                "veltrix::app::PlannerCommandLine", "give one of --subnets, --hosts and --prefix with --split"));
        input.network = operands.front();
        return input;
    }
    case PlannerMode::Vlsm:
        if (operands.size() < 2)
            return usage(coreText("veltrix::app::PlannerCommandLine",
                "--vlsm takes a NETWORK and its requests, as in --vlsm 192.168.10.0/24 lan=100 wan=2"));
        input.network = operands.front();
        for (std::size_t i = 1; i < operands.size(); ++i) {
            auto request = parseVlsmRequest(operands[i]);
            if (!request) {
                status = refusal(request.message());
                return std::nullopt;
            }
            input.requests.push_back(std::move(request.value()));
        }
        input.pointToPoint31 = arguments.pointToPoint31;
        return input;
    case PlannerMode::Exclude: {
        if (operands.empty() || operands.size() > 2)
            return usage(coreText("veltrix::app::PlannerCommandLine",
                "--exclude takes a NETWORK and a FILE of blocks (- or none: standard input)"));
        input.network = operands.front();
        std::string problem;
        auto text = readListText(operands.size() == 2 ? operands[1] : "-", problem);
        if (!text) {
            status = refusal(problem);
            return std::nullopt;
        }
        input.list = std::move(*text);
        return input;
    }
    case PlannerMode::Except:
    case PlannerMode::Common: {
        if (operands.size() != 2 || (operands[0] == "-" && operands[1] == "-"))
            return usage(coreText("veltrix::app::PlannerCommandLine",
                "--except and --common take two FILEs of networks (one of them may be -)"));
        std::string problem;
        auto first = readListText(operands[0], problem);
        auto second = first ? readListText(operands[1], problem) : std::nullopt;
        if (!first || !second) {
            status = refusal(problem);
            return std::nullopt;
        }
        input.list = std::move(*first);
        input.otherList = std::move(*second);
        return input;
    }
    case PlannerMode::Range:
        if (operands.size() == 2) {
            input.rangeFirst = operands[0];
            input.rangeLast = operands[1];
            return input;
        }
        if (operands.size() == 1 && !namesAFile(operands[0])) {
            input.rangeFirst = operands[0]; // "10.0.0.3 - 10.0.0.20" as one word
            return input;
        }
        if (operands.size() > 2)
            return usage(coreText("veltrix::app::PlannerCommandLine",
                "--range takes two addresses, as in --range 10.0.0.3 10.0.0.20, or a FILE of ranges"));
        {
            std::string problem;
            auto text = readListText(operands.empty() ? "-" : operands.front(), problem);
            if (!text) {
                status = refusal(problem);
                return std::nullopt;
            }
            input.list = std::move(*text);
        }
        return input;
    case PlannerMode::Summarize:
    case PlannerMode::Overlaps: {
        if (operands.size() > 1)
            return usage(coreText("veltrix::app::PlannerCommandLine", "give one FILE, or - for standard input"));
        const std::string source = operands.empty() ? "-" : operands.front();
        listFile = OpenFile(source == "-" ? stdin : std::fopen(source.c_str(), "rb"),
            [](std::FILE *file) { return file == stdin ? 0 : std::fclose(file); });
        if (!listFile) {
            status = refusal(filled(
                coreText("veltrix::app::PlannerCommandLine", "cannot read %1: %2"), {source, std::strerror(errno)}));
            return std::nullopt;
        }
        input.listLines = std::make_shared<ListLineReader>(listFile.get());
        return input;
    }
    }
    return input;
}

// The rows --from and --count ask for, or a usage error or refusal said.
std::optional<std::pair<Uint128, std::optional<Uint128>>> sliceOf(
    const Arguments &arguments, const PlannerTable &table, int &status)
{
    Uint128 first = 0;
    std::optional<Uint128> count;
    if (arguments.from) {
        const auto from = parseDecimal128(*arguments.from, ",");
        if (!from) {
            status = usageError(
                filled(coreText("veltrix::app::PlannerCommandLine", "--from takes a subnet number from 0, not '%1'"),
                    {*arguments.from}));
            return std::nullopt;
        }
        const Uint128 last = table.lastRow().value_or(0);
        if (*from > last) {
            status = refusal(
                filled(coreText("veltrix::app::PlannerCommandLine", "--from %1 is past the last subnet, number %2"),
                    {*arguments.from, decimalText128(last)}));
            return std::nullopt;
        }
        first = *from;
    }
    if (arguments.count) {
        count = parseDecimal128(*arguments.count, ",");
        if (!count) {
            status = usageError(
                filled(coreText("veltrix::app::PlannerCommandLine", "--count takes a number of subnets, not '%1'"),
                    {*arguments.count}));
            return std::nullopt;
        }
    }
    return std::pair{first, count};
}

int run(const Arguments &arguments, RowFormat format)
{
    int status = 0;
    OpenFile listFile(nullptr, std::fclose);
    auto input = inputOf(arguments, listFile, status);
    if (!input)
        return status;
    if (arguments.used) {
        std::string problem;
        auto used = readListText(*arguments.used, problem);
        if (!used)
            return refusal(problem);
        input->used = std::move(*used);
    }
    input->order = arguments.order == "listed" ? VlsmOrder::AsListed : VlsmOrder::LargestFirst;
    input->growth = arguments.grow.value_or("");
    input->cloud = arguments.cloud.value_or("");
    const auto outcome = computePlannerTable(*input);
    if (!outcome)
        return refusal(outcome.message());
    for (const std::string &each : outcome->notes)
        note(each);
    const auto slice = sliceOf(arguments, *outcome->table, status);
    if (!slice)
        return status;
    StandardOutput output(VELTRIX_NOOP("veltrix::app::CommandLine", "the output could not be written"));
    const auto rows = outcome->table->rows(format, slice->first, slice->second);
    std::string block;
    while (rows->nextBlock(block))
        if (!output.write(block))
            break;
    const int written = output.finish();
    for (const std::string &badLine : outcome->badLines)
        std::fprintf(stderr, "veltrix: %s\n", badLine.c_str());
    if (written != 0)
        return written;
    return outcome->badLines.empty() ? 0 : kBadInput;
}

} // namespace

std::optional<int> runPlannerCommandLine(int argc, char **argv)
{
    if (!asksForThePlanner(argc, argv))
        return std::nullopt;
    translateWhenNeeded();
    Arguments arguments;
    if (const auto problem = readArguments(argc, argv, arguments))
        return usageError(*problem);
    RowFormat format = RowFormat::Text;
    if (arguments.format == "csv")
        format = RowFormat::Csv;
    else if (arguments.format == "json")
        format = RowFormat::Json;
    else if (arguments.format != "text")
        return usageError(
            filled(coreText("veltrix::app::PlannerCommandLine", "--format takes text, csv or json, not '%1'"),
                {arguments.format}));
    const bool splitting = arguments.mode == PlannerMode::Split;
    const bool freeing = arguments.mode == PlannerMode::Free;
    const bool planning = arguments.mode == PlannerMode::Vlsm;
    if (!splitting && !freeing && (arguments.subnets || arguments.hosts || arguments.prefix || arguments.count))
        return usageError(coreText("veltrix::app::PlannerCommandLine",
            "--subnets, --hosts, --prefix and --count go with --split (and --hosts, --prefix and --count with "
            "--free)"));
    if (!splitting && arguments.from)
        return usageError(coreText("veltrix::app::PlannerCommandLine", "--from goes with --split"));
    if (arguments.pointToPoint31 && !planning)
        return usageError(coreText("veltrix::app::PlannerCommandLine", "--p2p-31 goes with --vlsm"));
    if ((arguments.order || arguments.grow) && !planning)
        return usageError(coreText("veltrix::app::PlannerCommandLine", "--order and --grow go with --vlsm"));
    if (arguments.cloud && !planning && !freeing)
        return usageError(coreText("veltrix::app::PlannerCommandLine", "--cloud goes with --vlsm and --free"));
    if (arguments.used && !splitting && !planning && !freeing)
        return usageError(coreText("veltrix::app::PlannerCommandLine", "--used goes with --split, --vlsm and --free"));
    if (arguments.order && *arguments.order != "largest" && *arguments.order != "listed")
        return usageError(
            filled(coreText("veltrix::app::PlannerCommandLine", "--order takes largest or listed, not '%1'"),
                {*arguments.order}));
    return run(arguments, format);
}

std::string plannerHelpText()
{
    return coreText("veltrix::app::PlannerCommandLine",
               "\n"
               "Network planner (any IPv4 or IPv6 network; --format text, csv or json, JSON Lines):\n"
               "  --split NETWORK (--subnets N | --hosts N | --prefix P) [--from K] [--count C]\n"
               "                     Split NETWORK (a.b.c.d/p, a.b.c.d/m.m.m.m or x:x::/p) into\n"
               "                     equal subnets, every subnet counted from 0; --from and\n"
               "                     --count print a slice. --hosts is for IPv4.\n"
               "  --vlsm NETWORK NAME=HOSTS... [--p2p-31]\n"
               "                     A variable-length plan: each request in the smallest\n"
               "                     block that holds it, largest first, then the unused rest.\n"
               "                     IPv6 requests are NAME=/P or NAME=LANS (a number of /64s).\n"
               "                     --p2p-31 gives requests of 1 or 2 hosts a /31.\n"
               "  --range A B        The fewest CIDR blocks from address A to address B.\n"
               "  --summarize [FILE|-]\n"
               "                     Collapse a list of networks (one a line, # comments) and\n"
               "                     give the smallest block that covers each family.\n"
               "  --overlaps [FILE|-]\n"
               "                     Every pair of networks in a list that overlap, with their\n"
               "                     line numbers.\n")
        + coreText("veltrix::app::PlannerCommandLine",
            "\n"
            "Planning around what exists:\n"
            "  --used FILE|-      With --split, --vlsm and --free: the blocks already in use\n"
            "                     inside NETWORK, one a line with an optional name.\n"
            "  --order largest|listed, --grow PERCENT, --cloud aws|azure|gcp|oci\n"
            "                     With --vlsm: the order of the blocks, room to grow, and a\n"
            "                     cloud's reserved addresses and subnet sizes.\n"
            "  --free NETWORK (--prefix P | --hosts N) [--count K]\n"
            "                     The first K free blocks of that size, in address order.\n"
            "  --range FILE|-     One range a line (A - B), each range's blocks.\n"
            "  --exclude NETWORK [FILE|-]\n"
            "                     NETWORK less every listed block, as the fewest blocks.\n"
            "  --except A B, --common A B\n"
            "                     What list A covers and list B does not; what both cover.\n");
}

} // namespace veltrix::app
