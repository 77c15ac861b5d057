// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include "veltrix/main_screen.h"
#include "veltrix/plan_tables.h"

namespace veltrix {

class SubnetListing;

// The planning mode, the plan prompt, the nine plan operations and the
// summary a plan puts on the window.
//
// A plan is staged while the prompt is open: the paging position, the plan
// fields, the summary and the listing change only when a plan is applied, so
// a prompt that ends without a plan leaves the window exactly as it was.
class SubnetPlanning final {
public:
    SubnetPlanning(MainScreen &screen, SubnetListing &listing) : m_screen(screen), m_listing(listing) {}

    // A Create Subnets command: mode 0 subnets, 1 hosts, 2 bits borrowed.
    void ChoosePlanningMode(PlanningMode mode);
    // The Click of Combo1, and the command whose mode is already chosen.
    void PromptForPlan();

    // Each reads planInput; true when the number was in range and its plan applied.
    bool PlanClassABySubnets();
    bool PlanClassAByHosts();
    bool PlanClassAByBits();
    bool PlanClassBBySubnets();
    bool PlanClassBByHosts();
    bool PlanClassBByBits();
    bool PlanClassCBySubnets();
    bool PlanClassCByHosts();
    bool PlanClassCByBits();

    void ApplyPlan(AddressClass addressClass);

private:
    bool planFor(AddressClass addressClass, PlanningMode mode);
    bool dispatchPlan(PlanningMode mode);
    void ShowNetworkAddress();
    void ShowBroadcastAddress();

    MainScreen &m_screen;
    SubnetListing &m_listing;
};

} // namespace veltrix
