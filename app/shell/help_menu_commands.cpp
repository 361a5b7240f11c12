// The Help menus' support e-mail: to the address the support lookup gives.

#include "app/base/web_addresses.h"
#include "app/documents/support_email.h"
#include "app/shell/address_opening.h"
#include "app/shell/command_handlers.h"

namespace shell::handlers {

void emailSupport(const CommandItem&) {
    OpenSupportMail(documents::LookupSupportEmail(kSupportAddressKey, kDefaultSupportAddress));
}

} // namespace shell::handlers
