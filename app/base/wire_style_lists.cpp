// Blank wire-style records.

#include "app/base/wire_style_lists.h"

#include <cstring>

namespace shell {

void BlankWireStyle(DiagramWireStyle& style) {
    std::memset(style.name, ' ', sizeof style.name);
    std::memset(style.text1, ' ', sizeof style.text1);
    std::memset(style.text2, ' ', sizeof style.text2);
    std::memset(style.text3, ' ', sizeof style.text3);
    style.value1 = 0;
    style.color = 0;
    style.value2 = 0;
}

void BlankWireStyles(std::span<DiagramWireStyle> table) {
    for (DiagramWireStyle& style : table) BlankWireStyle(style);
}

} // namespace shell
