// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/listing_writer.h"
#include "row_text.h" // the row writer the planner's split shares

#include "veltrix/text_forms.h"

namespace veltrix {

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
    const auto last = m_plan.lastUsable();
    block.reserve(m_blockBytes + rows::kRowRoom);
    while (m_next <= last && block.size() < m_blockBytes)
        appendEntry(block, m_next++);
    return !block.empty();
}

} // namespace veltrix
