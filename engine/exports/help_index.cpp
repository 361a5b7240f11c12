// Exports: the help index and help ids.

#include "tr10/help_index.h"

#include "engine/file/help_index.h"
#include "engine/model/text_result.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace help_index_exports {

using tr10::model::returnText;

TR10_API const char* LOADACTIVEHELPINDEXFILE(const char* path) {
    return returnText(tr10::file::loadHelpIndex(tr10::model::textArgument(path)));
}

TR10_API int32_t GETACTIVEHELPID(int32_t kind, int32_t alternate, int32_t index, int32_t second, int32_t third) {
    return tr10::file::activeHelpId(kind, alternate, index, second, third);
}

TR10_API const char* GETACTIVEHELPFILENAMEFROMID(int32_t helpId) {
    return returnText(tr10::file::helpTopicName(helpId));
}

} // namespace help_index_exports
