// What editing reaches of the projects subsystem above it: the autosave that
// ends each poll tick and the value-entry window a counter's value is asked
// in. Projects implements it; start-up registers it (Program().links.Projects).
#pragma once

#include <cstdint>
#include <optional>

namespace editing {

class ProjectServices {
public:
    // Saves the autosave copy when its interval has run out.
    virtual void AutoSaveIfDue() const = 0;
    // The value-entry window set up for the cell, modal (setup type 1 a
    // counter counting down, 2 counting up): the number entered, none after Cancel.
    virtual std::optional<int32_t> AskForValue(int32_t rung, int32_t side, int32_t column, int32_t setupType,
                                               int32_t entryType) const = 0;

protected:
    // Registered, never owned through the interface.
    ~ProjectServices() = default;
};

} // namespace editing
