// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The command line runs the calculator itself, as the window does: the
// address and the number are answers to the same prompts, read by the same
// rules, refused with the same messages (on standard error, and status 2),
// and the listing comes from the same writer as Save Listing As.
#include "command_line.h"

#include "planner_command_line.h"
#include "translations.h"

#include "veltrix/calculator.h"
#include "veltrix/listing_writer.h"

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

// What the command line needs of a display: the class and the planning mode;
// it shows nothing. The planning-mode list raises the plan prompt as the window's does.
class CommandLineDisplay final : public DisplayFields {
public:
    void forwardEventsTo(Calculator &calculator) { m_calculator = &calculator; }

    std::string text(Field) const override { return {}; }
    void setText(Field, std::string_view) override {}
    int planningModeIndex() const override { return m_planningMode; }
    void setPlanningModeIndex(int index) override
    {
        if (index == m_planningMode)
            return;
        m_planningMode = index;
        m_calculator->planning().promptForPlan();
    }
    bool planningModeListVisible() const override { return false; }
    void hidePlanningModeList() override {}
    bool classSelected(AddressClass option) const override { return m_selected[static_cast<std::size_t>(option)]; }
    void setClassSelected(AddressClass option, bool selected) override
    {
        if (selected)
            m_selected.fill(false);
        m_selected[static_cast<std::size_t>(option)] = selected;
    }
    bool classEnabled(AddressClass) const override { return true; }
    void setClassEnabled(AddressClass, bool) override {}
    bool pagingEnabled(PagingButton) const override { return false; }
    void setPagingEnabled(PagingButton, bool) override {}
    void selectInList(std::size_t, std::size_t) override {}
    std::pair<std::size_t, std::size_t> listSelection() const override { return {}; }
    bool commandEnabled(UserEvent) const override { return true; }
    void setCommandEnabled(UserEvent, bool) override {}

private:
    Calculator *m_calculator = nullptr;
    int m_planningMode = kNoPlanningMode;
    std::array<bool, 3> m_selected{};
};

// Each prompt gets its answer once; a prompt that opens again (after a refusal) is cancelled.
// Messages go to standard error, each line as the window shows it.
class CommandLineDialogs final : public DialogServices {
public:
    std::string answer;

    void messageBox(std::string_view text, std::string_view) override
    {
        std::string lines;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                lines += text[i];
        std::fprintf(stderr, "%s\n", lines.c_str());
    }
    std::string inputBox(std::string_view, std::string_view, std::string_view) override
    {
        return std::exchange(answer, {});
    }
    std::string saveFileBox(std::string_view, std::string_view) override { return {}; }
    SaveOutcome saveFile(std::string_view, BlockSource &) override { return {SaveOutcome::Kind::Cancelled, {}}; }
    void copyToClipboard(std::string_view) override {}
    void endProgram() override {}
};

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
    if (const auto status = runPlannerCommandLine(argc, argv))
        return status;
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
    parser.addOptions({list, subnets, hosts, bits, format});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::fputs(plannerHelpText().c_str(), stdout);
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
    const std::array<std::pair<const QCommandLineOption *, UserEvent>, 3> modes{{
        {&subnets, UserEvent::PlanBySubnets},
        {&hosts, UserEvent::PlanByHosts},
        {&bits, UserEvent::PlanByBits},
    }};
    const std::pair<const QCommandLineOption *, UserEvent> *mode = nullptr;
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

    CommandLineDisplay display;
    CommandLineDialogs dialogs;
    Calculator calculator(display, dialogs);
    display.forwardEventsTo(calculator);
    calculator.load();
    dialogs.answer = address.toStdString();
    calculator.run(UserEvent::NewAddress);
    if (mode && display.commandEnabled(mode->second) && calculator.address().state().acceptedCount > 0
        && std::any_of(kAddressClasses.begin(), kAddressClasses.end(),
            [&display](AddressClass c) { return display.classSelected(c); })) {
        dialogs.answer = parser.value(*mode->first).toStdString();
        calculator.run(mode->second);
    }
    if (!calculator.planning().planShown())
        return kBadInput; // the calculator has said why
    return writeListing(calculator.planning().state().applied,
        formatName == QLatin1String("csv") ? ListingFormat::Csv : ListingFormat::Text);
}

} // namespace veltrix::app
