// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The planner's commands read their own arguments (they have positional
// parts — the VLSM requests, the two ends of a range — that the classic
// options do not), ask the core, and print its rows. Errors and refusals go
// to standard error with status 2; notes (host bits set) to standard error
// with status 0; a failed write to standard output is status 1.
#include "planner_command_line.h"

#include "standard_output.h"
#include "translations.h"

#include "veltrix/localization.h"
#include "veltrix/network_lists.h"
#include "veltrix/network_plan.h"
#include "veltrix/planner_rows.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace veltrix::app {

namespace {

constexpr int kBadInput = 2;

enum class Command { Split, Vlsm, Range, Summarize, Overlaps };

struct Arguments {
    Command command = Command::Split;
    std::vector<std::string> operands; // what follows the command's own option
    std::optional<std::string> subnets, hosts, prefix, from, count;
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
    std::fprintf(stderr, "veltrix: %s\n", message.c_str());
    return kBadInput;
}

void note(const std::string &message)
{
    std::fprintf(
        stderr, "veltrix: %s\n", filled(coreText("veltrix::app::PlannerCommandLine", "note: %1"), {message}).c_str());
}

std::optional<Command> commandNamed(std::string_view name)
{
    if (name == "--split")
        return Command::Split;
    if (name == "--vlsm")
        return Command::Vlsm;
    if (name == "--range")
        return Command::Range;
    if (name == "--summarize")
        return Command::Summarize;
    if (name == "--overlaps")
        return Command::Overlaps;
    return std::nullopt;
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
                    "give one of --split, --vlsm, --range, --summarize and --overlaps");
            commandSeen = true;
            arguments.command = *command;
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

std::optional<ParsedNetwork> readNetwork(const std::string &text, int &status)
{
    const auto parsed = parseNetwork(text);
    if (!parsed) {
        status = refusal(parsed.message());
        return std::nullopt;
    }
    if (parsed->hostBitsSet)
        note(hostBitsNote(*parsed));
    return *parsed;
}

int runSplit(const Arguments &arguments, RowFormat format)
{
    if (arguments.operands.size() != 1)
        return usageError(coreText(
            "veltrix::app::PlannerCommandLine", "--split takes one NETWORK, as in --split 10.0.0.0/8 --prefix 16"));
    int chosen = 0;
    SplitBy by = SplitBy::Prefix;
    std::string amount;
    for (const auto &[option, mode] : {std::pair{&arguments.subnets, SplitBy::Subnets},
             std::pair{&arguments.hosts, SplitBy::Hosts}, std::pair{&arguments.prefix, SplitBy::Prefix}}) {
        if (*option) {
            ++chosen;
            by = mode;
            amount = **option;
        }
    }
    if (chosen != 1)
        return usageError(
            coreText("veltrix::app::PlannerCommandLine", "give one of --subnets, --hosts and --prefix with --split"));
    int status = 0;
    const auto network = readNetwork(arguments.operands.front(), status);
    if (!network)
        return status;
    const auto split = planEqualSplit(network->network, by, amount);
    if (!split)
        return refusal(split.message());
    const Uint128 last = split->lastIndex();
    Uint128 first = 0;
    if (arguments.from) {
        const auto from = parseDecimal128(*arguments.from);
        if (!from)
            return usageError(
                filled(coreText("veltrix::app::PlannerCommandLine", "--from takes a subnet number from 0, not '%1'"),
                    {*arguments.from}));
        if (*from > last)
            return refusal(
                filled(coreText("veltrix::app::PlannerCommandLine", "--from %1 is past the last subnet, number %2"),
                    {*arguments.from, decimalText128(last)}));
        first = *from;
    }
    Uint128 count = last - first + 1; // wraps to 0 only for all 2^128 subnets of ::/0
    const bool everything = count == 0;
    if (arguments.count) {
        const auto asked = parseDecimal128(*arguments.count);
        if (!asked)
            return usageError(
                filled(coreText("veltrix::app::PlannerCommandLine", "--count takes a number of subnets, not '%1'"),
                    {*arguments.count}));
        if (everything || *asked < count)
            count = *asked;
    } else if (everything) {
        count = kUint128Max; // one short of the whole, which no one will wait for
    }
    SplitListing listing(*split, format, first, count);
    StandardOutput output(VELTRIX_NOOP("veltrix::app::CommandLine", "the output could not be written"));
    std::string block;
    while (listing.nextBlock(block))
        if (!output.write(block))
            break;
    return output.finish();
}

int runVlsm(const Arguments &arguments, RowFormat format)
{
    if (arguments.operands.size() < 2)
        return usageError(coreText("veltrix::app::PlannerCommandLine",
            "--vlsm takes a NETWORK and its requests, as in --vlsm 192.168.10.0/24 lan=100 wan=2"));
    int status = 0;
    const auto network = readNetwork(arguments.operands.front(), status);
    if (!network)
        return status;
    std::vector<VlsmRequest> requests;
    for (std::size_t i = 1; i < arguments.operands.size(); ++i) {
        auto request = parseVlsmRequest(arguments.operands[i]);
        if (!request)
            return refusal(request.message());
        requests.push_back(std::move(request.value()));
    }
    const auto plan = planVlsm(network->network, requests, VlsmOptions{arguments.pointToPoint31});
    if (!plan)
        return refusal(plan.message());
    StandardOutput output(VELTRIX_NOOP("veltrix::app::CommandLine", "the output could not be written"));
    output.write(vlsmRows(*plan, format));
    return output.finish();
}

int runRange(const Arguments &arguments, RowFormat format)
{
    if (arguments.operands.size() != 2)
        return usageError(coreText(
            "veltrix::app::PlannerCommandLine", "--range takes two addresses, as in --range 10.0.0.3 10.0.0.20"));
    const auto blocks = rangeToBlocks(arguments.operands[0], arguments.operands[1]);
    if (!blocks)
        return refusal(blocks.message());
    std::string out;
    appendBlocksHeader(out, format);
    for (const Network &block : *blocks)
        appendBlockRow(out, format, block);
    StandardOutput output(VELTRIX_NOOP("veltrix::app::CommandLine", "the output could not be written"));
    output.write(out);
    return output.finish();
}

int runList(const Arguments &arguments, RowFormat format)
{
    if (arguments.operands.size() > 1)
        return usageError(coreText("veltrix::app::PlannerCommandLine", "give one FILE, or - for standard input"));
    const std::string source = arguments.operands.empty() ? "-" : arguments.operands.front();
    std::FILE *file = source == "-" ? stdin : std::fopen(source.c_str(), "rb");
    if (!file)
        return refusal(
            filled(coreText("veltrix::app::PlannerCommandLine", "cannot read %1: %2"), {source, std::strerror(errno)}));
    // The list is read as a stream and kept compact; the rows go out in blocks as they are made.
    ListLineReader reader(file);
    NetworkSummarizer summarizer;
    std::vector<ListEntry> entries;
    const bool summarizing = arguments.command == Command::Summarize;
    const ListReading reading = readNetworkList(reader, [&](const ListEntry &entry) {
        if (summarizing)
            summarizer.add(entry.network);
        else
            entries.push_back(entry);
    });
    if (file != stdin)
        std::fclose(file);
    if (reading.readError != 0)
        return refusal(filled(coreText("veltrix::app::PlannerCommandLine", "cannot read %1: %2"),
            {source, std::strerror(reading.readError)}));
    if (!reading.stopped.empty())
        return refusal(
            filled(coreText("veltrix::app::PlannerCommandLine", "cannot read %1: %2"), {source, reading.stopped}));
    for (const std::string &each : reading.notes)
        note(each);
    if (reading.noteCount > reading.notes.size())
        note(filled(coreText("veltrix::app::PlannerCommandLine", "%1 more lines have host bits set"),
            {std::to_string(reading.noteCount - reading.notes.size())}));
    StandardOutput output(VELTRIX_NOOP("veltrix::app::CommandLine", "the output could not be written"));
    std::string rows;
    const auto flush = [&output, &rows](std::size_t atLeast) {
        if (rows.size() >= atLeast) {
            output.write(rows);
            rows.clear();
        }
    };
    constexpr std::size_t kBlockBytes = 256 * 1024;
    if (summarizing) {
        appendSummaryHeader(rows, format);
        summarizer.collapse(
            [&](const Network &block) {
                appendCollapsedRow(rows, format, block);
                flush(kBlockBytes);
            },
            [&](const FamilySummary &family) { appendSupernetRow(rows, format, family); });
    } else {
        OverlapTable overlaps(std::move(entries));
        if (overlaps.size() == 0 && format == RowFormat::Text)
            rows = "no overlaps\n";
        else
            rows = overlapRows({}, format);
        for (std::uint64_t k = 0; k < overlaps.size(); ++k) {
            appendOverlapRow(rows, format, overlaps.pair(k));
            flush(kBlockBytes);
            if (rows.empty() && !output.write({}))
                break; // a closed pipe or a full disk: the rest would go nowhere
        }
    }
    flush(0);
    const int written = output.finish();
    for (const ListProblem &problem : reading.problems)
        std::fprintf(stderr, "veltrix: %s\n", problem.message.c_str());
    if (reading.problemCount > reading.problems.size())
        std::fprintf(stderr, "veltrix: %s\n",
            filled(coreText("veltrix::app::PlannerCommandLine", "%1 more lines are not networks"),
                {std::to_string(reading.problemCount - reading.problems.size())})
                .c_str());
    if (written != 0)
        return written;
    return reading.problemCount == 0 ? 0 : kBadInput;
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
    const bool splitting = arguments.command == Command::Split;
    if (!splitting && (arguments.subnets || arguments.hosts || arguments.prefix || arguments.from || arguments.count))
        return usageError(coreText(
            "veltrix::app::PlannerCommandLine", "--subnets, --hosts, --prefix, --from and --count go with --split"));
    if (arguments.pointToPoint31 && arguments.command != Command::Vlsm)
        return usageError(coreText("veltrix::app::PlannerCommandLine", "--p2p-31 goes with --vlsm"));
    switch (arguments.command) {
    case Command::Split:
        return runSplit(arguments, format);
    case Command::Vlsm:
        return runVlsm(arguments, format);
    case Command::Range:
        return runRange(arguments, format);
    case Command::Summarize:
    case Command::Overlaps:
        return runList(arguments, format);
    }
    return kBadInput;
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
        "                     --p2p-31 gives requests of 2 hosts a /31.\n"
        "  --range A B        The fewest CIDR blocks from address A to address B.\n"
        "  --summarize [FILE|-]\n"
        "                     Collapse a list of networks (one a line, # comments) and\n"
        "                     give the smallest block that covers each family.\n"
        "  --overlaps [FILE|-]\n"
        "                     Every pair of networks in a list that overlap, with their\n"
        "                     line numbers.\n");
}

} // namespace veltrix::app
