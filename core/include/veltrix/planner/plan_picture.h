// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// The plan drawn to scale: each parent network (or the block zoomed into) a
// band of the width given, each block without blocks inside a piece of it as
// wide as its share of the addresses. The window paints these pieces and the
// SVG export writes them, so both show the same geometry.

#include "veltrix/planner/plan_document.h"

#include <string_view>
#include <vector>

namespace veltrix {

struct PicturePiece {
    BlockPath path;
    const PlanBlock *block = nullptr;
    std::size_t band = 0; // which band, from the top
    double left = 0; // from the band's left edge
    double width = 0;
};

struct PictureBand {
    BlockPath path; // the parent network, or the block zoomed into
    const PlanBlock *block = nullptr;
    std::vector<PicturePiece> pieces; // in address order, filling the band
};

// zoom empty: a band per parent network; otherwise one band, that block's.
std::vector<PictureBand> planPicture(const PlanDocument &document, double width, const BlockPath &zoom = {});

// A piece's fill, "#rrggbb": the block's own colour, or its status's (free space plain white).
std::string_view pictureFill(const PlanBlock &block);

} // namespace veltrix
