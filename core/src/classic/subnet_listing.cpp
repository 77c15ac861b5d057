// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/subnet_listing.h"

#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace veltrix {

namespace {

constexpr std::size_t kFourthOctet = 3;
constexpr std::size_t kThirdOctet = 2;
constexpr std::size_t kSecondOctet = 1;

// A generous upper bound of one entry's length, so a page is built in one allocation.
constexpr std::size_t kEntryCapacity = 128;

std::int16_t narrow(std::int32_t value)
{
    return static_cast<std::int16_t>(value);
}

// Halves go to the even neighbour; for the powers of two of every plan the quotient is exact.
std::int32_t roundedQuotient(double quotient)
{
    return static_cast<std::int32_t>(std::nearbyint(quotient));
}

} // namespace

// The octet the listing adds to: the smallest one that one subnet fills whole.
int SubnetListing::steppingIndex() const
{
    const auto hosts = m_plan.hostsPerSubnet;
    if (hosts < 254)
        return kFourthOctet;
    if (hosts < 65534)
        return kThirdOctet;
    return kSecondOctet;
}

namespace {

// A text cut where its %1, %2, … stand, in that order; the English one when a
// translation has them otherwise.
std::vector<std::string> piecesAround(const std::string &text, const char *english, int count)
{
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (int n = 1; n <= count; ++n) {
        const char mark[] = {'%', static_cast<char>('0' + n), '\0'};
        const auto at = text.find(mark, from);
        if (at == std::string::npos)
            return text == english ? pieces : piecesAround(english, english, count);
        pieces.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

} // namespace

SubnetListing::Words::Words()
{
    const char *subnetLine = VELTRIX_NOOP("Veltrix", "Subnet %1: Network Address - %2");
    const char *broadcastLine = VELTRIX_NOOP("Veltrix", "Broadcast Address - %1");
    const char *hostsLine = VELTRIX_NOOP("Veltrix", "Usable Hosts - %1 to %2");
    const auto subnet = piecesAround(coreText("Veltrix", subnetLine), subnetLine, 2);
    const auto broadcast = piecesAround(coreText("Veltrix", broadcastLine), broadcastLine, 1);
    const auto hosts = piecesAround(coreText("Veltrix", hostsLine), hostsLine, 2);
    // The second and third lines of an entry are indented with a tab; CR LF ends each.
    entry = {subnet[0], subnet[1], subnet[2] + "\r\n\t" + broadcast[0], broadcast[1] + "\r\n\t" + hosts[0], hosts[1],
        hosts[2] + "\r\n"};
    const char *statusLine = VELTRIX_NOOP("Veltrix", "Subnets %1 - %2 of %3 usable subnets.");
    status = coreText("Veltrix", statusLine);
    groupNumbers = status != statusLine;
}

void SubnetListing::moveTo(const std::array<std::int16_t, 4> &address)
{
    m_cursor.octet = address;
}

void SubnetListing::startPlan(std::int32_t usableSubnets, std::int32_t addressesPerSubnet, std::size_t firstHostOctet)
{
    const auto first = m_plan.applied.firstUsable();
    m_cursor.subnetNo = static_cast<std::int32_t>(first - 1);
    m_cursor.subnetsLeft = usableSubnets;
    m_cursor.blockStep = addressesPerSubnet;
    m_cursor.foundSubnet.reset();
    for (std::size_t i = firstHostOctet; i < m_cursor.octet.size(); ++i)
        m_cursor.octet[i] = 0;
    if (first == 0) {
        std::int32_t step = addressesPerSubnet; // in the stepping octet
        for (int i = steppingIndex(); i < 3; ++i)
            step /= 256;
        standBeforeSubnetZero(step);
    }
}

// The octet may go below zero: the first forward step brings it back to the network.
void SubnetListing::standBeforeSubnetZero(std::int32_t step)
{
    const auto index = static_cast<std::size_t>(steppingIndex());
    m_cursor.octet[index] = narrow(m_cursor.octet[index] - step);
}

bool SubnetListing::morePagesBefore() const
{
    return m_cursor.subnetNo - m_plan.applied.firstUsable() + 1 > kSubnetsPerPage;
}

void SubnetListing::forwardStep()
{
    auto &octet = m_cursor.octet;
    ++m_cursor.subnetNo;
    const auto index = static_cast<std::size_t>(steppingIndex());
    octet[index] = narrow(octet[index] + m_cursor.blockStep);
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
    auto &octet = m_cursor.octet;
    --m_cursor.subnetNo;
    const auto index = static_cast<std::size_t>(steppingIndex());
    octet[index] = narrow(octet[index] - m_cursor.blockStep);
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

// Appends one entry and notes where its first and last host stand in the page.
void SubnetListing::appendEntry(std::string &page, HostSpans &hosts)
{
    const auto &octet = m_cursor.octet;
    const std::int32_t o1 = octet[0], o2 = octet[1], o3 = octet[2], o4 = octet[3];
    const std::int32_t step = m_cursor.blockStep;
    const std::int32_t hostCount = m_plan.hostsPerSubnet;
    const int stepping = steppingIndex();

    // "o1." then "o2." then "o3.": the groups that several addresses of the entry share.
    std::string prefix; // at most "255.255.255.", short enough to need no allocation
    appendGroup(prefix, o1);
    prefix += '.';
    const auto upToSecond = prefix.size();
    appendGroup(prefix, o2);
    prefix += '.';
    const auto upToThird = prefix.size();
    appendGroup(prefix, o3);
    prefix += '.';
    const std::string_view throughThird = prefix;

    // The broadcast address, or the last host just below it.
    const auto appendTopAddress = [&](bool broadcast) {
        switch (stepping) {
        case kFourthOctet:
            page += throughThird;
            appendGroup(page, o4 + hostCount + (broadcast ? 1 : 0));
            break;
        case kThirdOctet:
            page += throughThird.substr(0, upToThird);
            appendGroup(page, o3 + step - 1);
            page += broadcast ? std::string_view{".255"} : std::string_view{".254"};
            break;
        default:
            page += throughThird.substr(0, upToSecond);
            appendGroup(page, o2 + step - 1);
            page += broadcast ? std::string_view{".255.255"} : std::string_view{".255.254"};
            break;
        }
    };

    const auto &words = m_words.entry;
    page += words[0];
    appendDecimal(page, m_cursor.subnetNo);
    page += words[1];
    page += throughThird;
    appendGroup(page, o4);
    page += words[2];
    appendTopAddress(true);
    page += words[3];
    hosts.firstBegin = page.size();
    page += throughThird;
    appendGroup(page, o4 + 1);
    hosts.firstEnd = page.size();
    page += words[4];
    hosts.lastBegin = page.size();
    appendTopAddress(false);
    hosts.lastEnd = page.size();
    page += words[5];
}

void SubnetListing::listSubnets()
{
    buildPage(-1);
}

SubnetListing::EntrySpan SubnetListing::showPageHolding(std::int64_t subnet)
{
    const auto &plan = m_plan.applied;
    const auto first = plan.firstUsable();
    const auto before = (subnet - first) / kSubnetsPerPage * kSubnetsPerPage; // the subnets of the pages before
    const auto listedLast = first + before - 1; // the subnet just before the page
    const Address start = plan.subnetAddress(listedLast < 0 ? 0 : listedLast);
    for (std::size_t i = 0; i < m_cursor.octet.size(); ++i)
        m_cursor.octet[i] = static_cast<std::int16_t>(octetOf(start, static_cast<int>(i)));
    if (listedLast < 0)
        standBeforeSubnetZero(m_cursor.blockStep);
    m_cursor.subnetNo = static_cast<std::int32_t>(listedLast);
    m_cursor.subnetsLeft = static_cast<std::int32_t>(plan.usableSubnets() - before);
    return buildPage(subnet);
}

SubnetListing::EntrySpan SubnetListing::buildPage(std::int64_t markedSubnet)
{
    auto &cursor = m_cursor;
    auto &fields = m_screen.fields;

    // The first page of a plan turns addresses per subnet into the step of
    // the stepping octet; every later page finds it below 256 and keeps it.
    if (cursor.blockStep >= 65536)
        cursor.blockStep = roundedQuotient(cursor.blockStep / 256.0 / 256.0);
    else if (cursor.blockStep >= 256)
        cursor.blockStep = roundedQuotient(cursor.blockStep / 256.0);

    const std::int64_t firstOnPage = static_cast<std::int64_t>(cursor.subnetNo) + 1;

    const int entries = cursor.subnetsLeft < kSubnetsPerPage ? narrow(cursor.subnetsLeft) : kSubnetsPerPage;
    std::string page;
    if (entries > 0)
        page.reserve(static_cast<std::size_t>(entries) * kEntryCapacity);
    HostSpans hosts;
    EntrySpan marked;
    for (int i = 0; i < entries; ++i) {
        forwardStep();
        const auto begin = page.size();
        appendEntry(page, hosts);
        if (cursor.subnetNo == markedSubnet)
            marked = {begin, page.size()};
    }
    // The host range of the page's last subnet stays in the state, as each entry leaves it.
    if (entries > 0) {
        cursor.firstHost.assign(page, hosts.firstBegin, hosts.firstEnd - hosts.firstBegin);
        cursor.lastHost.assign(page, hosts.lastBegin, hosts.lastEnd - hosts.lastBegin);
    }

    const auto number = [this](std::string_view digits) {
        return m_words.groupNumbers ? groupedDigits(digits) : std::string{digits};
    };
    const std::string status = filled(m_words.status,
        {number(decimalText(firstOnPage)), number(decimalText(cursor.subnetNo)), number(m_plan.subnetsText)});

    fields.setText(Field::SubnetList, page);
    fields.setText(Field::ListingStatus, status);
    fields.setPagingEnabled(PagingButton::NextPage, morePagesAfter());
    fields.setPagingEnabled(PagingButton::PrevPage, morePagesBefore());
    return marked;
}

void SubnetListing::nextSubnets()
{
    m_cursor.subnetsLeft -= kSubnetsPerPage;
    listSubnets();
}

void SubnetListing::prevSubnets()
{
    auto &cursor = m_cursor;
    // Back over the page shown (short when it is the last) and one whole page before it.
    const int steps
        = cursor.subnetsLeft < kSubnetsPerPage ? narrow(cursor.subnetsLeft + kSubnetsPerPage) : 2 * kSubnetsPerPage;
    for (int i = 0; i < steps; ++i)
        backwardStep();
    cursor.subnetsLeft += kSubnetsPerPage;
    listSubnets();
}

} // namespace veltrix
