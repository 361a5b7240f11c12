// Building file-kind headers.

#include "engine/state/file_kind_header.h"

#include <algorithm>
#include <cstring>

namespace tr10::state {

FileKindHeader makeFileKindHeader(std::string_view title, int16_t kind, float version) {
    FileKindHeader header{};
    std::memset(header.title, ' ', sizeof header.title);
    std::memcpy(header.title, title.data(), std::min(title.size(), sizeof header.title));
    header.endOfText[0] = '\r';
    header.endOfText[1] = '\n';
    header.endOfText[2] = 26;  // end-of-file mark, so typing the file shows only the title
    header.kind = kind;
    header.version = version;
    header.reserved1 = 0;
    header.reserved2 = 0;
    std::memset(header.padding, ' ', sizeof header.padding);
    header.checkValue = kCheckValue;
    return header;
}

} // namespace tr10::state
