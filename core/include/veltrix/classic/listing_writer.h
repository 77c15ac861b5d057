// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/subnet_plan.h"
#include "veltrix/shared/dialog_services.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrix {

enum class ListingFormat { Text, Csv };

// The format a file's name asks for: CSV for ".csv" in any case, else text.
ListingFormat formatForPath(std::string_view path);

// Every usable subnet of a plan, for a file, the clipboard of a script or the
// command line: as text, the entries exactly as the listing shows them with
// LF line ends; as CSV (RFC 4180, CR LF line ends), a header and one row a
// subnet. Made in blocks of about blockBytes, so the memory it takes is the
// same for every plan.
class ListingWriter final : public BlockSource {
public:
    static constexpr std::size_t kBlockBytes = 256 * 1024;

    ListingWriter(const SubnetPlan &plan, ListingFormat format, std::size_t blockBytes = kBlockBytes);

    bool nextBlock(std::string &block) override;
    std::int64_t done() const override { return m_next - m_plan.firstUsable(); }
    std::int64_t total() const override { return m_plan.usableSubnets(); }

private:
    SubnetPlan m_plan;
    ListingFormat m_format;
    std::size_t m_blockBytes;
    bool m_headerWritten = false;
    std::int64_t m_next; // the next subnet to write
};

} // namespace veltrix
