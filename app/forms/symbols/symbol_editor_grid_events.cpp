// The drawing grid's presses and moves and the window's keys, passed to the
// tools, the arc steps and the pointer as the current tool and step decide.

#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/base/key_state.h"
#include "app/base/picture_box.h"

#include <QEvent>
#include <QMouseEvent>

namespace symbol_editor_grid_events {

constexpr int32_t kEscapeKey = 27;

int32_t buttonNumber(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return frmSymbolEditor::kLeftButton;
    case Qt::RightButton: return frmSymbolEditor::kRightButton;
    case Qt::MiddleButton: return frmSymbolEditor::kMiddleButton;
    default: return 0;
    }
}

// Hands the grid's presses and moves to the window.
class GridEvents : public QObject {
public:
    explicit GridEvents(frmSymbolEditor& editor) : QObject(&editor), m_editor(editor) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const int32_t button = buttonNumber(static_cast<QMouseEvent*>(event)->button());
            if (button != 0) m_editor.PicDrawingGrid_MouseDown(button, shell::ShiftKeyDown());
            return true;
        }
        if (event->type() == QEvent::MouseMove) m_editor.PicDrawingGrid_MouseMove();
        return QObject::eventFilter(watched, event);
    }

private:
    frmSymbolEditor& m_editor;
};

} // namespace symbol_editor_grid_events

using namespace symbol_editor_grid_events;

void frmSymbolEditor::wireGridEvents() {
    PicDrawingGrid->setMouseTracking(true);
    PicDrawingGrid->installEventFilter(new GridEvents(*this));
}

// The status line first, so that it tells what the press starts; then an
// arc point, the pointer or the drawing tool. The presses that the press's
// own loops let through are passed over.
void frmSymbolEditor::PicDrawingGrid_MouseDown(int32_t button, bool shift) {
    if (m_gridPressRunning) return;
    m_gridPressRunning = true;
    const bool pointer = State().currentTool == 0;
    if (button == frmSymbolEditor::kLeftButton) {
        ShowStatusText();
        if (State().arcStep == 1 || State().arcStep == 2) PickArcPoint();
        else if (pointer) PointerButtonSelect(button, shift);
        else DrawButtonSelect(button);
    } else if (pointer) {
        PointerButtonSelect(button, shift);
    }
    ShowStatusText();
    SetEditorToolBarControls();
    m_gridPressRunning = false;
}

void frmSymbolEditor::Form_KeyPress(int32_t keyCode) {
    if (keyCode == kEscapeKey) EscapePressed();
}
