// Exports: permission slots, password, hint and owner text.

#include "tr10/diagram_protection.h"

#include "engine/file/diagram_protection.h"
#include "engine/model/text_result.h"
#include "engine/state/protection.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace diagram_protection_exports {

using namespace tr10::model;
using namespace tr10::state;
using namespace tr10::file;

TR10_API int32_t ACCESSPERMISSIONFLAG(int32_t operation, int32_t slot, int32_t value) {
    return accessPermissionFlag(protection(), operation, slot, value);
}

TR10_API const char* ACCESSPASSWORD(int32_t operation, int32_t kind, const char* text) {
    return returnText(accessPassword(protection(), operation, kind, textArgument(text)));
}

TR10_API const char* ACCESSOWNERINFORMATION(int32_t operation, const char* text) {
    return returnText(accessOwnerInformation(protection(), operation, textArgument(text)));
}

} // namespace diagram_protection_exports
