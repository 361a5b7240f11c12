// The services editing reaches of projects, as one constant registered once.

#include "app/projects/editing_services.h"

#include "app/base/program_state.h"
#include "app/editing/project_services.h"
#include "app/projects/autosave.h"
#include "app/projects/grid_windows.h"

namespace projects {
namespace {

class ServicesForEditing final : public editing::ProjectServices {
public:
    void AutoSaveIfDue() const override { projects::AutoSaveIfDue(); }
    std::optional<int32_t> AskForValue(int32_t rung, int32_t side, int32_t column, int32_t setupType,
                                       int32_t entryType) const override {
        const EnteredValue entered = projects::AskForValue(rung, side, column, setupType, entryType);
        if (entered.canceled) return std::nullopt;
        return entered.value;
    }
};

// Stateless, so one constant serves the whole run.
constexpr ServicesForEditing kServicesForEditing;

} // namespace

void RegisterEditingServices() { shell::Program().links.Projects = &kServicesForEditing; }

} // namespace projects
