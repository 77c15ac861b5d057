// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The command line computes the plan as the window does: the address and the
// number are read by the same rules as the window's prompts, refused with the
// same messages (on standard error, and status 2), and the listing comes from
// the same writer as Save Listing As.
#include "command_line.h"

#include "translations.h"

#include "veltrix/address_handling.h"
#include "veltrix/listing_writer.h"
#include "veltrix/plan_computation.h"
#include "veltrix/text_forms.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace veltrix::app {

namespace {

constexpr int kBadInput = 2;
constexpr int kWriteFailed = 1;

// A message as the window shows it, each line on standard error.
void printMessage(const Refusal &message)
{
    std::string lines;
    const std::string_view text = message.text;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lines += text[i];
    std::fprintf(stderr, "%s\n", lines.c_str());
}

// The plan the address and the number ask for, read as the window's prompts
// read them; none, with the window's messages printed, when there is none.
std::optional<SubnetPlan> planFor(
    std::string_view addressText, std::optional<PlanningMode> mode, std::string_view number, SubnetCounting counting)
{
    const auto reading = readAddressAnswer(addressText, counting);
    for (const auto &message : reading.messages)
        printMessage(message);
    if (!reading.accepted || reading.askAgain)
        return std::nullopt;
    const auto &octets = *reading.accepted;
    const auto addressClass = classOfAddress(octets[0]);
    if (!addressClass) {
        printMessage(loopbackMessage());
        return std::nullopt;
    }
    const std::string bits = reading.bitsBorrowed ? decimalText(*reading.bitsBorrowed) : std::string{};
    if (!mode && !reading.bitsBorrowed)
        return std::nullopt;
    const auto outcome = computePlan(addressOf(octets[0], octets[1], octets[2], octets[3]), *addressClass,
        mode.value_or(PlanningMode::Bits), mode ? number : std::string_view{bits}, counting);
    if (!outcome.plan)
        printMessage(outcome.refusal);
    return outcome.plan;
}

int usageError(const QString &message)
{
    std::fprintf(stderr, "veltrix: %s\nTry 'veltrix --help' for more information.\n", qPrintable(message));
    return kBadInput;
}

// Qt's own options for a window; with them the arguments are for the window.
bool isWindowOption(const QString &argument)
{
    static const QStringList kWindowOptions{QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowtitle"), QStringLiteral("qwindowicon"), QStringLiteral("reverse"),
        QStringLiteral("session"), QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("widgetcount"),
        QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("font"), QStringLiteral("name"),
        QStringLiteral("title"), QStringLiteral("dialogs"), QStringLiteral("nograb"), QStringLiteral("dograb"),
        QStringLiteral("sync")};
    QString name = argument;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return kWindowOptions.contains(name.section(QLatin1Char('='), 0, 0));
}

bool asksForTheCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const bool option = argument.startsWith(QLatin1String("--")) || argument == QLatin1String("-h")
            || argument == QLatin1String("-v") || argument == QLatin1String("-?");
        if (option && !isWindowOption(argument))
            return true;
    }
    return false;
}

int writeListing(const SubnetPlan &plan, ListingFormat format)
{
    ListingWriter writer(plan, format);
    std::string block;
    while (writer.nextBlock(block)) {
        if (std::fwrite(block.data(), 1, block.size(), stdout) != block.size())
            break;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "veltrix: the listing could not be written: %s\n", std::strerror(errno));
        return kWriteFailed;
    }
    return 0;
}

} // namespace

std::optional<int> runCommandLine(int argc, char **argv)
{
    if (!asksForTheCommandLine(argc, argv))
        return std::nullopt;
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veltrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRIX_VERSION));
    installTranslations(application, QLocale());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Veltrix, a classful IPv4 subnet calculator.\n"
                       "Without options it opens its window. With --list it prints every usable subnet\n"
                       "of a plan, as Save Listing As writes it, and needs no display.\n"
                       "ADDRESS may be in CIDR notation (A.B.C.D/n), which plans by bits borrowed."));
    const QCommandLineOption list(QStringLiteral("list"),
        QStringLiteral("List the usable subnets of a plan for ADDRESS."), QStringLiteral("ADDRESS"));
    const QCommandLineOption subnets(
        QStringLiteral("subnets"), QStringLiteral("Plan for at least N usable subnets."), QStringLiteral("N"));
    const QCommandLineOption hosts(
        QStringLiteral("hosts"), QStringLiteral("Plan for at least N usable hosts per subnet."), QStringLiteral("N"));
    const QCommandLineOption bits(
        QStringLiteral("bits"), QStringLiteral("Plan by borrowing N bits."), QStringLiteral("N"));
    const QCommandLineOption format(QStringLiteral("format"),
        QStringLiteral("text (the entries as the window lists them) or csv (RFC 4180). The default is text."),
        QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption subnetZero(QStringLiteral("subnet-zero"),
        QStringLiteral("Count subnet zero and the all-ones subnet: n borrowed bits give 2^n subnets, numbered from "
                       "0. Without it, the classic 2^n - 2, numbered from 1."));
    parser.addOptions({list, subnets, hosts, bits, format, subnetZero});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("veltrix %s\n", VELTRIX_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front()));
    if (!parser.isSet(list))
        return usageError(QStringLiteral("--list ADDRESS is needed"));
    const QString address = parser.value(list);
    const std::array<std::pair<const QCommandLineOption *, PlanningMode>, 3> modes{{
        {&subnets, PlanningMode::Subnets},
        {&hosts, PlanningMode::Hosts},
        {&bits, PlanningMode::Bits},
    }};
    const std::pair<const QCommandLineOption *, PlanningMode> *mode = nullptr;
    for (const auto &each : modes) {
        if (parser.isSet(*each.first)) {
            if (mode)
                return usageError(QStringLiteral("give one of --subnets, --hosts and --bits"));
            mode = &each;
        }
    }
    if (!mode && !address.contains(QLatin1Char('/')))
        return usageError(QStringLiteral("give one of --subnets, --hosts and --bits, or ADDRESS with a prefix"));
    if (mode && address.contains(QLatin1Char('/')))
        return usageError(QStringLiteral("give either ADDRESS with a prefix or one of --subnets, --hosts and --bits"));
    const QString formatName = parser.value(format);
    if (formatName != QLatin1String("text") && formatName != QLatin1String("csv"))
        return usageError(QStringLiteral("--format takes text or csv, not '%1'").arg(formatName));

    const auto plan = planFor(address.toStdString(), mode ? std::optional{mode->second} : std::nullopt,
        mode ? parser.value(*mode->first).toStdString() : std::string{},
        parser.isSet(subnetZero) ? SubnetCounting::SubnetZero : SubnetCounting::Classic);
    if (!plan)
        return kBadInput; // the messages have said why
    return writeListing(*plan, formatName == QLatin1String("csv") ? ListingFormat::Csv : ListingFormat::Text);
}

} // namespace veltrix::app
