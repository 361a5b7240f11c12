// The system-box stand-in: a QMessageBox with the button set's buttons, used
// for every message while no skin is loaded.
#pragma once

#include "platform/user/message_box.h"

namespace shell {

// Shows the request and answers with the classic button code: the clicked
// button's, Escape's or the close box's as the button set has them. The box
// shows no check box and answers no check state.
platform::user::MessageBoxAnswer presentSystemBox(const platform::user::MessageBoxRequest& request);

} // namespace shell
