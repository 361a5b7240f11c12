// Texts returned by exports live in the engine until the next export call.
#pragma once

#include <string>

namespace tr10::model {

// Keeps the text in the engine state and returns its NUL-terminated bytes.
const char* returnText(std::string text);

// A text argument of an export; a null pointer counts as empty.
std::string textArgument(const char* text);

} // namespace tr10::model
