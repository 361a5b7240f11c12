// Power points and transformers in the grid: moving them with the mouse,
// turning and deleting a transformer, removing a power-point set.
#pragma once

#include "app/base/editing_mode.h"
#include "app/editing/placed_symbol_edits.h"
#include "tr10.h"

#include <QCursor>
#include <array>
#include <cstdint>

class QWidget;

namespace editing {

// Drags the power point in the cell to another cell; its set's other points stay.
void MovePowerPoint(int32_t pane, int32_t rung, int32_t side, int32_t column);
// Drags the transformer whose middle cell this is, with its three secondary points.
void MoveTransformer(int32_t pane, int32_t rung, int32_t side, int32_t column);
// Follows the pointer with transformer n until the button is released; 1
// when its middle cell moved, the new middle cell then in the outs.
int32_t DragTransformer(int32_t pane, int32_t transformer, int32_t& rung, int32_t& side, int32_t& column);
// 1 when a transformer whose middle cell is now `current` can have its
// middle cell at the target: the target and the cells beside its ends are
// free of anything but that transformer.
int32_t IsTransformerPlaceFree(int32_t rung, int32_t side, int32_t column, int32_t currentRung, int32_t currentSide,
                               int32_t currentColumn);

// Context commands on any cell of a transformer: they act on its middle cell.
void RotateTransformer(int32_t rung, int32_t side, int32_t column);
void DeleteTransformer(int32_t rung, int32_t side, int32_t column);
// Asks, then deletes the power-point set at the cell.
void RemovePowerPointSet(int32_t rung, int32_t side, int32_t column);

// The drag of a transformer, one target cell at a time: a target is taken
// when the transformer fits there and its place is free.
class TransformerDrag final : public shell::EditingMode {
public:
    TransformerDrag(int32_t pane, int32_t transformer);
    void Start() override;
    void Pass() override;
    void Finish() override;
    bool Moved() const { return m_moved; }
    CellPlace Middle() const { return m_middle; }

private:
    bool fits(const CellPlace& target) const;
    bool placeFree(const CellPlace& target) const;
    void take(const CellPlace& target);
    void setPointer(Qt::CursorShape shape) const;

    int32_t m_pane;
    int32_t m_transformer;
    Xfmr m_record{};
    CellPlace m_start{};
    CellPlace m_middle{};
    std::array<LadIndexCell, 3> m_kept{};
    bool m_moved = false;
};

} // namespace editing
