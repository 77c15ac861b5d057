// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/planner/plan_picture.h"

#include <cmath>

namespace veltrix {

namespace {

// A block's share of its band as a fraction: its size over the band's, both
// powers of two, so the share is exact whatever the family.
double shareOf(const Network &block, const Network &band)
{
    return std::ldexp(1.0, band.prefix - block.prefix);
}

void addPieces(PictureBand &band, const PlanBlock &block, BlockPath &path, std::size_t bandIndex, double width)
{
    if (!block.isContainer()) {
        const Network &whole = band.block->network;
        // The offset is exact as a long double for IPv4 and close enough for any screen for IPv6.
        const long double offset
            = static_cast<long double>(block.network.first() - whole.first()) / std::ldexp(1.0L, whole.hostBits());
        band.pieces.push_back(
            {path, &block, bandIndex, static_cast<double>(offset) * width, shareOf(block.network, whole) * width});
        return;
    }
    path.push_back(0);
    for (const PlanBlock &child : block.children) {
        addPieces(band, child, path, bandIndex, width);
        ++path.back();
    }
    path.pop_back();
}

} // namespace

std::vector<PictureBand> planPicture(const PlanDocument &document, double width, const BlockPath &zoom)
{
    std::vector<PictureBand> bands;
    const auto addBand = [&](const BlockPath &path) {
        PictureBand band{path, document.block(path), {}};
        BlockPath walk = path;
        const std::size_t index = bands.size();
        bands.push_back(std::move(band));
        addPieces(bands.back(), *bands.back().block, walk, index, width);
    };
    if (!zoom.empty() && document.block(zoom)) {
        addBand(zoom);
        return bands;
    }
    for (std::size_t i = 0; i < document.parents().size(); ++i)
        addBand({i});
    return bands;
}

std::string_view pictureFill(const PlanBlock &block)
{
    if (!block.colour.empty())
        return block.colour;
    switch (block.status) {
    case BlockStatus::Used:
        return "#e8a0a0";
    case BlockStatus::Reserved:
        return "#f3d48a";
    case BlockStatus::Free:
        break;
    }
    return "#ffffff";
}

} // namespace veltrix
