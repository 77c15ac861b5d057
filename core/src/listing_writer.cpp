// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/listing_writer.h"

#include "veltrix/text_forms.h"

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
    : m_plan(plan), m_format(format), m_blockBytes(blockBytes), m_next(plan.firstUsable())
{}

void ListingWriter::appendEntry(std::string &block, std::int64_t subnet) const
{
    const Address network = m_plan.subnetAddress(subnet);
    const Address broadcast = m_plan.broadcastAddress(subnet);
    if (m_format == ListingFormat::Csv) {
        appendDecimal(block, subnet);
        block += ',';
        appendDottedText(block, network);
        block += ',';
        appendDottedText(block, broadcast);
        block += ',';
        appendDottedText(block, network + 1);
        block += ',';
        appendDottedText(block, broadcast - 1);
        block += kCrLf;
        return;
    }
    block += "Subnet ";
    appendDecimal(block, subnet);
    block += ": Network Address - ";
    appendDottedText(block, network);
    block += "\n\tBroadcast Address - ";
    appendDottedText(block, broadcast);
    block += "\n\tUsable Hosts - ";
    appendDottedText(block, network + 1);
    block += " to ";
    appendDottedText(block, broadcast - 1);
    block += '\n';
}

bool ListingWriter::nextBlock(std::string &block)
{
    block.clear();
    if (!m_headerWritten && m_format == ListingFormat::Csv)
        block += "Subnet,Network Address,Broadcast Address,First Host,Last Host\r\n";
    m_headerWritten = true;
    const auto last = m_plan.lastUsable();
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
