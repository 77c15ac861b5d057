// Veltrix — classful IPv4 subnet calculator.
#include "reference_calculator.h"

#include <cmath>
#include <cstdlib>
#include <regex>

namespace veltrix::testing {

namespace {

const std::array<std::string, 10> kResetTexts{"",  "",  "000.000.000.000", "0", "0", "", "Subnets 0 - 0 of 0 usable subnets.",
                                              "0", "000.000.000.000", "255.255.255.255"};

std::string binary(std::uint32_t address)
{
    std::string text;
    for (int bit = 31; bit >= 0; --bit) {
        text += (address >> bit) & 1u ? '1' : '0';
        if (bit % 8 == 0 && bit > 0)
            text += '.';
    }
    return text;
}

std::int64_t upperBound(int classHostBits, int mode)
{
    const int most = classHostBits - 2;
    return mode == 2 ? most : (std::int64_t{1} << most) - 2;
}

} // namespace

ReferenceCalculator::ReferenceCalculator()
{
    m_display.text = kResetTexts;
    m_display.text[6] = "Subnet 0 - 0 of 0 usable subnets.";
}

int ReferenceCalculator::addressErrors(const std::string &text, std::uint32_t &address)
{
    static const std::regex kDotted(R"(^([0-9]+)\.([0-9]+)\.([0-9]+)\.([0-9]+)$)");
    std::smatch groups;
    if (!std::regex_match(text, groups, kDotted))
        return 1;
    int errors = 0;
    address = 0;
    for (int i = 1; i <= 4; ++i) {
        std::string digits = groups[i].str();
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        const long value = digits.size() > 3 ? 1000 : std::stol(digits);
        errors += value > 255;
        address = (address << 8) | static_cast<std::uint32_t>(value & 0xff);
    }
    return errors;
}

std::optional<long long> ReferenceCalculator::readNumber(const std::string &text)
{
    static const std::regex kNumber(R"(^[ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)[ \t]*$)");
    if (!std::regex_match(text, kNumber))
        return std::nullopt;
    std::string compact;
    for (const char c : text)
        if (c != ' ' && c != '\t')
            compact += c;
    const long double value = std::strtold(compact.c_str(), nullptr);
    if (std::fabs(value) > 1e15L)
        return value < 0 ? -1000000000000000LL : 1000000000000000LL;
    return static_cast<long long>(std::nearbyintl(value)); // the default rounding sends halves to even
}

void ReferenceCalculator::newAddress(const Answer &typed)
{
    m_boxes.push_back("input:IP Address");
    if (!typed || typed->empty())
        return;
    std::uint32_t address = 0;
    const int errors = addressErrors(*typed, address);
    for (int i = 0; i < errors; ++i)
        m_boxes.push_back("message:Address Error3");
    if (errors > 0) {
        m_display.optionEnabled = {false, false, false};
        return;
    }
    if ((address >> 24) >= 224)
        m_boxes.push_back("message:Veltrix");
    m_display.text = kResetTexts;
    m_display.nextEnabled = m_display.prevEnabled = false;
    m_plan.reset();
    m_address = address;
    classify();
}

void ReferenceCalculator::classify()
{
    m_display.optionEnabled = {true, true, true};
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
    m_display.text[1] = binary(*m_address);
}

void ReferenceCalculator::clickOption(int option)
{
    if (!m_display.optionEnabled[static_cast<std::size_t>(option)])
        return;
    classify();
}

std::size_t ReferenceCalculator::plan(int mode, const std::vector<Answer> &answers)
{
    static const char *const kTitles[] = {"Subnets", "Hosts", "Bits"};
    static const char *const kRangeTitles[] = {"Subnet Error", "Host Error", "Bit Error"};
    m_display.comboIndex = mode;
    std::size_t used = 0;
    for (;;) {
        m_boxes.push_back(std::string{"input:"} + kTitles[mode]);
        const Answer answer = used < answers.size() ? answers[used] : std::nullopt;
        ++used;
        if (!answer || answer->empty() || m_classHostBits == 0)
            return used;
        const int hostBits = m_classHostBits;
        const auto number = readNumber(*answer);
        const auto upper = upperBound(hostBits, mode);
        if (!number || *number < 2 || *number > upper) {
            m_boxes.push_back(std::string{"message:"} + kRangeTitles[mode]);
            continue;
        }
        int bits = static_cast<int>(*number);
        if (mode == 0) {
            bits = 2;
            while ((std::int64_t{1} << bits) - 2 < *number)
                ++bits;
        } else if (mode == 1) {
            bits = hostBits - 2;
            while ((std::int64_t{1} << (hostBits - bits)) - 2 < *number)
                --bits;
        }
        const std::uint32_t classMask = ~std::uint32_t{0} << hostBits;
        const ReferencePlan plan{*m_address & classMask, hostBits, bits};
        m_plan = plan;
        m_display.text[2] = plan.mask();
        m_display.text[3] = std::to_string(plan.usableSubnets());
        m_display.text[4] = std::to_string(plan.usableHosts());
        m_display.text[7] = std::to_string(bits);
        m_display.text[8] = dotted(plan.network);
        m_display.text[9] = dotted(plan.allOnesSubnet());
        m_page = 1;
        showPage();
        return used;
    }
}

void ReferenceCalculator::showPage()
{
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
