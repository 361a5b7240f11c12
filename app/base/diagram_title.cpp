// The loaded diagram's title, from the name the diagram slot keeps, for the
// title panel and the reports alike.

#include "app/base/diagram_title.h"

#include "app/base/global_tables.h"
#include "app/base/program_state.h"

namespace shell {

QString DiagramTitle(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QString(kNoDiagramTitle) : trimmed;
}

QString DiagramTitleForReports() { return DiagramTitle(Program().tables.RecentFileSlot[kDiagramFiles].name); }

} // namespace shell
