// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace veltrix {

enum class TextField { Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10 };
inline constexpr int kTextFieldCount = 10;

enum class ClassOption { Option1, Option2, Option3 };
inline constexpr std::array<ClassOption, 3> kClassOptions{ClassOption::Option1, ClassOption::Option2,
                                                          ClassOption::Option3};

enum class PagingButton { Command4, Command5 };

// The entries of the hidden planning-mode list, in index order.
inline constexpr std::array<std::string_view, 3> kPlanningModeEntries{"# of Subnets", "# of Hosts",
                                                                     "Borrowed Bits"};
inline constexpr int kNoPlanningMode = -1;

// What the calculator needs of the main window's controls. The window and the
// in-memory fake both implement it, with the same two event rules:
//  - setComboIndex() to an index other than the current one raises the Click
//    of Combo1 before it returns; setting the current index raises nothing;
//  - the option buttons form one group: selecting one clears the other two,
//    and enabling or disabling one never changes its selection.
class DisplayFields {
public:
    virtual ~DisplayFields() = default;

    virtual std::string text(TextField field) const = 0;
    virtual void setText(TextField field, std::string_view text) = 0;

    virtual int comboIndex() const = 0;
    virtual void setComboIndex(int index) = 0;
    virtual bool comboVisible() const = 0;
    virtual void hideCombo() = 0;

    virtual bool optionSelected(ClassOption option) const = 0;
    virtual void setOptionSelected(ClassOption option, bool selected) = 0;
    virtual bool optionEnabled(ClassOption option) const = 0;
    virtual void setOptionEnabled(ClassOption option, bool enabled) = 0;

    virtual bool buttonEnabled(PagingButton button) const = 0;
    virtual void setButtonEnabled(PagingButton button, bool enabled) = 0;
};

std::string_view fieldName(TextField field);
// The text a field holds when the main window opens.
std::string_view openingText(TextField field);
std::string_view optionName(ClassOption option);
std::string_view buttonName(PagingButton button);

} // namespace veltrix
