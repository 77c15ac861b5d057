// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace veltrix {

// The one state record of the main window. Every operation of the calculator
// reads and writes it directly; nothing initialises it but its defaults.
// octet[0] is the first (leftmost) octet of the address.
struct MainScreenState {
    std::string ipText;
    std::array<std::int16_t, 4> octet{};
    std::array<std::string, 4> binOctet;
    std::int32_t maxSubnets = 0;
    std::int32_t maxHosts = 0;
    std::int32_t maxBits = 0;
    std::string firstHost;
    std::string lastHost;
    std::string classLetter;
    std::string planInput;
    std::int32_t subnetNo = 0;
    std::int16_t bitsBorrowed = 0;
    std::int32_t subnetsLeft = 0;
    std::int32_t hostsPerSubnet = 0;
    std::string maskTail;
    std::int32_t blockStep = 0;
    std::string subnetsText;
};

} // namespace veltrix
