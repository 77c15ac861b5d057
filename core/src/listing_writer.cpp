// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/listing_writer.h"

#include "veltrix/text_forms.h"

#include "row_text.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace veltrix {

namespace {

std::string systemReason(int error)
{
    return std::strerror(error);
}

} // namespace

ListingFormat formatForPath(std::string_view path)
{
    if (path.size() < 4)
        return ListingFormat::Text;
    std::string suffix{path.substr(path.size() - 4)};
    for (auto &c : suffix)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return suffix == ".csv" ? ListingFormat::Csv : ListingFormat::Text;
}

ListingWriter::ListingWriter(const SubnetPlan &plan, ListingFormat format, std::size_t blockBytes)
    : m_plan(plan), m_format(format), m_blockBytes(blockBytes)
{}

void ListingWriter::appendEntry(std::string &block, std::int64_t subnet) const
{
    const Address network = m_plan.subnetAddress(subnet);
    const Address broadcast = m_plan.broadcastAddress(subnet);
    std::array<char, rows::kRowRoom> row;
    char *out = row.data();
    if (m_format == ListingFormat::Csv) {
        out = rows::writeDecimal(out, static_cast<std::uint64_t>(subnet));
        *out++ = ',';
        out = rows::writeDotted(out, network);
        *out++ = ',';
        out = rows::writeDotted(out, broadcast);
        *out++ = ',';
        out = rows::writeDotted(out, network + 1);
        *out++ = ',';
        out = rows::writeDotted(out, broadcast - 1);
        out = rows::writeText(out, kCrLf);
    } else {
        out = rows::writeText(out, "Subnet ");
        out = rows::writeDecimal(out, static_cast<std::uint64_t>(subnet));
        out = rows::writeText(out, ": Network Address - ");
        out = rows::writeDotted(out, network);
        out = rows::writeText(out, "\n\tBroadcast Address - ");
        out = rows::writeDotted(out, broadcast);
        out = rows::writeText(out, "\n\tUsable Hosts - ");
        out = rows::writeDotted(out, network + 1);
        out = rows::writeText(out, " to ");
        out = rows::writeDotted(out, broadcast - 1);
        *out++ = '\n';
    }
    block.append(row.data(), static_cast<std::size_t>(out - row.data()));
}

bool ListingWriter::nextBlock(std::string &block)
{
    block.clear();
    if (!m_headerWritten && m_format == ListingFormat::Csv)
        block += "Subnet,Network Address,Broadcast Address,First Host,Last Host\r\n";
    m_headerWritten = true;
    const auto last = m_plan.usableSubnets();
    block.reserve(m_blockBytes + rows::kRowRoom);
    while (m_next <= last && block.size() < m_blockBytes)
        appendEntry(block, m_next++);
    return !block.empty();
}

SaveOutcome saveToFile(std::string_view path, BlockSource &contents, const std::function<bool()> &keepGoing)
{
    namespace fs = std::filesystem;
    const fs::path target{std::string{path}};
    std::error_code status;
    const bool replace = !fs::exists(target, status) || fs::is_regular_file(target, status);
    const fs::path written = replace ? fs::path{target.string() + ".veltrix-part"} : target;

    const auto failed = [&](int error) {
        if (replace)
            fs::remove(written, status);
        return SaveOutcome{SaveOutcome::Kind::Failed, systemReason(error)};
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file{std::fopen(written.c_str(), "wb"), &std::fclose};
    if (!file)
        return SaveOutcome{SaveOutcome::Kind::Failed, systemReason(errno)};
    std::string block;
    while (contents.nextBlock(block)) {
        if (std::fwrite(block.data(), 1, block.size(), file.get()) != block.size())
            return failed(errno);
        if (keepGoing && !keepGoing()) {
            file.reset();
            if (replace)
                fs::remove(written, status);
            return SaveOutcome{SaveOutcome::Kind::Cancelled, {}};
        }
    }
    if (std::fflush(file.get()) != 0)
        return failed(errno);
    if (std::fclose(file.release()) != 0)
        return failed(errno);
    if (replace) {
        fs::rename(written, target, status);
        if (status)
            return failed(status.value());
    }
    return {};
}

} // namespace veltrix
