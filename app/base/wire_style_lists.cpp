// Blank wire-style records, the lists of named styles and the colour a
// style shows in on the screen.

#include "app/base/wire_style_lists.h"

#include "app/base/color_schemes.h"
#include "app/base/program_state.h"
#include "app/base/scheme_file.h"
#include "platform/text/cp1252.h"

#include <QComboBox>
#include <cstring>
#include <string_view>

namespace shell {

// Prepares blank wire-style records, lists the named styles in a combo box and picks the colour a
// wire is drawn in. A list entry carries its table index as item data, which is how a position in
// the list leads back to a style.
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

// Index 0 of the table holds no style.
void FillWireStyleCombo(QComboBox& list, std::span<const DiagramWireStyle> table) {
    list.clear();
    for (size_t index = 1; index < table.size(); ++index) {
        // The length is given explicitly because the name is a blank-padded field that need not
        // end in a null.
        const QString name =
            platform::text::fromCp1252(std::string_view(table[index].name, sizeof table[index].name)).trimmed();
        // Skipped blanks make position and index differ: names at 1 and 3 land at positions 0 and
        // 1.
        if (!name.isEmpty()) list.addItem(name, static_cast<int32_t>(index));
    }
}

void RefillWireStyleCombo(QComboBox& list) {
    // Read before the refill, which clears the list and its selection.
    const int32_t position = list.currentIndex();
    FillWireStyleCombo(list, Program().tables.DefaultWireStyles);
    list.setCurrentIndex(position < list.count() ? position : -1);
}

int32_t FindComboItemData(const QComboBox& list, int32_t value) { return list.findData(value); }

int32_t ShownWireColour(int32_t styleColour) {
    constexpr int32_t kBlack = 0;
    // A style colour of 0 counts as unset, so a dark scheme can still show the wire.
    return styleColour != kBlack ? styleColour : Program().ColorSchemes[kScreenScheme].colors[kSchemeWireEntry];
}

int32_t ShownWireStyleColour(int32_t index) {
    const auto& styles = Program().tables.DefaultWireStyles;
    const bool named = index > 0 && index < static_cast<int32_t>(styles.size());
    return ShownWireColour(named ? styles[static_cast<size_t>(index)].color : 0);
}

} // namespace shell
