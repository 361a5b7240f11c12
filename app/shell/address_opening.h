// Opening the maker's support mail and web pages for the user: when the
// system cannot open an address, a message gives the user the address instead.
#pragma once

#include <QString>

namespace shell {

// A new mail to the support address, its subject filled in; when no mail
// program takes it, the user is told the address to write to.
void OpenSupportMail(const QString& address);

// A web page in the browser; when none takes it, the user is told the address to open.
void OpenWebPage(const QString& address);

} // namespace shell
