// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include "veltrix/main_screen.h"

#include <cstdint>
#include <string>

namespace veltrix {

inline constexpr std::int32_t kSubnetsPerPage = 62;

// One page of usable subnets and paging through them. The listing keeps no
// page number: the octets hold the network address of the subnet listed last,
// subnetNo its number and subnetsLeft the subnets from the page shown onwards.
// Each subnet is reached by one forward step from the one before; paging back
// walks the exact inverse of that step.
class SubnetListing final {
public:
    explicit SubnetListing(MainScreen &screen) : m_screen(screen) {}

    void ListSubnets();
    void NextSubnets();
    void PrevSubnets();

private:
    int steppingIndex() const;
    void forwardStep();
    void backwardStep();
    struct HostSpans {
        std::size_t firstBegin = 0, firstEnd = 0, lastBegin = 0, lastEnd = 0;
    };
    void appendEntry(std::string &page, HostSpans &hosts);

    MainScreen &m_screen;
};

} // namespace veltrix
