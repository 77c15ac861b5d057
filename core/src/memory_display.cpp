// Veltrix — classful IPv4 subnet calculator.
#include "veltrix/memory_display.h"

#include "veltrix/calculator.h"

namespace veltrix {

namespace {
std::size_t at(auto value) { return static_cast<std::size_t>(value); }
} // namespace

MemoryDisplay::MemoryDisplay()
{
    for (int i = 0; i < kTextFieldCount; ++i)
        m_texts[at(i)] = openingText(static_cast<TextField>(i));
}

void MemoryDisplay::forwardEventsTo(Calculator &calculator)
{
    onComboClick = [&calculator] { calculator.planning().PromptForPlan(); };
    onOptionClick = [&calculator](ClassOption) { calculator.address().ClassifyAddress(); };
}

void MemoryDisplay::clickOption(ClassOption option)
{
    if (!optionEnabled(option))
        return;
    setOptionSelected(option, true);
    if (onOptionClick)
        onOptionClick(option);
}

std::string MemoryDisplay::text(TextField field) const { return m_texts[at(field)]; }

void MemoryDisplay::setText(TextField field, std::string_view text) { m_texts[at(field)] = text; }

void MemoryDisplay::setComboIndex(int index)
{
    if (index == m_comboIndex)
        return;
    m_comboIndex = index;
    if (onComboClick)
        onComboClick();
}

bool MemoryDisplay::optionSelected(ClassOption option) const { return m_optionSelected[at(option)]; }

void MemoryDisplay::setOptionSelected(ClassOption option, bool selected)
{
    if (selected)
        m_optionSelected.fill(false);
    m_optionSelected[at(option)] = selected;
}

bool MemoryDisplay::optionEnabled(ClassOption option) const { return m_optionEnabled[at(option)]; }

void MemoryDisplay::setOptionEnabled(ClassOption option, bool enabled) { m_optionEnabled[at(option)] = enabled; }

bool MemoryDisplay::buttonEnabled(PagingButton button) const { return m_buttonEnabled[at(button)]; }

void MemoryDisplay::setButtonEnabled(PagingButton button, bool enabled) { m_buttonEnabled[at(button)] = enabled; }

} // namespace veltrix
