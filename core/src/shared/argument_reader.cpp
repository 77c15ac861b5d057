// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/shared/argument_reader.h"

#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <algorithm>
#include <utility>

namespace veltrix {

namespace {

// Reads command-line words against a list of declared options and, on the first problem, stops
// with a translated message; it also lays out option help for a terminal 79 columns wide.
// readArguments walks the words once, in order, and sorts them into operands and given options.
// Each option is matched by long name or letter, then stored under its declared name, which is the
// name has and value look up. optionNames only pulls out names as spelled and checks none of them.
constexpr std::size_t kHelpWidth = 79;

// Looks the English text up under the command-line context and puts value in its first
// placeholder.
std::string said(const char *english, std::string_view value)
{
    return filled(coreText("veltrix::app::CommandLine", english), {value});
}

const OptionDeclaration *declarationNamed(std::span<const OptionDeclaration> options, std::string_view name)
{
    const auto found = std::find_if(options.begin(), options.end(), [name](const OptionDeclaration &option) {
        // The letter is compared only when set, so "--=x", whose name is empty, doesn't match
        // every option that has no letter.
        return option.name == name || (!option.letter.empty() && option.letter == name);
    });
    return found == options.end() ? nullptr : &*found;
}

std::string shownName(std::string_view name)
{
    // The dashes follow the length of the name alone, so "-output" is shown as "--output".
    return (name.size() == 1 ? "-" : "--") + std::string{name};
}

// The characters of UTF-8 text, as a terminal lays them out (one column each).
std::size_t columnsOf(std::string_view text)
{
    // Counts every byte that isn't a UTF-8 continuation byte (10xxxxxx), so "é", two bytes, takes
    // one column.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

bool GivenArguments::has(std::string_view name) const
{
    return std::any_of(
        options.begin(), options.end(), [name](const GivenOption &option) { return option.name == name; });
}

std::optional<std::string> GivenArguments::value(std::string_view name) const
{
    for (const GivenOption &option : options)
        if (option.name == name)
            return option.value;
    return std::nullopt;
}

ArgumentReading readArguments(int argc, char **argv, std::span<const OptionDeclaration> options)
{
    // Skips argv[0], the program's own name; with argc 0 the list is empty.
    const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
    return readArguments(words, options);
}

ArgumentReading readArguments(std::span<const std::string_view> words, std::span<const OptionDeclaration> options)
{
    ArgumentReading reading;
    auto &given = reading.given;
    // The reading comes back with whatever was read before the problem, plus the message.
    const auto refuse = [&reading](std::string message) {
        reading.problem = std::move(message);
        return reading;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view argument = words[i];
        // A lone "-" is an operand, as is every word after "--".
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            given.operands.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Either dash form looks up names and letters alike, so "-output" and "--o" are both
        // accepted.
        const std::string_view spelled = argument.substr(argument.starts_with("--") ? 2 : 1);
        const auto equals = spelled.find('=');
        const std::string_view name = spelled.substr(0, equals);
        const OptionDeclaration *declared = declarationNamed(options, name);
        if (!declared)
            return refuse(said(VELTRIX_NOOP("veltrix::app::CommandLine", "Unknown option '%1'."), name));
        // -h and --help are one option: given both, it is given twice.
        if (given.has(declared->name))
            return refuse(said(
                VELTRIX_NOOP("veltrix::app::CommandLine", "%1 is given more than once"), shownName(declared->name)));
        GivenOption option{std::string{declared->name}, {}};
        const std::string typed = shownName(name); // "-o" or "--output", as the user wrote it
        // "--name=" keeps an empty value: None then refuses it as unexpected, and Required refuses
        // it as blank.
        if (equals != std::string_view::npos)
            option.value = std::string{spelled.substr(equals + 1)};
        switch (declared->value) {
        case OptionValue::None:
            if (option.value)
                return refuse(said(VELTRIX_NOOP("veltrix::app::CommandLine", "Unexpected value after '%1'."), typed));
            break;
        case OptionValue::Required:
            if (!option.value) {
                // Without '=', the next word is taken as the value even if it starts with '-'; at
                // the last word the value is missing.
                if (i + 1 >= words.size())
                    return refuse(said(VELTRIX_NOOP("veltrix::app::CommandLine", "Missing value after '%1'."), typed));
                option.value = std::string{words[++i]};
            }
            if (withoutBlanks(*option.value).empty())
                return refuse(said(VELTRIX_NOOP("veltrix::app::CommandLine", "%1 needs a value"), typed));
            break;
        case OptionValue::Operands:
            // The value after '=' becomes an operand, and the option itself is still recorded,
            // with no value.
            if (option.value)
                given.operands.push_back(*std::exchange(option.value, std::nullopt));
            break;
        }
        given.options.push_back(std::move(option));
    }
    return reading;
}

// Unlike readArguments, this doesn't take a value word, so "-o -x" lists both "o" and "x".
std::vector<std::string_view> optionNames(std::span<const std::string_view> words)
{
    std::vector<std::string_view> names;
    for (const std::string_view word : words) {
        if (word == "--")
            break;
        if (word == "-" || !word.starts_with('-'))
            continue;
        const std::string_view spelled = word.substr(word.starts_with("--") ? 2 : 1);
        names.push_back(spelled.substr(0, spelled.find('=')));
    }
    return names;
}

std::string optionsHelpText(std::span<const OptionHelp> options)
{
    std::size_t nameColumns = 0;
    for (const OptionHelp &option : options)
        nameColumns = std::max(nameColumns, columnsOf(option.names));
    // Two spaces, the widest names, two spaces: with names 20 columns wide the indent is 24 and
    // the text width is 55.
    const std::string indent(2 + nameColumns + 2, ' ');
    const std::size_t width = kHelpWidth - indent.size();
    std::string text;
    for (const OptionHelp &option : options) {
        text += "  " + option.names + std::string(nameColumns + 2 - columnsOf(option.names), ' ');
        // Word by word, each line as full as the width allows.
        std::string_view rest = option.description;
        std::string line;
        bool first = true;
        const auto endLine = [&] {
            // The first line sits beside the names, so only later lines get the indent.
            text += (first ? "" : indent) + line + '\n';
            first = false;
            line.clear();
        };
        while (!rest.empty()) {
            const auto blank = rest.find(' ');
            const std::string_view word = rest.substr(0, blank);
            rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
            // A line ends only when it already holds a word, so a word wider than the width gets a
            // line to itself.
            if (!line.empty() && columnsOf(line) + 1 + columnsOf(word) > width)
                endLine();
            line += (line.empty() ? "" : " ") + std::string{word};
        }
        // An empty description still writes the names and a newline.
        endLine();
    }
    return text;
}

} // namespace veltrix
