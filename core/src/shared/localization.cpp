// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/shared/localization.h"

#include <vector>

namespace veltrix {

namespace {
Translator &translator()
{
    static Translator installed;
    return installed;
}
std::string &grouping()
{
    static std::string separator = ",";
    return separator;
}
} // namespace

void setNumberGrouping(std::string separator)
{
    grouping() = std::move(separator);
}

const std::string &numberGrouping()
{
    return grouping();
}

void setTranslator(Translator translator_)
{
    translator() = std::move(translator_);
}

std::string coreText(const char *context, const char *english)
{
    if (const auto &translate = translator())
        return translate(context, english);
    return english;
}

std::string filled(std::string_view text, std::initializer_list<std::string_view> values)
{
    const std::vector<std::string_view> args(values);
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < args.size()) {
                out += args[index];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace veltrix
