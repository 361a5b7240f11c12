// What the context help reads of the assignment window's tab control SSTab1
// while the window is loaded; the window implements it.
#pragma once

#include <cstdint>

namespace shell {

class AssignmentTabs {
public:
    virtual ~AssignmentTabs() = default;
    // The current tab, 0 the first.
    virtual int32_t CurrentTab() const = 0;
    // The tab control's fixed number in the window's tab order.
    virtual int32_t TabControlTabIndex() const = 0;
};

} // namespace shell
