// The text of a run-time error number, on its own so that the readers of
// outside files that report one need none of the program's file helpers.
#pragma once

#include <QString>
#include <cstdint>

namespace shell {

// The description of a run-time error number ("Error n" for one without).
QString ErrorDescription(int32_t error);

} // namespace shell
