// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include "veltrix/main_screen.h"

#include <array>
#include <cstdint>

namespace veltrix {

// The address road: the prompt, the check of the dotted text, the binary form
// and the classful address class with its limits.
//
// The text is parsed into working values; the state's octets change only when
// an address is accepted, so a rejected or cancelled prompt never disturbs the
// address, plan and listing on the window.
class AddressHandling final {
public:
    explicit AddressHandling(MainScreen &screen) : m_screen(screen) {}

    void ResetStartState();
    void NewAddress();
    void ClearResults();
    void ConvertToBinary();
    void ClassifyAddress();

    // The address last accepted, whatever the listing has since done to the octets.
    const std::array<std::int16_t, 4> &acceptedAddress() const { return m_accepted; }

private:
    void CountDots();
    void ParseAddress();
    void CheckOctets();
    void AddressError();

    MainScreen &m_screen;
    std::array<int, 4> m_parsed{};
    std::array<std::int16_t, 4> m_accepted{};
};

} // namespace veltrix
