// The pending document, help and download services: each notes its call
// with its arguments.

#include "app/documents/documents_pending.h"

#include "app/base/pending_calls.h"

namespace documents {

using shell::NotePendingCall;

QString LookupSupportEmail(const QString& key, const QString& defaultAddress) {
    NotePendingCall("LookupSupportEmail", key, defaultAddress);
    return defaultAddress;
}

} // namespace documents
