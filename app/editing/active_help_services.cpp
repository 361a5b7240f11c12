// The block selection and the drawing tools as the help pane asks about them.

#include "app/editing/active_help_services.h"

#include "app/base/program_state.h"
#include "app/documents/help/active_help_services.h"
#include "app/editing/block_selection.h"
#include "app/editing/drawing_tools.h"

namespace editing {
namespace active_help_services {

class HelpServices final : public documents::ActiveHelpServices {
public:
    bool InBlockSelection(QPoint point, QPoint scroll) const override {
        const HighlightArea& area = shell::Program().CurrentHighlightArea;
        return area.set != 0 && HitTestHighlightArea(0, area, point, scroll.x(), scroll.y()) != 0;
    }
    int32_t DrawingToolKind(int32_t button) const override { return ToolFromToolButton(button); }
};

// Stateless, so one constant serves the whole run.
constexpr HelpServices kHelpServices;

} // namespace active_help_services

void RegisterActiveHelpServices() { shell::Program().links.ActiveHelp = &active_help_services::kHelpServices; }

} // namespace editing
