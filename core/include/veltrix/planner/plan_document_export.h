// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// A plan document written for the places teams keep plans: a text tree, CSV
// with a parent column, JSON Lines, NetBox's prefix import CSV, a Terraform
// locals map of names to blocks, a Markdown table for a wiki, and an SVG
// picture drawn to scale.

#include "veltrix/planner/plan_document.h"

#include <optional>
#include <string>
#include <string_view>

namespace veltrix {

enum class PlanFormat { Text, Csv, Json, Netbox, Terraform, Markdown, Svg };

// "text", "csv", "json", "netbox", "terraform", "markdown", "svg".
std::string_view planFormatName(PlanFormat format);
std::optional<PlanFormat> planFormatNamed(std::string_view name);

std::string planDocumentText(const PlanDocument &document, PlanFormat format);

// A block's status as the plan shows it: "container" for a block with blocks inside.
std::string_view shownStatus(const PlanBlock &block);

// A name made into a Terraform (HCL) identifier: lower case letters, digits
// and underscores, beginning with a letter ("Site A / VLAN 10" → "site_a_vlan_10").
std::string terraformKey(std::string_view name);

} // namespace veltrix
