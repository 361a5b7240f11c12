// Text results and arguments at the export boundary.

#include "engine/model/text_result.h"

#include "engine/state/fixed_values.h"

#include <utility>

namespace tr10::model {

const char* returnText(std::string text) {
    std::string& result = state::textResult();
    result = std::move(text);
    return result.c_str();
}

std::string textArgument(const char* text) { return text ? std::string(text) : std::string(); }

} // namespace tr10::model
