// What the context help reads of the assignment window while it is loaded:
// the window itself and its tab control SSTab1; the window implements it.
#pragma once

#include "app/base/registered_window.h"

#include <cstdint>

namespace shell {

class AssignmentTabs : public RegisteredWindow {
public:
    // The current tab, 0 the first.
    virtual int32_t CurrentTab() const = 0;
    // The tab control's fixed number in the window's tab order.
    virtual int32_t TabControlTabIndex() const = 0;

protected:
    ~AssignmentTabs() = default;
};

} // namespace shell
