// SYMEDIT.DAT's bytes made by hand for the tests of its reader, so that a
// fault shared by the program's reader and writer still shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace symbol_editor_texts_tests {

// Bytes as the file stores them: texts[i] is the file's i-th text.
inline std::string fileBytes(const std::vector<std::string>& texts, float check) {
    std::string bytes(10, '\x7');
    for (const std::string& text : texts) {
        const auto length = static_cast<uint16_t>(text.size());
        bytes.append(reinterpret_cast<const char*>(&length), 2);
        bytes += text;
    }
    bytes.append(reinterpret_cast<const char*>(&check), 4);
    return bytes;
}

inline std::vector<std::string> numberedTexts() {
    std::vector<std::string> texts;
    for (int n = 0; n < 520 + 390; ++n) texts.push_back("t" + std::to_string(n));
    return texts;
}

} // namespace symbol_editor_texts_tests
