// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include "veltrix/address_handling.h"
#include "veltrix/main_screen.h"
#include "veltrix/subnet_listing.h"
#include "veltrix/subnet_planning.h"

#include <string_view>

namespace veltrix {

// The main window's state and operations, alive as long as the window.
class Calculator final {
public:
    Calculator(DisplayFields &fields, DialogServices &dialogs)
        : m_screen{MainScreenState{}, fields, dialogs}, m_address(m_screen), m_listing(m_screen),
          m_planning(m_screen, m_listing)
    {
    }
    Calculator(const Calculator &) = delete;
    Calculator &operator=(const Calculator &) = delete;

    MainScreenState &state() { return m_screen.state; }
    const MainScreenState &state() const { return m_screen.state; }
    AddressHandling &address() { return m_address; }
    SubnetListing &listing() { return m_listing; }
    SubnetPlanning &planning() { return m_planning; }

private:
    MainScreen m_screen;
    AddressHandling m_address;
    SubnetListing m_listing;
    SubnetPlanning m_planning;
};

// The farewell, then the end of the program. makerAddress is the maker's web
// address, a bare host name.
void ExitProgram(DialogServices &dialogs, std::string_view makerAddress);
std::string farewellText(std::string_view makerAddress);

} // namespace veltrix
