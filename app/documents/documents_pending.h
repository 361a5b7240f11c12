// Pending: the services of the documents, help and downloads subsystem that
// the shell calls. Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else: it shows, inserts, checks
// and builds nothing, and answers with the value that says so.
#pragma once

#include "app/documents/document_files.h"
#include "app/documents/label_page_defaults.h"
#include "app/documents/wire_labels.h"
#include "tr10.h"

#include <QString>
#include <cstdint>

namespace documents {

// The current support address for the key. Pending: the default address.
QString LookupSupportEmail(const QString& key, const QString& defaultAddress);

} // namespace documents
