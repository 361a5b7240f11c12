// The program's presenter of the message-box service, which every message of
// the process (the engine's too) goes through: the program's own message
// window while a skin is loaded, else the system-box stand-in.
#pragma once

#include "platform/user/message_box.h"

namespace shell {

// While a message is up the pointer is the arrow; the caller's pointer (an
// hourglass during long work) comes back afterwards.
void installProgramMessageBoxPresenter();

// The presenter itself: shows the message and gives the user's answer.
platform::user::MessageBoxAnswer PresentProgramMessage(const platform::user::MessageBoxRequest& request);

} // namespace shell
