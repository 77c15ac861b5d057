// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include "veltrix/display_fields.h"

#include <array>
#include <functional>
#include <string>

namespace veltrix {

class Calculator;

// The display fields held in memory, with the same event rules as the window:
// a changed Combo1 index raises its Click, and a user's click on an enabled
// option button selects it and then raises its Click.
class MemoryDisplay final : public DisplayFields {
public:
    MemoryDisplay();

    std::function<void()> onComboClick;
    std::function<void(ClassOption)> onOptionClick;

    // Wires the Clicks as the window wires its own: Combo1 to the plan prompt,
    // the class options to the classification.
    void forwardEventsTo(Calculator &calculator);

    // A user's click on an option button; a disabled one ignores it.
    void clickOption(ClassOption option);

    std::string text(TextField field) const override;
    void setText(TextField field, std::string_view text) override;
    int comboIndex() const override { return m_comboIndex; }
    void setComboIndex(int index) override;
    bool comboVisible() const override { return m_comboVisible; }
    void hideCombo() override { m_comboVisible = false; }
    bool optionSelected(ClassOption option) const override;
    void setOptionSelected(ClassOption option, bool selected) override;
    bool optionEnabled(ClassOption option) const override;
    void setOptionEnabled(ClassOption option, bool enabled) override;
    bool buttonEnabled(PagingButton button) const override;
    void setButtonEnabled(PagingButton button, bool enabled) override;

private:
    std::array<std::string, kTextFieldCount> m_texts;
    int m_comboIndex = kNoPlanningMode;
    bool m_comboVisible = true;
    std::array<bool, 3> m_optionSelected{};
    std::array<bool, 3> m_optionEnabled{true, true, true};
    std::array<bool, 2> m_buttonEnabled{};
};

} // namespace veltrix
