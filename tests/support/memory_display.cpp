// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "memory_display.h"

namespace veltrix::testing {

namespace {
// Turns a Field, another option enum or a plain int into an index for the member arrays.
std::size_t at(auto value)
{
    return static_cast<std::size_t>(value);
}
} // namespace

// Each field starts with the openingText for that field.
MemoryDisplay::MemoryDisplay()
{
    for (int i = 0; i < kFieldCount; ++i)
        m_texts[at(i)] = openingText(static_cast<Field>(i));
}

std::string MemoryDisplay::text(Field field) const
{
    return m_texts[at(field)];
}

void MemoryDisplay::setText(Field field, std::string_view text)
{
    m_texts[at(field)] = text;
    // New list text drops the old selection, whose offsets referred to the previous text.
    if (field == Field::SubnetList)
        m_listSelection = {};
}

bool MemoryDisplay::classSelected(AddressClass option) const
{
    return m_classSelected[at(option)];
}

void MemoryDisplay::setClassSelected(AddressClass option, bool selected)
{
    // Selecting one class option clears the others, so at most one is ever selected; deselecting
    // touches only the named option.
    if (selected)
        m_classSelected.fill(false);
    m_classSelected[at(option)] = selected;
}

bool MemoryDisplay::classEnabled(AddressClass option) const
{
    return m_classEnabled[at(option)];
}

void MemoryDisplay::setClassEnabled(AddressClass option, bool enabled)
{
    m_classEnabled[at(option)] = enabled;
}

bool MemoryDisplay::pagingEnabled(PagingButton button) const
{
    return m_pagingEnabled[at(button)];
}

void MemoryDisplay::setPagingEnabled(PagingButton button, bool enabled)
{
    m_pagingEnabled[at(button)] = enabled;
}

void MemoryDisplay::setCommandChecked(UserEvent command, bool checked)
{
    if (checked)
        m_checkedCommands.insert(command);
    else
        m_checkedCommands.erase(command);
}

// Commands are stored as a disabled set, so every command reads enabled until it is disabled;
// checked commands are a separate set that starts empty.
void MemoryDisplay::setCommandEnabled(UserEvent command, bool enabled)
{
    if (enabled)
        m_disabledCommands.erase(command);
    else
        m_disabledCommands.insert(command);
}

} // namespace veltrix::testing
