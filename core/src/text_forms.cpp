// Veltrix — classful IPv4 subnet calculator.
#include "veltrix/text_forms.h"

#include "veltrix/display_fields.h"

namespace veltrix {

std::string joinLines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    bool first = true;
    for (const auto line : lines) {
        if (!first)
            text += kCrLf;
        text += line;
        first = false;
    }
    return text;
}

std::string groupedDecimal(std::int64_t value)
{
    const std::string digits = decimalText(value < 0 ? -value : value);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::string_view fieldName(TextField field)
{
    static constexpr std::array<std::string_view, kTextFieldCount> names{
        "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"};
    return names[static_cast<std::size_t>(field)];
}

std::string_view openingText(TextField field)
{
    switch (field) {
    case TextField::Text3:
    case TextField::Text9:
        return "000.000.000.000";
    case TextField::Text4:
    case TextField::Text5:
    case TextField::Text8:
        return "0";
    case TextField::Text7:
        return "Subnet 0 - 0 of 0 usable subnets.";
    case TextField::Text10:
        return "255.255.255.255";
    default:
        return "";
    }
}

std::string_view optionName(ClassOption option)
{
    static constexpr std::array<std::string_view, 3> names{"Option1", "Option2", "Option3"};
    return names[static_cast<std::size_t>(option)];
}

std::string_view buttonName(PagingButton button)
{
    return button == PagingButton::Command4 ? "Command4" : "Command5";
}

} // namespace veltrix
