// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The command line computes the plan as the window does: the address and the
// number are read by the same rules as the window's prompts, refused with the
// same messages (on standard error, and status 2), and the listing comes from
// the same writer as Save Listing As.
#include "command_line.h"

#include "planner_command_line.h"
#include "standard_output.h"
#include "translations.h"
#include "worksheet_command_line.h"

#include "veltrix/classic/address_handling.h"
#include "veltrix/classic/listing_writer.h"
#include "veltrix/classic/plan_computation.h"
#include "veltrix/shared/text_forms.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>

#include <fcntl.h>
#include <unistd.h>

namespace veltrix::app {

namespace {

constexpr int kBadInput = 2;

QString cliText(const char *text)
{
    return QCoreApplication::translate("veltrix::app::CommandLine", text);
}

int usageError(const QString &message)
{
    std::fprintf(stderr, "veltrix: %s\n%s\n", qPrintable(message),
        qPrintable(
            cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "Try 'veltrix --help' for more information."))));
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

// The window's own arguments: Qt's options (and the values that follow them),
// and at most one address to start with. Anything else is for the command
// line, which refuses what it does not know.
bool argumentsAreForTheWindow(int argc, char **argv, std::string &address)
{
    static const QStringList kTakesValue{QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowtitle"), QStringLiteral("qwindowicon"), QStringLiteral("session"),
        QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("display"), QStringLiteral("geometry"),
        QStringLiteral("font"), QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("dialogs")};
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1Char('-'))) {
            if (!isWindowOption(argument))
                return false;
            QString name = argument;
            while (name.startsWith(QLatin1Char('-')))
                name.remove(0, 1);
            if (!name.contains(QLatin1Char('=')) && kTakesValue.contains(name))
                ++i;
            continue;
        }
        // An address begins with a digit; a word is a mistyped option or command.
        if (!address.empty() || argument.isEmpty() || !argument.front().isDigit())
            return false;
        address = argv[i];
    }
    return true;
}

int printed(const QString &text)
{
    StandardOutput output(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "the output could not be written"));
    output.write(text.toLocal8Bit().toStdString()); // as the terminal takes it
    return output.finish();
}

int writeListing(const SubnetPlan &plan, ListingFormat format)
{
    StandardOutput output(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "the listing could not be written"));
    ListingWriter writer(plan, format);
    std::string block;
    while (writer.nextBlock(block))
        if (!output.write(block))
            break;
    return output.finish();
}

// A closed standard output would be taken by the first descriptor Qt opens,
// and the listing would go there. A descriptor open for reading only keeps
// its place, and writing to it fails with the system's own reason.
void keepStandardOutputsPlace()
{
    if (fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF)
        open("/dev/null", O_RDONLY); // takes descriptor 1, the lowest free one
}

enum class PlanBy { None, Subnets, Hosts, Bits };

// What the arguments ask for, once they have been read and found whole.
struct ListingRequest {
    QString address;
    PlanBy planBy = PlanBy::None;
    QString number;
    QString numberOption; // as the user typed it: "--bits"
    ListingFormat format = ListingFormat::Text;
    SubnetCounting counting = SubnetCounting::Classic;
};

struct ParsedArguments {
    std::optional<int> finished; // help, version or a usage error, with its status
    ListingRequest request;
};

// The listing command line's options, declared on its parser.
struct ListingOptions {
    QCommandLineOption list, subnets, hosts, bits, format, subnetZero, help, version;
};

ListingOptions declareOptions(QCommandLineParser &parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine",
        "Veltrix, a subnet calculator and network planner for IPv4 and IPv6.\n"
        "Without options it opens its window; with an ADDRESS (or A.B.C.D/n) it opens\n"
        "the window with that address entered. With --list it prints every usable\n"
        "subnet of a plan, as Save Listing As writes it, and needs no display.\n"
        "ADDRESS may be in CIDR notation (A.B.C.D/n), which plans by bits borrowed.")));
    const QCommandLineOption list(QStringLiteral("list"),
        cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "List the usable subnets of a plan for ADDRESS.")),
        QStringLiteral("ADDRESS"));
    const QCommandLineOption subnets(QStringLiteral("subnets"),
        cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "Plan for at least N usable subnets.")),
        QStringLiteral("N"));
    const QCommandLineOption hosts(QStringLiteral("hosts"),
        cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "Plan for at least N usable hosts per subnet.")),
        QStringLiteral("N"));
    const QCommandLineOption bits(QStringLiteral("bits"),
        cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "Plan by borrowing N bits.")), QStringLiteral("N"));
    const QCommandLineOption format(QStringLiteral("format"),
        cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine",
            "text (three lines a subnet: its network address, broadcast address and usable hosts, in English "
            "whatever the language of the window) or csv (RFC 4180). The default is text.")),
        QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption subnetZero(QStringLiteral("subnet-zero"),
        cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine",
            "Count subnet zero and the all-ones subnet: n borrowed bits give 2^n subnets, numbered from 0. "
            "Without it, the classic 2^n - 2, numbered from 1.")));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
        cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "Displays help on commandline options.")));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
        cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "Displays version information.")));

    ListingOptions options{list, subnets, hosts, bits, format, subnetZero, help, version};
    parser.addOptions({list, subnets, hosts, bits, format, subnetZero});
    parser.addOption(help);
    parser.addOption(version);
    return options;
}

// Every option once, and every value given: otherwise what is wrong.
std::optional<QString> repeatedOrEmptyOption(const QCommandLineParser &parser)
{
    for (const QString &name : parser.optionNames()) {
        const QString shown = name.size() == 1 ? QStringLiteral("-") + name : QStringLiteral("--") + name;
        if (parser.optionNames().count(name) > 1)
            return cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "%1 is given more than once")).arg(shown);
        const bool takesValue = name != QLatin1String("h") && name != QLatin1String("help")
            && name != QLatin1String("v") && name != QLatin1String("version") && name != QLatin1String("subnet-zero");
        if (takesValue && parser.value(name).trimmed().isEmpty())
            return cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "%1 needs a value")).arg(shown);
    }
    return std::nullopt;
}

// The plan, the format and the count a --list asks for, or why they are refused.
ParsedArguments readListingRequest(const QCommandLineParser &parser, const ListingOptions &options)
{
    ParsedArguments parsed;
    auto refuse = [&parsed](const QString &message) {
        parsed.finished = usageError(message);
        return parsed;
    };
    auto &request = parsed.request;
    request.address = parser.value(options.list);
    const std::array<std::tuple<const QCommandLineOption *, PlanBy, const char *>, 3> modes{{
        {&options.subnets, PlanBy::Subnets, "--subnets"},
        {&options.hosts, PlanBy::Hosts, "--hosts"},
        {&options.bits, PlanBy::Bits, "--bits"},
    }};
    for (const auto &[option, planBy, name] : modes) {
        if (!parser.isSet(*option))
            continue;
        if (request.planBy != PlanBy::None)
            return refuse(
                cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "give one of --subnets, --hosts and --bits")));
        request.planBy = planBy;
        request.number = parser.value(*option);
        request.numberOption = QLatin1String(name);
    }
    const bool cidr = request.address.contains(QLatin1Char('/'));
    if (request.planBy == PlanBy::None && !cidr)
        return refuse(cliText(QT_TRANSLATE_NOOP(
            "veltrix::app::CommandLine", "give one of --subnets, --hosts and --bits, or ADDRESS with a prefix")));
    if (request.planBy != PlanBy::None && cidr)
        return refuse(cliText(QT_TRANSLATE_NOOP(
            "veltrix::app::CommandLine", "give either ADDRESS with a prefix or one of --subnets, --hosts and --bits")));
    const QString formatName = parser.value(options.format);
    if (formatName != QLatin1String("text") && formatName != QLatin1String("csv"))
        return refuse(cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "--format takes text or csv, not '%1'"))
                          .arg(formatName));
    request.format = formatName == QLatin1String("csv") ? ListingFormat::Csv : ListingFormat::Text;
    request.counting = parser.isSet(options.subnetZero) ? SubnetCounting::SubnetZero : SubnetCounting::Classic;
    return parsed;
}

ParsedArguments parseArguments()
{
    QCommandLineParser parser;
    const ListingOptions options = declareOptions(parser);
    const auto &help = options.help;
    const auto &version = options.version;
    ParsedArguments parsed;
    auto refuse = [&parsed](const QString &message) {
        parsed.finished = usageError(message);
        return parsed;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText());
    if (const auto wrong = repeatedOrEmptyOption(parser))
        return refuse(*wrong);
    if (parser.isSet(help) || parser.isSet(version)) {
        if (parser.optionNames().size() > 1 || !parser.positionalArguments().isEmpty())
            return refuse(cliText(QT_TRANSLATE_NOOP(
                "veltrix::app::CommandLine", "--help and --version go alone, without other options")));
        parsed.finished = parser.isSet(help)
            ? printed(parser.helpText() + QString::fromStdString(plannerHelpText() + worksheetHelpText()))
            : printed(QStringLiteral("veltrix %1\n").arg(QStringLiteral(VELTRIX_VERSION)));
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "unexpected argument '%1'"))
                          .arg(parser.positionalArguments().front()));
    if (!parser.isSet(options.list))
        return refuse(cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine", "--list ADDRESS is needed")));

    return readListingRequest(parser, options);
}

PlanningMode planningModeOf(PlanBy planBy)
{
    switch (planBy) {
    case PlanBy::Subnets:
        return PlanningMode::Subnets;
    case PlanBy::Hosts:
        return PlanningMode::Hosts;
    case PlanBy::Bits:
    case PlanBy::None:
        break;
    }
    return PlanningMode::Bits;
}

// Messages go to standard error, each line as the window shows it, after the
// option they answer ("--bits: "); the same message twice in a row (one for
// each wrong part of an address) is said once.
class MessagePrinter {
public:
    void print(const Refusal &message, std::string_view option = {})
    {
        std::string lines;
        const std::string_view text = message.text;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                lines += text[i];
        if (lines == m_last)
            return;
        m_last = lines;
        std::fprintf(stderr, "%s%s\n", std::string{option}.c_str(), lines.c_str());
    }

private:
    std::string m_last;
};

// The plan the arguments ask for, read as the window's prompts read them;
// none, with the messages printed, when there is none.
std::optional<SubnetPlan> planFor(const ListingRequest &request)
{
    MessagePrinter messages;
    const auto reading = readAddressAnswer(request.address.toStdString(), request.counting);
    for (const auto &message : reading.messages)
        messages.print(message);
    if (!reading.accepted || reading.askAgain)
        return std::nullopt;
    const auto &octets = *reading.accepted;
    const auto addressClass = classOfAddress(octets[0]);
    if (!addressClass) {
        // The window's note on a loopback address speaks of the window; here it is said for a script.
        usageError(cliText(QT_TRANSLATE_NOOP("veltrix::app::CommandLine",
                               "%1 is a loopback address (127.x.x.x), which cannot be subnetted; give another address"))
                       .arg(request.address));
        return std::nullopt;
    }
    const bool byPrefix = request.planBy == PlanBy::None;
    if (byPrefix && !reading.bitsBorrowed)
        return std::nullopt;
    const std::string number = byPrefix ? decimalText(*reading.bitsBorrowed) : request.number.toStdString();
    const auto outcome = computePlan(addressOf(octets[0], octets[1], octets[2], octets[3]), *addressClass,
        planningModeOf(request.planBy), number, request.counting);
    if (!outcome.plan)
        messages.print(outcome.refusal, byPrefix ? std::string{} : request.numberOption.toStdString() + ": ");
    return outcome.plan;
}

} // namespace

std::optional<int> runCommandLine(int argc, char **argv, std::string &windowAddress)
{
    if (const auto status = runWorksheetCommandLine(argc, argv))
        return status;
    if (const auto status = runPlannerCommandLine(argc, argv))
        return status;
    windowAddress.clear();
    if (argumentsAreForTheWindow(argc, argv, windowAddress))
        return std::nullopt;
    windowAddress.clear();
    keepStandardOutputsPlace();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veltrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRIX_VERSION));
    installTranslations(application, QLocale());

    const auto parsed = parseArguments();
    if (parsed.finished)
        return parsed.finished;
    const auto plan = planFor(parsed.request);
    if (!plan)
        return kBadInput; // the messages have said why
    return writeListing(*plan, parsed.request.format);
}

} // namespace veltrix::app
