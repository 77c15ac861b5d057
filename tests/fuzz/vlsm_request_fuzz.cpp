// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Arbitrary text as one VLSM request and as pasted request lines: a request
// read is written back as name=amount and reads the same; pasted lines give
// the requests their lines give one by one.
#include "fuzz_checks.h"

#include "veltrix/planner/network_plan.h"

#include <cstdint>

using namespace veltrix;
using namespace veltrix::testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    if (const auto request = parseVlsmRequest(text)) {
        require(!request->name.empty() && !request->amount.empty(), "a request has a name and an amount");
        const auto again = parseVlsmRequest(request->name + "=" + request->amount);
        require(again && again->name == request->name && again->amount == request->amount,
            "a request written as name=amount reads the same");
    } else {
        require(!request.message().empty(), "a refusal says why");
    }
    const auto requests = parseVlsmRequests(text);
    if (requests) {
        std::string written;
        for (const VlsmRequest &request : *requests)
            written += request.name + "=" + request.amount + "\n";
        const auto again = parseVlsmRequests(written);
        require(again && again->size() == requests->size(), "pasted requests written back read the same");
        for (std::size_t i = 0; i < requests->size(); ++i)
            require((*again)[i].name == (*requests)[i].name && (*again)[i].amount == (*requests)[i].amount,
                "pasted requests written back read the same");
    }
    return 0;
}
