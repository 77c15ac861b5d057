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
#include "veltrix/listing_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace veltrix::testing {
namespace {

// What is compared of a listing: its lines, first and last line, and a
// checksum of every byte taken eight at a time (the same however the bytes
// come in pieces).
struct Digest {
    std::int64_t lines = 0;
    std::string first, last;
    std::uint64_t checksum = 14695981039346656037ull;
    std::string whole; // kept for the smaller plans, for a readable difference
    bool keepWhole = false;

    void add(std::string_view text)
    {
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

// The reference's listing: entries with LF line ends, or CSV rows with CR LF.
const Digest &referenceDigest(const PlanCase &c, ListingFormat format)
{
    static std::map<std::pair<int, int>, Digest> made;
    const auto key = std::make_pair(c.classHostBits * 100 + c.bits, static_cast<int>(format));
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    const ReferencePlan plan{c.network, c.classHostBits, c.bits};
    Digest digest;
    digest.keepWhole = plan.usableSubnets() <= kWholeUpTo;
    if (format == ListingFormat::Csv)
        digest.add("Subnet,Network Address,Broadcast Address,First Host,Last Host\r\n");
    for (std::int64_t k = 1; k <= plan.usableSubnets(); ++k) {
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

SubnetPlan planOf(const PlanCase &c)
{
    CalculatorRig rig;
    rig.enterAddress(c.address);
    rig.plan(PlanningMode::Bits, std::to_string(c.bits));
    return rig.plan().applied;
}

class WholeListing : public ::testing::TestWithParam<std::tuple<PlanCase, ListingFormat>> {};

TEST_P(WholeListing, WriterAndCommandLineMatchTheReference)
{
    const auto &[c, format] = GetParam();
    const auto &expected = referenceDigest(c, format);
    ListingWriter writer(planOf(c), format, 4096); // small blocks: entries never split or lost between them
    Digest actual;
    actual.keepWhole = expected.keepWhole;
    std::string block;
    while (writer.nextBlock(block)) {
        ASSERT_LE(block.size(), 4096u + 200u);
        actual.add(block);
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(writer.done(), writer.total());

    // The command line prints the same, as a separate process.
    const char *program = std::getenv("VELTRIX_PROGRAM");
    if (!program || !*program)
        GTEST_SKIP() << "VELTRIX_PROGRAM names no veltrix program";
    const std::string command = std::string{program} + " --list " + c.address + " --bits " + std::to_string(c.bits)
        + (format == ListingFormat::Csv ? " --format csv" : "");
    FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    Digest printed;
    printed.keepWhole = expected.keepWhole;
    std::string chunk(1 << 16, '\0');
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        printed.add(std::string_view{chunk.data(), got});
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(printed, expected);
}

INSTANTIATE_TEST_SUITE_P(AllPlans, WholeListing,
    ::testing::Combine(::testing::ValuesIn(allPlans()), ::testing::Values(ListingFormat::Text, ListingFormat::Csv)),
    [](const auto &info) {
        const auto &c = std::get<0>(info.param);
        return planName(c) + "_" + (std::get<1>(info.param) == ListingFormat::Csv ? "Csv" : "Text");
    });

std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SavedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path()
            / ("veltrix_save_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        rig.enterAddress("192.168.1.77");
        rig.plan(PlanningMode::Subnets, "5");
        rig.dialogs.clear();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Save Listing As, answered with a path (nullopt: Cancel).
    void save(const std::optional<std::string> &path)
    {
        rig.dialogs.answer(path);
        rig.act(UserEvent::SaveListing);
    }
    std::vector<std::string> filesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;
    CalculatorRig rig;
};

TEST_F(SavedFiles, TheFormatFollowsTheName)
{
    save((folder / "plan.CSV").string());
    save((folder / "plan.txt").string());
    const PlanCase c{"192.168.1.77", 0xC0A80100u, 8, 3};
    EXPECT_EQ(readFile(folder / "plan.CSV"), referenceDigest(c, ListingFormat::Csv).whole);
    EXPECT_EQ(readFile(folder / "plan.txt"), referenceDigest(c, ListingFormat::Text).whole);
    ASSERT_EQ(rig.dialogs.shown.size(), 2u);
    EXPECT_EQ(rig.dialogs.shown[0].title, "Save Listing As");
    EXPECT_EQ(rig.dialogs.shown[0].defaultText, "subnets-192.168.1.0-27.csv");
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"plan.CSV", "plan.txt"}));
}

TEST_F(SavedFiles, CancelLeavesNoFileAndTheOldOneWhole)
{
    save(std::nullopt);
    EXPECT_TRUE(filesInFolder().empty());

    // The largest plan, cancelled after its first blocks: no file, or the old one untouched.
    rig.enterAddress("10.0.0.0/30");
    std::ofstream(folder / "old.csv") << "kept";
    rig.dialogs.cancelAfterBlocks = 3;
    save((folder / "new.csv").string());
    save((folder / "old.csv").string());
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"old.csv"});
    EXPECT_EQ(readFile(folder / "old.csv"), "kept");
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
}

// A path that cannot be written: a message naming the file and the system's
// reason; no file, and the window as it was.
TEST_F(SavedFiles, ErrorsNameTheFileAndTheReason)
{
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {folder.string(), "Is a directory"},
        {(folder / "missing" / "plan.csv").string(), "No such file or directory"},
        {"/dev/full", "No space left on device"},
    };
    const auto list = rig.text(Field::SubnetList);
    for (const auto &c : cases) {
        rig.dialogs.clear();
        save(c.path);
        EXPECT_EQ(rig.dialogs.messageTexts(),
            std::vector<std::string>{"The listing could not be saved to " + c.path + ": " + c.reason + "."});
        EXPECT_EQ(rig.dialogs.messageTitles(), std::vector<std::string>{"Save Listing"});
        EXPECT_EQ(rig.text(Field::SubnetList), list);
    }
    EXPECT_TRUE(filesInFolder().empty());
    save("/dev/null"); // a device is written into, never replaced
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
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
