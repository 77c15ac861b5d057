// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace veltrix {

// The calculator's words in the user's language. A host with a catalogue sets
// the translator once, before the first window; without one the English words
// stand. Files and the command line's listings keep English, for scripts.
using Translator = std::function<std::string(const char *context, const char *english)>;
void setTranslator(Translator translator);

// How the user's language groups the digits of large numbers in its texts
// ("." in German); "," until a host sets another. Files and the command
// line's output never use it: they keep one form for scripts.
void setNumberGrouping(std::string separator);
const std::string &numberGrouping();

// A text of the calculator, translated. Marked for the catalogue's tools as
// QCoreApplication::translate is.
std::string coreText(const char *context, const char *english);

// Marks a text in a table for the catalogue, to be passed through coreText() where it is shown.
#define VELTRIX_NOOP(context, english) english

// A text with %1, %2, … filled in, in any order the language wants.
std::string filled(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace veltrix
