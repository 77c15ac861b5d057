// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/listing_writer.h"
#include "shared/row_text.h" // the row writer the planner's split shares

#include "veltrix/shared/text_forms.h"

namespace veltrix {

// Only the last four characters decide the format, lowercased for ASCII letters. So "PLAN.CSV"
// gives Csv, while "plan.txt" or any path shorter than four characters gives Text.
ListingFormat formatForPath(std::string_view path)
{
    if (path.size() < 4)
        return ListingFormat::Text;
    std::string suffix{path.substr(path.size() - 4)};
    for (auto &c : suffix)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return suffix == ".csv" ? ListingFormat::Csv : ListingFormat::Text;
}

// m_next holds the number of the next subnet to write. It starts at the plan's first usable subnet
// and only ever moves forward.
ListingWriter::ListingWriter(const SubnetPlan &plan, ListingFormat format, std::size_t blockBytes)
    : m_plan(plan), m_format(format), m_blockBytes(blockBytes), m_next(plan.firstUsable())
{}

// Each call replaces block with the rows from m_next onward. It stops once the block reaches
// m_blockBytes or the last usable subnet is written. The CSV header goes only into the first
// call's block. When no rows remain, the first call still yields the header alone; later calls
// leave block empty and return false.
bool ListingWriter::nextBlock(std::string &block)
{
    constexpr std::string_view kCsvHeader = "Subnet,Network Address,Broadcast Address,First Host,Last Host\r\n";
    const bool csv = m_format == ListingFormat::Csv;
    const bool header = csv && !m_headerWritten;
    m_headerWritten = true;
    const auto last = m_plan.lastUsable();
    if (m_next > last) {
        block.assign(header ? kCsvHeader : std::string_view{});
        return !block.empty();
    }
    // Rows are written straight into the block, which has room for one more past its size.
    char *const start = rows::writableRoom(block, m_blockBytes + rows::kRowRoom);
    char *out = header ? rows::writeText(start, kCsvHeader) : start;
    rows::DottedWriter dotted;
    rows::DecimalCounter number(static_cast<std::uint64_t>(m_next));
    // Every classful subnet has at least two host bits: a network, two hosts and a broadcast.
    Address network = m_plan.subnetAddress(m_next);
    // A subnet spans 2^hostBits addresses. With 6 host bits the step is 64, so networks lie 64
    // apart and each broadcast is network + 63.
    const Address step = Address{1} << m_plan.hostBits();
    do {
        const Address broadcast = network + (step - 1);
        if (csv) {
            // The counter starts at m_next and is used once per row, so the printed number stays
            // in step with network.
            out = number.writeAndCount(out);
            *out++ = ',';
            out = dotted.write(out, network);
            *out++ = ',';
            out = dotted.write(out, broadcast);
            *out++ = ',';
            // The first host is network + 1 and the last is broadcast − 1. CSV rows end in CR LF,
            // text rows in a plain newline.
            out = dotted.write(out, network + 1);
            *out++ = ',';
            out = dotted.write(out, broadcast - 1);
            out = rows::writeText(out, kCrLf);
        } else {
            out = rows::writeText(out, "Subnet ");
            out = number.writeAndCount(out);
            out = rows::writeText(out, ": Network Address - ");
            out = dotted.write(out, network);
            out = rows::writeText(out, "\n\tBroadcast Address - ");
            out = dotted.write(out, broadcast);
            out = rows::writeText(out, "\n\tUsable Hosts - ");
            out = dotted.write(out, network + 1);
            out = rows::writeText(out, " to ");
            out = dotted.write(out, broadcast - 1);
            *out++ = '\n';
        }
        network += step;
    } while (++m_next <= last && static_cast<std::size_t>(out - start) < m_blockBytes);
    // Trims the block to the bytes actually written, dropping the spare room.
    block.resize(static_cast<std::size_t>(out - start));
    return true;
}

} // namespace veltrix
