// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The whole listing of every plan, as the writer makes it for a file and as
// the command line prints it, held to the independent 32-bit reference: whole
// texts for the smaller plans; for all, the row count, the first and last
// rows and a checksum of every byte.
#include "all_plans.h"
#include "calculator_fixture.h"
#include "reference_subnets.h"
#include "veltrix/classic/listing_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <tuple>

namespace veltrix::testing {
namespace {

// What is compared of a listing: its lines, first and last line, and a
// checksum of every byte taken eight at a time (the same however the bytes
// come in pieces).
struct Digest {
    std::int64_t lines = 0;
    std::string first, last;
    std::int64_t bytes = 0;
    std::uint64_t checksum = 14695981039346656037ull;
    std::string whole; // kept for the smaller plans, for a readable difference
    bool keepWhole = false;

    void add(std::string_view text)
    {
        bytes += static_cast<std::int64_t>(text.size());
        if (keepWhole)
            whole += text;
        addToChecksum(text);
        if (lines == 0 && !firstDone) {
            const auto end = text.find('\n');
            first += text.substr(0, end == std::string_view::npos ? end : end + 1);
            firstDone = end != std::string_view::npos;
        }
        lines += std::count(text.begin(), text.end(), '\n');
        const auto lastEnd = text.rfind('\n');
        if (lastEnd == std::string_view::npos) {
            current += text;
            return;
        }
        const auto lastBegin = lastEnd == 0 ? std::string_view::npos : text.rfind('\n', lastEnd - 1);
        if (lastBegin == std::string_view::npos)
            last = current + std::string{text.substr(0, lastEnd + 1)};
        else
            last = std::string{text.substr(lastBegin + 1, lastEnd - lastBegin)};
        current = std::string{text.substr(lastEnd + 1)};
    }
    std::uint64_t finalChecksum() const
    {
        std::uint64_t sum = checksum;
        for (const char c : carry)
            sum = (sum ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return sum;
    }
    bool operator==(const Digest &other) const
    {
        return lines == other.lines && first == other.first && last == other.last
            && finalChecksum() == other.finalChecksum() && whole == other.whole && current == other.current;
    }

private:
    void addToChecksum(std::string_view text)
    {
        if (!carry.empty()) {
            const auto take = std::min(8 - carry.size(), text.size());
            carry += text.substr(0, take);
            text.remove_prefix(take);
            if (carry.size() < 8)
                return;
            addWord(carry.data());
            carry.clear();
        }
        std::size_t at = 0;
        for (; at + 8 <= text.size(); at += 8)
            addWord(text.data() + at);
        carry = text.substr(at);
    }
    void addWord(const char *bytes)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, 8);
        checksum = (checksum ^ word) * 1099511628211ull;
    }

    bool firstDone = false;
    std::string current; // the line not yet ended
    std::string carry; // the bytes of a word not yet complete
};
std::ostream &operator<<(std::ostream &out, const Digest &d)
{
    return out << d.lines << " lines, first " << d.first << " last " << d.last << " checksum " << d.finalChecksum();
}

constexpr std::int64_t kWholeUpTo = 16382;

// The reference's listing: entries with LF line ends, or CSV rows with CR LF;
// subnets 1 to 2^n - 2, or 0 to 2^n - 1 when subnet zero is counted.
const Digest &referenceDigest(
    const PlanCase &c, ListingFormat format, SubnetCounting counting = SubnetCounting::Classic)
{
    static std::map<std::tuple<int, int, int>, Digest> made;
    const auto key
        = std::make_tuple(c.classHostBits * 100 + c.bits, static_cast<int>(format), static_cast<int>(counting));
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    const ReferencePlan plan{c.network, c.classHostBits, c.bits};
    Digest digest;
    digest.keepWhole = plan.usableSubnets() <= kWholeUpTo;
    if (format == ListingFormat::Csv)
        digest.add("Subnet,Network Address,Broadcast Address,First Host,Last Host\r\n");
    const bool zero = counting == SubnetCounting::SubnetZero;
    const std::int64_t last = zero ? plan.usableSubnets() + 1 : plan.usableSubnets();
    for (std::int64_t k = zero ? 0 : 1; k <= last; ++k) {
        if (format == ListingFormat::Text) {
            std::string entry = plan.entry(k);
            std::erase(entry, '\r');
            digest.add(entry);
        } else {
            const std::uint32_t start = plan.subnetStart(k);
            const std::uint32_t broadcast = start + (std::uint32_t{1} << plan.subnetHostBits()) - 1;
            digest.add(std::to_string(k) + "," + dotted(start) + "," + dotted(broadcast) + "," + dotted(start + 1) + ","
                + dotted(broadcast - 1) + "\r\n");
        }
    }
    return made.emplace(key, std::move(digest)).first->second;
}

SubnetPlan planOf(const PlanCase &c, SubnetCounting counting = SubnetCounting::Classic)
{
    CalculatorRig rig;
    if (counting == SubnetCounting::SubnetZero)
        rig.act(UserEvent::CountSubnetZero);
    rig.enterAddress(c.address);
    rig.plan(PlanningMode::Bits, std::to_string(c.bits));
    return rig.plan().applied;
}

class WholeListing : public ::testing::TestWithParam<std::tuple<PlanCase, ListingFormat, SubnetCounting>> {};

TEST_P(WholeListing, WriterAndCommandLineMatchTheReference)
{
    const auto &[c, format, counting] = GetParam();
    const auto &expected = referenceDigest(c, format, counting);
    ListingWriter writer(planOf(c, counting), format, 4096); // small blocks: entries never split or lost between them
    Digest actual;
    actual.keepWhole = expected.keepWhole;
    // A writer that never ends fails here at once, not when the memory runs out.
    const std::int64_t budget = expected.bytes + 2 * 4096;
    std::string block;
    while (writer.nextBlock(block)) {
        ASSERT_LE(block.size(), 4096u + 200u);
        actual.add(block);
        ASSERT_LE(actual.bytes, budget) << "the listing goes on past its end";
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(writer.done(), writer.total());

    // The command line prints the same, as a separate process.
    const char *program = std::getenv("VELTRIX_PROGRAM");
    if (!program || !*program)
        GTEST_SKIP() << "VELTRIX_PROGRAM names no veltrix program";
    const std::string command = std::string{program} + " --list " + c.address + " --bits " + std::to_string(c.bits)
        + (format == ListingFormat::Csv ? " --format csv" : "")
        + (counting == SubnetCounting::SubnetZero ? " --subnet-zero" : "");
    FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    Digest printed;
    printed.keepWhole = expected.keepWhole;
    std::string chunk(1 << 16, '\0');
    for (std::size_t got; printed.bytes <= budget && (got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        printed.add(std::string_view{chunk.data(), got});
    // Closing the pipe early ends a program that would go on printing.
    EXPECT_EQ(pclose(pipe), 0);
    ASSERT_LE(printed.bytes, budget) << "the command line prints past the listing's end";
    EXPECT_EQ(printed, expected);
}

std::string listingName(const ::testing::TestParamInfo<WholeListing::ParamType> &info)
{
    const auto &c = std::get<0>(info.param);
    return planName(c) + "_" + (std::get<1>(info.param) == ListingFormat::Csv ? "Csv" : "Text");
}

INSTANTIATE_TEST_SUITE_P(AllPlans, WholeListing,
    ::testing::Combine(::testing::ValuesIn(allPlans()), ::testing::Values(ListingFormat::Text, ListingFormat::Csv),
        ::testing::Values(SubnetCounting::Classic)),
    listingName);
INSTANTIATE_TEST_SUITE_P(AllPlansCountingSubnetZero, WholeListing,
    ::testing::Combine(::testing::ValuesIn(allPlansCountingSubnetZero()),
        ::testing::Values(ListingFormat::Text, ListingFormat::Csv), ::testing::Values(SubnetCounting::SubnetZero)),
    listingName);

// Save Listing As from the calculator's side: the suggested name, the format
// the chosen name asks for, Cancel, and the message for a failure. How the
// file reaches the disk is the file-writing tests' part.
class SavedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.enterAddress("192.168.1.77");
        rig.plan(PlanningMode::Subnets, "5");
        rig.dialogs.clear();
    }

    // Save Listing As, answered with a path (nullopt: Cancel).
    void save(const std::optional<std::string> &path)
    {
        rig.dialogs.answer(path);
        rig.act(UserEvent::SaveListing);
    }
    std::vector<std::string> savedNames() const
    {
        std::vector<std::string> names;
        for (const auto &[name, contents] : rig.dialogs.savedFiles)
            names.push_back(name);
        return names;
    }

    CalculatorRig rig;
};

TEST_F(SavedFiles, TheFormatFollowsTheName)
{
    save("/folder/plan.CSV");
    save("/folder/plan.txt");
    const PlanCase c{"192.168.1.77", 0xC0A80100u, 8, 3};
    EXPECT_EQ(rig.dialogs.savedFiles["/folder/plan.CSV"], referenceDigest(c, ListingFormat::Csv).whole);
    EXPECT_EQ(rig.dialogs.savedFiles["/folder/plan.txt"], referenceDigest(c, ListingFormat::Text).whole);
    ASSERT_EQ(rig.dialogs.shown.size(), 2u);
    EXPECT_EQ(rig.dialogs.shown[0].title, "Save Listing As");
    EXPECT_EQ(rig.dialogs.shown[0].defaultText, "subnets-192.168.1.0-27.csv");
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
}

TEST_F(SavedFiles, CancelSavesNothingAndSaysNothing)
{
    save(std::nullopt);
    rig.enterAddress("10.0.0.0/30");
    rig.dialogs.cancelAfterBlocks = 3;
    save("/folder/new.csv");
    EXPECT_TRUE(savedNames().empty());
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
}

// A file that cannot be written: a message naming the file and the system's
// reason, and the window as it was.
TEST_F(SavedFiles, AFailureNamesTheFileAndTheReason)
{
    const auto list = rig.text(Field::SubnetList);
    rig.dialogs.saveFailure = "No space left on device";
    save("/full/plan.csv");
    EXPECT_EQ(rig.dialogs.messageTexts(),
        std::vector<std::string>{"The listing could not be saved to /full/plan.csv: No space left on device."});
    EXPECT_EQ(rig.dialogs.messageTitles(), std::vector<std::string>{"Save Listing"});
    EXPECT_EQ(rig.text(Field::SubnetList), list);
    EXPECT_TRUE(savedNames().empty());
}

struct SummaryCase {
    const char *name;
    std::string address;
    std::string bits;
    std::string summary;
};

TEST(CopySummary, OneFigureALine)
{
    const SummaryCase cases[] = {
        {"ClassA", "10.1.2.3", "22",
            "Address: 10.1.2.3, Class A\nAsked for: 22 bits borrowed\nSubnet mask: 255.255.255.252 (/30)\nWildcard "
            "mask: 0.0.0.3\nBits borrowed: 22\nUsable subnets: 4194302\nUsable hosts per subnet: 2\nNetwork address: "
            "10.0.0.0\nAll-ones subnet: 10.255.255.252\n10.1.2.3 lies in subnet 16512, 10.1.2.0/30, hosts 10.1.2.1 - "
            "10.1.2.2, broadcast 10.1.2.3\n"},
        {"ClassB", "172.16.5.9", "7",
            "Address: 172.16.5.9, Class B\nAsked for: 7 bits borrowed\nSubnet mask: 255.255.254.0 (/23)\nWildcard "
            "mask: 0.0.1.255\nBits borrowed: 7\nUsable subnets: 126\nUsable hosts per subnet: 510\nNetwork address: "
            "172.16.0.0\nAll-ones subnet: 172.16.254.0\n172.16.5.9 lies in subnet 2, 172.16.4.0/23, hosts 172.16.4.1 "
            "- 172.16.5.254, broadcast 172.16.5.255\n"},
        {"ClassC", "192.168.1.77", "3",
            "Address: 192.168.1.77, Class C\nAsked for: 3 bits borrowed\nSubnet mask: 255.255.255.224 (/27)\n"
            "Wildcard mask: 0.0.0.31\nBits borrowed: 3\nUsable subnets: 6\nUsable hosts per subnet: 30\nNetwork "
            "address: 192.168.1.0\nAll-ones subnet: 192.168.1.224\n192.168.1.77 lies in subnet 2, 192.168.1.64/27, "
            "hosts 192.168.1.65 - 192.168.1.94, broadcast 192.168.1.95\n"},
        {"ClassDEInSubnetZero", "240.9.8.7", "2",
            "Address: 240.9.8.7, Class C\nAsked for: 2 bits borrowed\nSubnet mask: 255.255.255.192 (/26)\nWildcard "
            "mask: 0.0.0.63\nBits borrowed: 2\nUsable subnets: 2\nUsable hosts per subnet: 62\nNetwork address: "
            "240.9.8.0\nAll-ones subnet: 240.9.8.192\n240.9.8.7 lies in subnet zero (240.9.8.0 - 240.9.8.63), which "
            "this plan does not use\n"},
        {"InTheAllOnesSubnet", "192.168.1.250", "3",
            "Address: 192.168.1.250, Class C\nAsked for: 3 bits borrowed\nSubnet mask: 255.255.255.224 (/27)\n"
            "Wildcard mask: 0.0.0.31\nBits borrowed: 3\nUsable subnets: 6\nUsable hosts per subnet: 30\nNetwork "
            "address: 192.168.1.0\nAll-ones subnet: 192.168.1.224\n192.168.1.250 lies in the all-ones subnet "
            "(192.168.1.224 - 192.168.1.255), which this plan does not use\n"},
    };
    for (const auto &c : cases) {
        CalculatorRig rig;
        rig.enterAddress(c.address);
        EXPECT_FALSE(rig.display.commandEnabled(UserEvent::CopySummary)) << c.name;
        rig.plan(PlanningMode::Bits, c.bits);
        rig.act(UserEvent::CopySummary);
        EXPECT_EQ(rig.dialogs.clipboard, c.summary) << c.name;
        // The window's own figures say the same.
        EXPECT_NE(c.summary.find("Subnet mask: " + rig.text(Field::SubnetMask)), std::string::npos) << c.name;
        EXPECT_NE(c.summary.find("All-ones subnet: " + rig.text(Field::AllOnesSubnet)), std::string::npos) << c.name;
    }
}

} // namespace
} // namespace veltrix::testing
