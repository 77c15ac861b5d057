// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/listing_writer.h"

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
    : m_plan(plan), m_format(format), m_blockBytes(blockBytes)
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
    const auto last = m_plan.usableSubnets();
    while (m_next <= last && block.size() < m_blockBytes)
        appendEntry(block, m_next++);
    return !block.empty();
}

} // namespace veltrix
