// The program's presenter of the message-box service, which every message of
// the process (the engine's too) goes through: the program's own message
// window, in the skin's look while a skin is loaded, else in the shipped
// default skin's look (the program carries that skin), so that every message,
// the start-up's before the skin is loaded too, looks alike.
#pragma once

#include "platform/user/message_box.h"

namespace shell {

// While a message is up the pointer is the arrow; the caller's pointer (an
// hourglass during long work) comes back afterwards. The boxes' icons are
// the program's icon theme's from the first box on.
void installProgramMessageBoxPresenter();

// The presenter itself: shows the message and gives the user's answer.
platform::user::MessageBoxAnswer PresentProgramMessage(const platform::user::MessageBoxRequest& request);

} // namespace shell
