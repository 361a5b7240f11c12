// The wire ids of files before wire labels: a wire cell's becomes its
// description, any other cell's a small text box of the drawing layer.
#pragma once

#include "app/editing/paste_block.h"
#include "tr10.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace editing::paste {

constexpr char kWireIdFont[] = "Arial";

// A text box for an old wire id beside its cell, anchored to the cell.
struct WireIdBox {
    DrawingObject object{};
    GridReference reference{};
    std::string text;
};

class OldWireIds {
public:
    // Takes the old ids out of the block's cells, keeping what they become.
    void takeFrom(const PasteBlock& block, std::vector<LadIndexCellShort>& cells);

    // The description a wire cell's old id becomes, if it had one.
    std::optional<std::string> descriptionFor(size_t slot) const;
    std::vector<WireIdBox>& boxes() { return m_boxes; }

private:
    void takeWireCellIds(std::vector<LadIndexCellShort>& cells);
    void takeBoxIds(const PasteBlock& block, std::vector<LadIndexCellShort>& cells);

    std::map<size_t, int16_t> m_descriptions;
    std::vector<WireIdBox> m_boxes;
};

} // namespace editing::paste
