// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "reference_calculator.h"

#include <algorithm>

namespace veltrix::testing {

namespace {

// The ten field texts, in Field order, that an accepted address puts up; classify then rewrites
// the first two, and a plan rewrites the rest.
const std::array<std::string, 10> kResetTexts{"", "", "000.000.000.000", "0", "0", "",
    "Subnets 0 - 0 of 0 usable subnets.", "0", "000.000.000.000", "255.255.255.255"};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Splits at every dot; an address has exactly four groups, each all digits and not empty.
std::optional<std::vector<std::string>> dottedGroups(const std::string &text)
{
    // Starts with one empty group, so text without a dot still yields one group; a leading,
    // trailing or doubled dot leaves an empty group, refused below, and any character other than a
    // digit or a dot refuses the whole text.
    std::vector<std::string> groups(1);
    for (const char c : text) {
        if (c == '.')
            groups.emplace_back();
        else if (isDigit(c))
            groups.back() += c;
        else
            return std::nullopt;
    }
    if (groups.size() != 4)
        return std::nullopt;
    for (const auto &group : groups)
        if (group.empty())
            return std::nullopt;
    return groups;
}

// A plan keeps at least two host bits, so at most classHostBits − 2 bits are borrowed. Class C (8)
// allows 6 in bits mode, and 2⁶ − 2 = 62 subnets or hosts in the other modes.
std::int64_t upperBound(int classHostBits, int mode)
{
    const int most = classHostBits - 2;
    return mode == 2 ? most : (std::int64_t{1} << most) - 2;
}

} // namespace

ReferenceCalculator::ReferenceCalculator()
{
    m_display.text = kResetTexts;
    // Before any address the status line is singular; the reset texts that a new address puts up
    // are plural.
    m_display.text[6] = "Subnet 0 - 0 of 0 usable subnets.";
}

int ReferenceCalculator::addressErrors(const std::string &text, std::uint32_t &address)
{
    // Text that is not four dotted digit groups earns exactly one error, whatever it holds.
    const auto groups = dottedGroups(text);
    if (!groups)
        return 1;
    int errors = 0;
    address = 0;
    for (std::string digits : *groups) {
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        const long value = digits.size() > 3 ? 1000 : std::stol(digits);
        errors += value > 255;
        address = (address << 8) | static_cast<std::uint32_t>(value & 0xff);
    }
    return errors;
}

std::optional<long long> ReferenceCalculator::readNumber(const std::string &text)
{
    // Blanks, an optional sign, digits with at most one point among or after
    // them (at least one digit in all), blanks. The digits before the point
    // may come in groups of three parted by commas, the first of one to three.
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    std::size_t digits = 0, points = 0;
    std::string wholePart;
    for (; pos < text.size() && (isDigit(text[pos]) || text[pos] == '.' || text[pos] == ','); ++pos) {
        if (text[pos] == ',' && points > 0)
            return std::nullopt;
        (text[pos] == '.' ? points : text[pos] == ',' ? points : digits) += text[pos] == ',' ? 0 : 1;
        if (points == 0)
            wholePart += text[pos];
    }
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    // Anything after the trailing blanks, no digit at all, or a second point refuses the text:
    // "1.2.3" and "." both give nullopt.
    if (pos != text.size() || digits == 0 || points > 1)
        return std::nullopt;
    if (wholePart.find(',') != std::string::npos) {
        // Every group after the first is three digits; the first is one to three.
        std::size_t groupStart = 0;
        // Checks each comma-separated group up to the end: "12,345" passes, while "1234,567" and
        // "1,23" fail.
        for (std::size_t i = 0; i <= wholePart.size(); ++i) {
            if (i < wholePart.size() && wholePart[i] != ',')
                continue;
            const std::size_t length = i - groupStart;
            if ((groupStart == 0 && (length < 1 || length > 3)) || (groupStart > 0 && length != 3))
                return std::nullopt;
            groupStart = i + 1;
        }
    }
    // The value, compared as decimal text: the fraction, without its trailing
    // zeros, is below, at or above one half as its digits compare with "5".
    std::string whole, fraction;
    bool negative = false, inFraction = false;
    // The text is known valid here, so gathering its digits before and after the point rebuilds
    // the number, and a '-' can only be the sign.
    for (const char c : text) {
        if (c == '-')
            negative = true;
        else if (c == '.')
            inFraction = true;
        else if (isDigit(c))
            (inFraction ? fraction : whole) += c;
    }
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // More than 15 whole digits clamp to ±10¹⁵, far above any upper bound, so stoll never
    // overflows.
    if (whole.size() > 15)
        return negative ? -1000000000000000LL : 1000000000000000LL;
    long long value = whole.empty() ? 0 : std::stoll(whole);
    // Compared as text, "51" is above "5" and "49" below it. Exactly one half rounds to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. The magnitude is rounded before the sign is applied,
    // so -2.5 gives -2.
    if (!fraction.empty() && (fraction > "5" || (fraction == "5" && value % 2 == 1)))
        ++value;
    return negative ? -value : value;
}

void ReferenceCalculator::newAddress(const Answer &typed)
{
    m_boxes.push_back("input:IP Address");
    // Cancel or an empty answer leaves every field and the plan as they were; only the prompt is
    // recorded.
    if (!typed || typed->empty())
        return;
    const auto slash = typed->find('/');
    std::uint32_t address = 0;
    // Only the text before the first slash is the address; with no slash, find returns npos and
    // substr takes the whole text.
    const int errors = addressErrors(typed->substr(0, slash), address);
    for (int i = 0; i < errors; ++i)
        m_boxes.push_back("message:Address Error3");
    if (errors > 0) {
        m_display.optionEnabled = {false, false, false};
        return;
    }
    // A prefix: from two bits borrowed to a /30, or the prompt again (and, here, Cancel).
    int bits = 0;
    if (slash != std::string::npos && (address >> 24) != 127) {
        const std::string prefix = typed->substr(slash + 1);
        const int classBits = (address >> 24) >= 192 ? 24 : (address >> 24) >= 128 ? 16 : 8;
        const bool digits = !prefix.empty() && prefix.find_first_not_of("0123456789") == std::string::npos;
        long value = digits ? 0 : -1;
        for (std::size_t i = 0; digits && i < prefix.size(); ++i)
            value = std::min(value * 10 + (prefix[i] - '0'), 1000L);
        if (value < classBits + 2 || value > 30) {
            m_boxes.push_back("message:Prefix Error");
            m_boxes.push_back("input:IP Address");
            return;
        }
        bits = value - classBits;
    }
    // First octets from 224 up get a message but are still accepted, and classify treats them as
    // the third class.
    if ((address >> 24) >= 224)
        m_boxes.push_back("message:Veltrix");
    // Fields, paging, selection and plan are reset before classify, so a new address never shows
    // the previous plan.
    m_display.text = kResetTexts;
    m_display.nextEnabled = m_display.prevEnabled = false;
    m_display.selectionStart = m_display.selectionEnd = 0;
    m_plan.reset();
    m_address = address;
    classify();
    if (bits > 0) {
        m_display.comboIndex = 2;
        applyPlan(bits);
    }
}

std::optional<long long> ReferenceCalculator::readSubnetNumber(const std::string &text)
{
    std::string digits;
    std::string trimmed = text;
    trimmed.erase(0, trimmed.find_first_not_of(" \t"));
    trimmed.erase(trimmed.find_last_not_of(" \t") + 1);
    if (!trimmed.empty() && trimmed[0] == '+')
        trimmed.erase(0, 1);
    // Digits, or digits with a comma before every group of three from the right.
    const auto comma = trimmed.find(',');
    // When the text holds a comma, every fourth position from the right must be a comma and no
    // other position may be: "1,234" and "12,345" pass, "12,34" fails, and "1234" passes because
    // it has no comma. A leading comma passes the loop and is refused below.
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const bool commaPlace = comma != std::string::npos && (trimmed.size() - i) % 4 == 0;
        if (commaPlace != (trimmed[i] == ','))
            return std::nullopt;
        if (!commaPlace) {
            if (!isDigit(trimmed[i]))
                return std::nullopt;
            digits += trimmed[i];
        }
    }
    // At most 18 digits keeps stoll within long long.
    if (digits.empty() || digits.size() > 18 || trimmed.front() == ',')
        return std::nullopt;
    return std::stoll(digits);
}

void ReferenceCalculator::applyPlan(int bits)
{
    const std::uint32_t classMask = ~std::uint32_t{0} << m_classHostBits;
    const ReferencePlan plan{*m_address & classMask, m_classHostBits, bits};
    m_plan = plan;
    m_display.text[2] = plan.mask();
    m_display.text[3] = std::to_string(plan.usableSubnets());
    m_display.text[4] = std::to_string(plan.usableHosts());
    m_display.text[7] = std::to_string(bits);
    m_display.text[8] = dotted(plan.network);
    m_display.text[9] = dotted(plan.allOnesSubnet());
    m_page = 1;
    showPage();
}

void ReferenceCalculator::showSubnet(std::int64_t subnet)
{
    // Pages hold 62 subnets each: subnet 62 is on page 1 and subnet 63 on page 2.
    m_page = (subnet + 61) / 62;
    showPage();
    // showPage has just cleared the selection; the range is set by summing the lengths of the
    // page's entries before the chosen subnet.
    std::size_t begin = 0;
    for (auto k = m_plan->firstOfPage(m_page); k < subnet; ++k)
        begin += m_plan->entry(k).size();
    m_display.selectionStart = begin;
    m_display.selectionEnd = begin + m_plan->entry(subnet).size();
}

std::size_t ReferenceCalculator::goToSubnet(const std::vector<Answer> &answers)
{
    // Without a plan the command opens nothing and uses no answer.
    if (!m_plan)
        return 0;
    std::size_t used = 0;
    for (;;) {
        m_boxes.push_back("input:Go to Subnet");
        // Answers beyond the scripted list act as Cancel, so the loop always ends.
        const Answer answer = used < answers.size() ? answers[used] : std::nullopt;
        ++used;
        if (!answer || answer->empty())
            return used;
        const auto subnet = readSubnetNumber(*answer);
        if (subnet && *subnet >= 1 && *subnet <= m_plan->usableSubnets()) {
            showSubnet(*subnet);
            return used;
        }
        m_boxes.push_back("message:Go to Subnet");
    }
}

std::size_t ReferenceCalculator::findHost(const std::vector<Answer> &answers)
{
    if (!m_plan)
        return 0;
    std::size_t used = 0;
    for (;;) {
        m_boxes.push_back("input:Find Host");
        const Answer answer = used < answers.size() ? answers[used] : std::nullopt;
        ++used;
        if (!answer || answer->empty())
            return used;
        std::uint32_t host = 0;
        const std::uint32_t classMask = ~std::uint32_t{0} << m_plan->classHostBits;
        // An unreadable host, or one outside the plan's classful network, gets a message and the
        // prompt again.
        if (addressErrors(*answer, host) > 0 || (host & classMask) != m_plan->network) {
            m_boxes.push_back("message:Find Host");
            continue;
        }
        const std::int64_t subnet = (host - m_plan->network) >> m_plan->subnetHostBits();
        if (subnet >= 1 && subnet <= m_plan->usableSubnets()) {
            showSubnet(subnet);
            const std::uint32_t start = m_plan->subnetStart(subnet);
            const std::uint32_t broadcast = start + (std::uint32_t{1} << m_plan->subnetHostBits()) - 1;
            // Inside subnets 1 to the usable count, the subnet is shown even for its first or last
            // address, and those two addresses then also get a message. A host in any other subnet
            // gets only the message. In neither case is the prompt repeated.
            if (host != start && host != broadcast)
                return used;
        }
        m_boxes.push_back("message:Find Host");
        return used;
    }
}

void ReferenceCalculator::firstPage()
{
    if (!m_plan)
        return;
    m_page = 1;
    showPage();
}

void ReferenceCalculator::lastPage()
{
    if (!m_plan)
        return;
    m_page = m_plan->pageCount();
    showPage();
}

void ReferenceCalculator::classify()
{
    m_display.optionEnabled = {true, true, true};
    // The class follows the first octet alone: below 128 is the first option (24 host bits), 128
    // to 191 the second (16), and 192 and up the third (8). 127 selects no option and sets host
    // bits to 0, which plan reads as no class.
    const std::uint32_t first = *m_address >> 24;
    if (first == 127) {
        m_boxes.push_back("message:Veltrix");
        m_display.optionSelected = {false, false, false};
        m_classHostBits = 0;
    } else {
        const int option = first >= 192 ? 2 : first >= 128 ? 1 : 0;
        m_display.optionSelected = {option == 0, option == 1, option == 2};
        m_classHostBits = 24 - 8 * option;
    }
    m_display.text[0] = dotted(*m_address);
    m_display.text[1] = binaryText(*m_address);
}

void ReferenceCalculator::clickOption(int option)
{
    // Clicks are ignored while the options are disabled, as before any address or after a refused
    // one. An enabled click re-derives the selection from the address, so the clicked option is
    // selected only if the address belongs to it.
    if (!m_display.optionEnabled[static_cast<std::size_t>(option)])
        return;
    classify();
}

std::size_t ReferenceCalculator::plan(int mode, const std::vector<Answer> &answers)
{
    static const char *const kTitles[] = {"Subnets", "Hosts", "Bits"};
    static const char *const kRangeTitles[] = {"Subnet Error", "Host Error", "Bit Error"};
    if (m_classHostBits == 0)
        return 0; // no class selected: the planning commands are disabled
    // The mode list shows the mode even when the prompt is then cancelled.
    m_display.comboIndex = mode;
    std::size_t used = 0;
    for (;;) {
        m_boxes.push_back(std::string{"input:"} + kTitles[mode]);
        const Answer answer = used < answers.size() ? answers[used] : std::nullopt;
        ++used;
        if (!answer || answer->empty())
            return used;
        const int hostBits = m_classHostBits;
        const auto number = readNumber(*answer);
        const auto upper = upperBound(hostBits, mode);
        // Rounding happens before the range check, so "1.5" reads as 2 and is accepted.
        if (!number || *number < 2 || *number > upper) {
            m_boxes.push_back(std::string{"message:"} + kRangeTitles[mode]);
            continue;
        }
        int bits = static_cast<int>(*number);
        // By subnets, the fewest borrowed bits with 2^bits − 2 at least the number are used: 5
        // subnets need 3 bits, which give 6. The range check keeps the result at most
        // classHostBits − 2.
        if (mode == 0) {
            bits = 2;
            while ((std::int64_t{1} << bits) - 2 < *number)
                ++bits;
        } else if (mode == 1) {
            // By hosts, the search starts at two host bits and borrows one bit fewer until the
            // hosts per subnet suffice. Class C with 30 hosts stops at 3 bits, leaving 5 host bits
            // for 30 hosts.
            bits = hostBits - 2;
            while ((std::int64_t{1} << (hostBits - bits)) - 2 < *number)
                --bits;
        }
        applyPlan(bits);
        return used;
    }
}

void ReferenceCalculator::showPage()
{
    // Any page change drops the selection. Next is enabled below the last page and Prev above the
    // first, which keeps next and prev within 1 to pageCount.
    m_display.selectionStart = m_display.selectionEnd = 0;
    m_display.text[5] = m_plan->pageText(m_page);
    m_display.text[6] = m_plan->statusLine(m_page);
    m_display.nextEnabled = m_page < m_plan->pageCount();
    m_display.prevEnabled = m_page > 1;
}

void ReferenceCalculator::next()
{
    if (!m_display.nextEnabled)
        return;
    ++m_page;
    showPage();
}

void ReferenceCalculator::prev()
{
    if (!m_display.prevEnabled)
        return;
    --m_page;
    showPage();
}

} // namespace veltrix::testing
