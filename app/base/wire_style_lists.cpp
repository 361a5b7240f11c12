// Blank wire-style records, and the lists of the named styles.

#include "app/base/wire_style_lists.h"

#include "app/base/program_state.h"
#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"

#include <QComboBox>
#include <cstring>
#include <string_view>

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

void FillWireStyleCombo(QComboBox* list, std::span<const DiagramWireStyle> table) {
    list->clear();
    for (size_t i = 1; i < table.size(); ++i) {
        const std::string_view name = platform::text::trimBlanks(std::string_view(table[i].name, sizeof table[i].name));
        if (name.empty()) continue;
        list->addItem(platform::text::fromCp1252(name));
        list->setItemData(list->count() - 1, static_cast<int>(i), kWireStyleIndexRole);
    }
}

void RefillWireStyleCombo(QComboBox* list) {
    const int position = list->currentIndex();
    FillWireStyleCombo(list, Program().tables.DefaultWireStyles);
    list->setCurrentIndex(position);
}

int32_t FindComboItemData(const QComboBox* list, int32_t value) {
    return list->findData(value, kWireStyleIndexRole, Qt::MatchExactly);
}

} // namespace shell
