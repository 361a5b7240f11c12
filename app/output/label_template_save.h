// Saving the wire-label page window's page as a template file.
#pragma once

#include "tr10.h"

#include <QString>

namespace output {

// Writes the page as a template named by the file (asked for with the file
// browser when the folder or the name is blank), creating the folder when
// missing. A file of that name is replaced only once the new one is whole.
// The file name written, or empty when cancelled or failed (the failure is
// reported).
QString SaveLabelTemplateAs(const QString& folder, const QString& fileName, const LabelDocument& page);

} // namespace output
