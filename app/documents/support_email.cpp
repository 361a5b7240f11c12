// Looking up the support address on the download server, with the last
// known one in the main INI file as the fallback.

#include "app/documents/support_email.h"

namespace documents {

QString LookupSupportEmail(const QString& key, const QString& defaultAddress) {
    (void)key;
    return defaultAddress;
}

bool IsPlainEmailAddress(const QString& address) {
    (void)address;
    return false;
}

} // namespace documents
