// AppMsgBox, the one way the program shows a message, through the
// message-box service that the program's presenter (or a test) answers.
#pragma once

#include "platform/user/message_box.h"

#include <QString>
#include <cstdint>

namespace shell {

// The program's name as every caption that names the program spells it.
inline constexpr char kDefaultMessageTitle[] = "The Trellisande";

// Line breaks: messages separate their paragraphs with CrLf2.
inline constexpr char CrLf[] = "\r\n";
inline constexpr char CrLf2[] = "\r\n\r\n";
inline constexpr char CrLf3[] = "\r\n\r\n\r\n";

// Shows the prompt with the style's buttons and icon and returns the code of
// the button that answered. An empty title becomes kDefaultMessageTitle. With a
// check text the skinned box shows a check box that starts at checkValue, and
// checkState, when given, receives its final state; where no check box was
// shown it keeps its value.
int32_t AppMsgBox(const QString& prompt, uint32_t style = platform::user::MB_OK, const QString& title = {},
                  const QString& checkText = {}, int32_t checkValue = 0, int32_t* checkState = nullptr);

// AppMsgBox with the style given as its button set, icon and default-button parts.
int32_t AppMsgBoxStyle(const QString& prompt, uint32_t buttons, uint32_t icon, uint32_t defaultButton,
                       const QString& title = {});

} // namespace shell
