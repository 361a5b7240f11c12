// The support mail and the maker's web pages, through the desktop, with the
// message that replaces them where the desktop cannot open them.

#include "app/shell/address_opening.h"

#include "app/base/app_message_box.h"
#include "app/base/desktop.h"

namespace shell {

void OpenSupportMail(const QString& address) {
    if (OpenUrl("mailto:" + address + "?body=" + "&subject=" + "Support%20Inquiry") == 0) return;
    AppMsgBox("No e-mail program could be started to write to VEK Software Technical Support." + QString(CrLf2) +
                  "Please send your e-mail to " + address + " with the subject \"Support Inquiry\".",
              platform::user::MB_ICONASTERISK, kDefaultMessageTitle);
}

void OpenWebPage(const QString& address) {
    if (OpenUrl(address) == 0) return;
    AppMsgBox("No web browser could be started to show the page." + QString(CrLf2) + "Please open " + address +
                  " in your web browser.",
              platform::user::MB_ICONASTERISK, kDefaultMessageTitle);
}

} // namespace shell
