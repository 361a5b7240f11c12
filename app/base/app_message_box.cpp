// AppMsgBox over the message-box service.

#include "app/base/app_message_box.h"

namespace shell {

using platform::user::MessageBoxAnswer;
using platform::user::MessageBoxRequest;

// Packs the arguments into one request for the message-box service and reduces its answer to a
// button code, while the style variant only sums its parts and goes through the same call.
int32_t AppMsgBox(const QString& prompt, uint32_t style, const QString& title, const QString& checkText,
                  int32_t checkValue, int32_t* checkState) {
    const MessageBoxRequest request{prompt.toStdString(),
                                    (title.isEmpty() ? QString(kDefaultMessageTitle) : title).toStdString(), style,
                                    checkText.toStdString(), checkValue};
    const MessageBoxAnswer answer = platform::user::showMessageBox(request);
    if (checkState && answer.checkState) *checkState = *answer.checkState;
    return answer.button;
}

int32_t AppMsgBoxStyle(const QString& prompt, uint32_t buttons, uint32_t icon, uint32_t defaultButton,
                       const QString& title) {
    // Addition matches a bitwise or only while the parts share no bits: 4 + 32 + 256 gives 292.
    return AppMsgBox(prompt, buttons + icon + defaultButton, title);
}

} // namespace shell
