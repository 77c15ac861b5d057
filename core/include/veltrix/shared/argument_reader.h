// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltrix {

// What follows an option's name.
enum class OptionValue {
    None, // a switch: --subnet-zero
    Required, // one value, after "=" or as the next argument: --bits 3, --bits=3
    Operands, // a command whose operands follow as plain arguments: --vlsm NETWORK NAME=HOSTS...
};

struct OptionDeclaration {
    std::string_view name; // without dashes: "bits"
    OptionValue value = OptionValue::None;
    std::string_view letter = {}; // the one-letter form, if any: "h" for --help
};

struct GivenOption {
    std::string name; // as declared, whichever form was typed: "bits", "output" for -o
    std::optional<std::string> value;
};

// The arguments of one command, read against its options.
struct GivenArguments {
    std::vector<GivenOption> options; // in the order given
    std::vector<std::string> operands;

    bool has(std::string_view name) const;
    // The value of --name (or of its letter), if given.
    std::optional<std::string> value(std::string_view name) const;
};

struct ArgumentReading {
    GivenArguments given;
    std::optional<std::string> problem; // a usage error, in the user's language
};

// Every command of the program reads its arguments here, by one set of rules:
// one dash or two before a name; a value after "=" or as the next argument;
// each option once, each value not blank; "--" ends the options; "-" alone
// is an operand (standard input). A command's own option with an inline value
// (--summarize=FILE) takes it as its first operand.
ArgumentReading readArguments(int argc, char **argv, std::span<const OptionDeclaration> options);
// The same for the words after the program's name.
ArgumentReading readArguments(std::span<const std::string_view> words, std::span<const OptionDeclaration> options);

// The names of the options among words, before any "--" ("--split=x" and
// "-split" both name "split"), by the rules above: how a command tells that
// the words are for it before it reads them.
std::vector<std::string_view> optionNames(std::span<const std::string_view> words);

// The options part of --help as the program lays it out: names in a column,
// descriptions wrapped beside them to 79 columns.
struct OptionHelp {
    std::string names; // "--bits <N>" or "-h, --help"
    std::string description; // in the user's language
};
std::string optionsHelpText(std::span<const OptionHelp> options);

} // namespace veltrix
