// The loaded diagram's title: its file name, or "<No Title>" while it has
// none; the title panel shows it (perhaps cut) and the reports print it whole.
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace shell {

inline constexpr QLatin1StringView kNoDiagramTitle("<No Title>");

// The name trimmed; "<No Title>" when it is empty or blank.
QString DiagramTitle(const QString& name);

// The title of the diagram slot's file name, uncut by any panel's width.
QString DiagramTitleForReports();

} // namespace shell
