// The symbol editor's pictures, connection-point markers, readouts and
// status line, and the scroll bars, timer and ruler surface that drive them.

#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/base/events.h"
#include "app/base/key_state.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "app/symbols/symbol_grid.h"
#include "platform/gdi/device_context.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace symbol_editor_screens {

// Grids up to this many units fit the frame whole, without scroll bars.
constexpr int32_t kWholeGridUnits = 31;
// The side of the grid frame when the grid is larger and scrolls.
constexpr int32_t kScrolledFrameSide = 311;
// The true-size pictures sit inside a 1-pixel border of their frames.
constexpr int32_t kSmallPictureBorder = 1;

// A press on the ruler surface, or a move over it with a button down, only
// waits until no button is down, so nothing under it reacts meanwhile.
class RulerPressWait : public QObject {
public:
    using QObject::QObject;

protected:
    // The wait happens inside the filter, and the event is then swallowed. Moves with no button
    // down go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::MouseButtonPress;
        // For a move, Qt gives the held buttons in buttons(); button() is NoButton there.
        const bool drag = event->type() == QEvent::MouseMove &&
                          static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        if (!press && !drag) return QObject::eventFilter(watched, event);
        shell::WaitMouseRelease();
        return true;
    }
};

// Reads back what UpdateGridCursor found, from the shape it left on the grid, so the status line
// needs no hit test of its own. The drawing tools' cross counts as Default.
symbols::GridCursor gridCursor(const QWidget& grid) {
    switch (grid.cursor().shape()) {
    case Qt::SizeAllCursor: return symbols::GridCursor::Move;
    case Qt::SizeVerCursor:
    case Qt::SizeHorCursor:
    case Qt::SizeBDiagCursor:
    case Qt::SizeFDiagCursor: return symbols::GridCursor::Resize;
    default: return symbols::GridCursor::Default;
    }
}

// Timer2 brings ShowCursorColRow here at each timeout, and a text that has not changed needs no
// new layout or paint.
void setTextWhenChanged(QLabel& label, const QString& text) {
    if (label.text() != text) label.setText(text);
}

} // namespace symbol_editor_screens

using namespace symbol_editor_screens;

void frmSymbolEditor::wireScreens() {
    connect(Timer2, &QTimer::timeout, this, &frmSymbolEditor::ShowCursorColRow);
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmSymbolEditor::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmSymbolEditor::VScroll1_Change);
    // The filter belongs to the ruler surface and is deleted with it.
    PicRungPointers->installEventFilter(new RulerPressWait(PicRungPointers));
}

// The order matters: the true-size picture is drawn first, then enlarged onto the grid with the
// lines over it, and the handles come last. They go on the grid alone, so they stay on top and out
// of the true-size picture.
void frmSymbolEditor::ReDrawScreens() {
    DrawFramePicture(picModified, State().currentFrame, 0, State().working);
    StretchPictureToGrid();
    symbols::DrawCurrentObjectHandles(PicDrawingGrid->hDC(), State());
}

void frmSymbolEditor::DrawFramePicture(PictureBox* picture, int32_t frame, int32_t pictureList,
                                       const symbols::EditorObjectList& objects) {
    picture->Cls();
    symbols::DrawFrameObjects(picture->hDC(), frame, pictureList, objects);
    picture->update();
}

void frmSymbolEditor::StretchPictureToGrid() {
    const platform::Handle grid = PicDrawingGrid->hDC();
    // setROP2 returns the mode it replaces. Copy mode makes the grid lines overwrite what is below
    // them instead of mixing with it, and the earlier mode is put back at the end for whoever
    // draws next.
    const int32_t drawMode = platform::gdi::setROP2(grid, platform::gdi::R2_COPYPEN);
    symbols::StretchPictureOntoGrid(grid, picModified->hDC(), picModified->ScaleWidth(), picModified->ScaleHeight());
    DrawGrid();
    platform::gdi::setROP2(grid, drawMode);
}

void frmSymbolEditor::DrawGrid() {
    symbols::DrawGridLines(PicDrawingGrid->hDC(), State().gridSize, PicDrawingGrid->ScaleWidth(),
                           State().gridLineColor);
}

void frmSymbolEditor::DrawRulers() {
    PicRungPointers->Cls();
    // The ticks are placed from the frame's position and the grid's width, so the rulers have to
    // be drawn again after SetGridSize changes these.
    symbols::DrawRulerTicks(PicRungPointers->hDC(), State().gridSize, PicDrawingGrid->ScaleWidth(),
                            picGridFrame->pos());
}

void frmSymbolEditor::SetGridSize(int32_t size) {
    // An even size goes up to the next odd one, 32 to 33, which gives the grid a middle unit.
    if (size % 2 == 0) ++size;
    State().gridSize = size;
    const int32_t pixels = size * symbols::kGridPixelsPerUnit;
    const bool whole = size <= kWholeGridUnits;
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        // A hidden bar can keep an old scroll value, which is why firstUnitShown in the Edit menu
        // code takes 0 for it.
        bar->setVisible(!whole);
        // For 33 units the grid is 331 pixels wide and the frame 311, so the maximum is 330 - 310
        // = 20. Scrolled that far, the grid's last column, 330, falls on the frame's last column,
        // 310.
        if (!whole) bar->setMaximum(pixels - (kScrolledFrameSide - 1));
    }
    // The extra pixel holds the closing grid line: 31 units need 311 pixels, the same side as the
    // scrolled frame, so the frame grows no further.
    const int32_t side = whole ? pixels + 1 : kScrolledFrameSide;
    PicDrawingGrid->resize(pixels + 1, pixels + 1);
    PicDrawingGrid->Cls();
    picGridFrame->setGeometry((PicRungPointers->width() - side) / 2, (PicRungPointers->height() - side) / 2, side,
                              side);
}

void frmSymbolEditor::ShowConnectionPoints(int32_t symbolClass) {
    // Indexed by point number from 1, with entry 0 unused, so kConnectionPoints may not go above
    // 6.
    const std::array<bool, 7> used = symbols::UsedConnectionPoints(symbolClass);
    for (int32_t point = 1; point <= kConnectionPoints; ++point) {
        QLabel* marker = Image2[static_cast<size_t>(point)];
        marker->move(symbols::ConnectionMarkerPlace(point, picGridFrame->geometry(), marker->width()));
        marker->setVisible(used[static_cast<size_t>(point)]);
        if (used[static_cast<size_t>(point)]) marker->setToolTip(Texts.pointTip(symbolClass, point));
    }
    // Comes after the loop because it replaces the tips that the loop has just set on points 3 and
    // 6.
    SetSwitchedPointTips(symbolClass);
}

void frmSymbolEditor::SetSwitchedPointTips(int32_t symbolClass) {
    if (!symbols::SwitchesPointTips(symbolClass)) return;
    const SymbolProperties& properties = shell::Program().symbols.CurrentSymbolProperties;
    for (int32_t point : {3, 6}) {
        // The marker stays where it is and just takes the tip text of the point that the current
        // symbol's properties select.
        const int32_t shown = symbols::MarkerTipPoint(symbolClass, point, properties);
        Image2[static_cast<size_t>(point)]->setToolTip(Texts.pointTip(symbolClass, shown));
    }
}

void frmSymbolEditor::ShowObjectCount() {
    Label3->setText(QString::number(symbols::ObjectsInFrame(State().working, State().currentFrame, 0)));
}

void frmSymbolEditor::ShowCursorColRow() {
    const shell::CursorPlace place = shell::CursorAndWindowUnderIt();
    QString text;
    if (place.window == PicDrawingGrid) {
        const QPoint pixel = PicDrawingGrid->mapFromGlobal(place.screen);
        // Columns and rows are shown from 1: at 10 pixels a unit, pixel 47,120 reads "5,13". Away
        // from the grid the readout is emptied.
        text = QStringLiteral("%1,%2")
                   .arg(pixel.x() / symbols::kGridPixelsPerUnit + 1)
                   .arg(pixel.y() / symbols::kGridPixelsPerUnit + 1);
    }
    setTextWhenChanged(*Label2, text);
}

void frmSymbolEditor::ShowStatusText() {
    symbols::StatusSituation situation;
    situation.tool = State().currentTool;
    situation.arcStep = State().arcStep;
    const int32_t current = symbols::CurrentEditorObject(State());
    // With nothing current, the object fields of the situation keep their defaults.
    if (current > 0) {
        const DrawingObjectShort& object = State().working[static_cast<size_t>(current)];
        situation.objectKind = object.kind;
        situation.groupContainer = object.status == tr10::kObjectGroupContainer;
    }
    situation.cursor = gridCursor(*PicDrawingGrid);
    situation.buttonDown = GETMOUSEBUTTON() == 1 && shell::CursorAndWindowUnderIt().window == PicDrawingGrid;
    const QString text = symbols::SymbolEditorStatusText(situation, shell::Program().tables.DrawingObjectTypeNames);
    // Mouse moves call this often; leaving here when the text is the same spares them the repaint
    // and the event handling below.
    if (lblStatus->text() == text) return;
    lblStatus->setText(text);
    // Painted at once, since a press may go straight into a drag or resize loop that holds up
    // ordinary painting.
    lblStatus->repaint();
    // Further presses on the grid can arrive during this call; while one is being handled,
    // m_gridPressRunning makes PicDrawingGrid_MouseDown ignore them.
    shell::ProcessPendingEvents();
}

void frmSymbolEditor::ShowArcPrompt(int32_t step) {
    const QString prompt = symbols::ArcPrompt(step);
    // A step without a prompt leaves the present status text standing.
    if (!prompt.isEmpty()) setTextWhenChanged(*lblStatus, prompt);
}

void frmSymbolEditor::HScroll1_Change() { scrollPictures(Qt::Horizontal, HScroll1->value()); }

void frmSymbolEditor::VScroll1_Change() { scrollPictures(Qt::Vertical, VScroll1->value()); }

// The grid moves to minus the scroll value, the true-size pictures to minus a
// tenth of it, along the bar's direction.
void frmSymbolEditor::scrollPictures(Qt::Orientation direction, int32_t value) {
    const auto moveAlong = [direction](QWidget* widget, int32_t position) {
        // The coordinate across the bar's direction is kept, so the two bars do not undo each
        // other's scrolling.
        direction == Qt::Horizontal ? widget->move(position, widget->y()) : widget->move(widget->x(), position);
    };
    moveAlong(PicDrawingGrid, -value);
    for (PictureBox* picture : {picOriginal, picModified}) {
        // The whole-number division keeps the small pictures on full pixels: a value of 95 moves
        // the grid to -95 and the pictures to 1 - 9 = -8.
        moveAlong(picture, kSmallPictureBorder - value / symbols::kGridPixelsPerUnit);
    }
}
