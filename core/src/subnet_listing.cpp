// Veltrix — classful IPv4 subnet calculator.
#include "veltrix/subnet_listing.h"

#include "veltrix/text_forms.h"

#include <cmath>

namespace veltrix {

namespace {

constexpr std::size_t kFourthOctet = 3;
constexpr std::size_t kThirdOctet = 2;
constexpr std::size_t kSecondOctet = 1;

// A generous upper bound of one entry's length, so a page is built in one allocation.
constexpr std::size_t kEntryCapacity = 128;

std::int16_t narrow(std::int32_t value) { return static_cast<std::int16_t>(value); }

// Halves go to the even neighbour; for the powers of two of every plan the quotient is exact.
std::int32_t roundedQuotient(double quotient) { return static_cast<std::int32_t>(std::nearbyint(quotient)); }

} // namespace

// The octet the listing adds to: the smallest one that one subnet fills whole.
int SubnetListing::steppingIndex() const
{
    const auto hosts = m_screen.state.hostsPerSubnet;
    if (hosts < 254)
        return kFourthOctet;
    if (hosts < 65534)
        return kThirdOctet;
    return kSecondOctet;
}

void SubnetListing::forwardStep()
{
    auto &state = m_screen.state;
    auto &octet = state.octet;
    ++state.subnetNo;
    const auto index = static_cast<std::size_t>(steppingIndex());
    octet[index] = narrow(octet[index] + state.blockStep);
    // The per-octet step divides 256, so an octet overflows only by reaching 256 exactly.
    if (octet[3] > 255) {
        octet[2] = narrow(octet[2] + 1);
        octet[3] = 0;
    }
    if (octet[2] > 255) {
        octet[1] = narrow(octet[1] + 1);
        octet[2] = 0;
    }
    if (octet[1] > 255) {
        octet[0] = narrow(octet[0] + 1);
        octet[1] = 0;
    }
}

void SubnetListing::backwardStep()
{
    auto &state = m_screen.state;
    auto &octet = state.octet;
    --state.subnetNo;
    const auto index = static_cast<std::size_t>(steppingIndex());
    octet[index] = narrow(octet[index] - state.blockStep);
    if (octet[3] < 0) {
        octet[2] = narrow(octet[2] - 1);
        octet[3] = narrow(octet[3] + 256);
    }
    if (octet[2] < 0) {
        octet[1] = narrow(octet[1] - 1);
        octet[2] = narrow(octet[2] + 256);
    }
    if (octet[1] < 0) {
        octet[0] = narrow(octet[0] - 1);
        octet[1] = narrow(octet[1] + 256);
    }
}

void SubnetListing::appendEntry(std::string &page)
{
    auto &state = m_screen.state;
    const std::int32_t o1 = state.octet[0], o2 = state.octet[1], o3 = state.octet[2], o4 = state.octet[3];
    const std::int32_t step = state.blockStep;
    const std::int32_t hosts = state.hostsPerSubnet;

    state.firstHost.clear();
    appendDotted(state.firstHost, o1, o2, o3, o4 + 1);
    state.lastHost.clear();
    std::string broadcast;
    switch (steppingIndex()) {
    case kFourthOctet:
        appendDotted(state.lastHost, o1, o2, o3, o4 + hosts);
        appendDotted(broadcast, o1, o2, o3, o4 + hosts + 1);
        break;
    case kThirdOctet:
        appendDecimal(state.lastHost, o1);
        state.lastHost += '.';
        appendDecimal(state.lastHost, o2);
        state.lastHost += '.';
        appendDecimal(state.lastHost, o3 + step - 1);
        broadcast = state.lastHost;
        state.lastHost += ".254";
        broadcast += ".255";
        break;
    default:
        appendDecimal(state.lastHost, o1);
        state.lastHost += '.';
        appendDecimal(state.lastHost, o2 + step - 1);
        broadcast = state.lastHost;
        state.lastHost += ".255.254";
        broadcast += ".255.255";
        break;
    }

    page += "Subnet ";
    appendDecimal(page, state.subnetNo);
    page += ": Network Address - ";
    appendDotted(page, o1, o2, o3, o4);
    page += "\r\n\tBroadcast Address - ";
    page += broadcast;
    page += "\r\n\tUsable Hosts - ";
    page += state.firstHost;
    page += " to ";
    page += state.lastHost;
    page += "\r\n";
}

void SubnetListing::ListSubnets()
{
    auto &state = m_screen.state;
    auto &fields = m_screen.fields;

    // The first page of a plan turns addresses per subnet into the step of
    // the stepping octet; every later page finds it below 256 and keeps it.
    if (state.blockStep >= 65536)
        state.blockStep = roundedQuotient(state.blockStep / 256.0 / 256.0);
    else if (state.blockStep >= 256)
        state.blockStep = roundedQuotient(state.blockStep / 256.0);

    std::string status = "Subnets ";
    appendDecimal(status, static_cast<std::int64_t>(state.subnetNo) + 1);

    const int entries = state.subnetsLeft < kSubnetsPerPage ? narrow(state.subnetsLeft) : kSubnetsPerPage;
    std::string page;
    if (entries > 0)
        page.reserve(static_cast<std::size_t>(entries) * kEntryCapacity);
    for (int i = 0; i < entries; ++i) {
        forwardStep();
        appendEntry(page);
    }

    status += " - ";
    appendDecimal(status, state.subnetNo);
    status += " of ";
    status += state.subnetsText;
    status += " usable subnets.";

    fields.setText(TextField::Text6, page);
    fields.setText(TextField::Text7, status);
    fields.setButtonEnabled(PagingButton::Command4, state.subnetsLeft > kSubnetsPerPage);
    fields.setButtonEnabled(PagingButton::Command5, state.subnetNo > kSubnetsPerPage);
}

void SubnetListing::NextSubnets()
{
    m_screen.state.subnetsLeft -= kSubnetsPerPage;
    ListSubnets();
}

void SubnetListing::PrevSubnets()
{
    auto &state = m_screen.state;
    // Back over the page shown (short when it is the last) and one whole page before it.
    const int steps = state.subnetsLeft < kSubnetsPerPage ? narrow(state.subnetsLeft + kSubnetsPerPage)
                                                          : 2 * kSubnetsPerPage;
    for (int i = 0; i < steps; ++i)
        backwardStep();
    state.subnetsLeft += kSubnetsPerPage;
    ListSubnets();
}

} // namespace veltrix
