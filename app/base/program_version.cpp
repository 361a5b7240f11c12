// The version numbers come from the build's project version.

#include "app/base/program_version.h"

namespace shell {

QString ProgramVersionText() {
    return QStringLiteral("%1.%2.%3")
        .arg(TRELLISANDE_VERSION_MAJOR)
        .arg(TRELLISANDE_VERSION_MINOR)
        .arg(TRELLISANDE_VERSION_PATCH);
}

} // namespace shell
