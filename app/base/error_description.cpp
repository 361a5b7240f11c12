// The run-time error texts of the platform as the program shows them.

#include "app/base/error_description.h"

#include "platform/kernel/errors.h"

#include <string_view>

namespace shell {

QString ErrorDescription(int32_t error) {
    const std::string_view text = platform::kernel::runtimeErrorText(error);
    return text.empty() ? QStringLiteral("Error %1").arg(error) : QString::fromUtf8(text);
}

} // namespace shell
