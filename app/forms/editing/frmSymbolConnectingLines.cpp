// The connecting-wire window: its layout, the wires of a wire cell and of a
// symbol cell with their pointers and lists, toggling and colouring a wire,
// and its opener.

#include "app/forms/editing/frmSymbolConnectingLines.h"

#include "app/base/dialog_keys.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/wire_style_lists.h"
#include "app/editing/edit_step.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/editing_windows.h"
#include "app/forms/editing/line_shape.h"
#include "tr10.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

#include "data/cursors/pointing_hand.xpm"

// Red sits in the low byte of these colour values and blue in the third, so an orange written as
// 0xFF8000 would come out blue.
constexpr int32_t kSymbolOrange = 0x0080FF;  // RGB(255, 128, 0)
constexpr int32_t kBoxGreen = 0x00FF00;
// The symbolPointer of a plain wire cell; Setup takes values from 1 up as symbols and refuses the
// rest.
constexpr int32_t kWireCell = -1;
constexpr int32_t kBoxLength = 50;
// Odd on purpose of the geometry: a line at pixel 4 has four pixels on each side, which is why the
// offset 4 recurs wherever a box is placed or its line drawn.
constexpr int32_t kBoxThickness = 9;
constexpr int32_t kSymbolPixels = 31;
// The list's frame in pixels. listPlace works from these numbers and not from the widget, so
// makeWire must give the frame this same size.
constexpr int32_t kListWidth = 171;
constexpr int32_t kListHeight = 21;
constexpr int32_t kListInset = 2;
// The line-stub bit of wires 1 to 4.
constexpr std::array<int32_t, 4> kStubBits = {0, 2, 4, 6};

// Built when asked for, because a QPixmap needs the application object to exist, which a
// namespace-level cursor could not count on. The hot spot is pixel 12, 1.
QCursor pointingHand() { return QCursor(QPixmap(pointing_hand), 12, 1); }

int32_t engineStyleColour(int32_t index) {
    DiagramWireStyle style{};
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, index, &style);
    return shell::ShownWireColour(style.color);
}

// Whether the cell has wire i (1..6).
bool hasWire(const LadIndexCell& cell, int32_t i) {
    // Wires 1 to 4 have every second bit of one field: with lineShortBits 0x11, bits 0 and 4 are
    // set and the cell has wires 1 and 3. Wires 5 and 6 each have the low bit of a field of their
    // own.
    if (i <= 4) return (cell.lineShortBits >> kStubBits[static_cast<size_t>(i - 1)] & 1) != 0;
    return ((i == 5 ? cell.leftTopLine : cell.rightBottomLine) & 1) != 0;
}

// Where a list goes against the outer end of its pointer.
enum class ListAnchor { RightEdgeMiddle, LeftEdgeMiddle, BottomCentre, TopCentre };

// The line's two ends, and the outer end again as anchorPoint. Which end is the outer one varies:
// it is start for wires 1, 2 and 5 of a rung cell and end in the other cases.
struct PointerPlan {
    QPoint start;
    QPoint end;
    QPoint anchorPoint;
    ListAnchor anchor;
};

// The pointer line of wire i from its box, and where its list goes.
PointerPlan pointerPlan(int32_t i, bool rungCell, const QRect& box) {
    const int32_t bl = box.x(), bt = box.y(), bw = box.width(), bh = box.height();
    if (rungCell) {
        const int32_t middle = bt + bh / 2;
        // Lower wires slant down, upper ones up, and the middle ones stay level, so the three
        // lists on a side don't share a height. Wire 1 with its box at 300, 60 and 50 by 9: the
        // pointer runs from 248, 89 to 298, 64, and listPlace puts the list's corner at 77, 79.
        const int32_t outerY = i == 1 || i == 3 ? bt + bh + 20 : i == 2 || i == 4 ? bt - 20 : middle;
        if (i == 1 || i == 2 || i == 5) {
            const QPoint start(bl - 52, outerY);
            return {start, QPoint(bl - 2, middle), start, ListAnchor::RightEdgeMiddle};
        }
        const QPoint end(bl + bw + 52, outerY);
        return {QPoint(bl + bw + 2, middle), end, end, ListAnchor::LeftEdgeMiddle};
    }
    const int32_t x = bl + bw / 2;
    const bool above = i == 1 || i == 2 || i == 5;
    const QPoint start(x, above ? bt - 2 : bt + bh + 2);
    // The middle wire's pointer runs 50 pixels straight out, past the corner wires' pointers,
    // which go only 24 pixels out and 24 aside. That keeps the middle list further from the symbol
    // than its neighbours.
    if (i >= 5) {
        const QPoint end(x, above ? bt - 52 : bt + bh + 52);
        return {start, end, end, above ? ListAnchor::BottomCentre : ListAnchor::TopCentre};
    }
    const int32_t dx = i == 1 || i == 3 ? -24 : 24;
    const QPoint end(x + dx, above ? bt - 26 : bt + bh + 26);
    return {start, end, end, dx < 0 ? ListAnchor::RightEdgeMiddle : ListAnchor::LeftEdgeMiddle};
}

// Turns the anchor into the frame's top left corner. Halves are whole-number divisions: 21 / 2
// gives 10 and 171 / 2 gives 85, so a centred list sits half a pixel off.
QPoint listPlace(ListAnchor anchor, QPoint at) {
    switch (anchor) {
    case ListAnchor::RightEdgeMiddle: return {at.x() - kListWidth, at.y() - kListHeight / 2};
    case ListAnchor::LeftEdgeMiddle: return {at.x(), at.y() - kListHeight / 2};
    case ListAnchor::BottomCentre: return {at.x() - kListWidth / 2, at.y() - kListHeight};
    case ListAnchor::TopCentre: break;
    }
    return {at.x() - kListWidth / 2, at.y()};
}

// Wire i's box against the symbol box.
QPoint symbolWireBox(int32_t i, bool rungCell, const QRect& symbol) {
    const int32_t sl = symbol.x(), st = symbol.y(), sw = symbol.width(), sh = symbol.height();
    if (rungCell) {
        // In a rung cell wires 1, 2 and 5 lie left of the symbol and 3, 4 and 6 right. With a
        // 31-pixel symbol at 200, 100, wire 5 gets 150, 111: its line at pixel 4 runs along y 115,
        // the symbol's middle row.
        const int32_t left = i == 1 || i == 2 || i == 5 ? sl - kBoxLength : sl + sw;
        const int32_t top = i == 1 || i == 3 ? st + sh - 4 : i == 2 || i == 4 ? st - 4 : st + sh / 2 - 4;
        return {left, top};
    }
    // The numbering turns with the cell: here 1, 2 and 5 lie above and 3, 4 and 6 below, so wire 2
    // is at the upper right, not the upper left. The right-hand wires subtract 5 so that their
    // line falls on the symbol's last pixel column, sl + sw - 1.
    const int32_t left = i == 1 || i == 3 ? sl - 4 : i == 2 || i == 4 ? sl + sw - 5 : sl + sw / 2 - 4;
    const int32_t top = i == 1 || i == 2 || i == 5 ? st - kBoxLength : st + sh;
    return {left, top};
}

} // namespace

frmSymbolConnectingLines::frmSymbolConnectingLines()
    : PlacedSymbolDialog("frmSymbolConnectingLines", "Set Symbol Connecting Wires and Wire Styles", 9585, 5010) {
    PaintBackground(this, kDialogPink);
    Picture1[0] = new QWidget(this);
    Picture1[0]->setObjectName("Picture1(0)");
    // The symbol, wire boxes, pointers and lists are children of this inner picture and share its
    // origin, so their geometries can be combined without conversion.
    Picture1[1] = new QWidget(Picture1[0]);
    Picture1[1]->setObjectName("Picture1(1)");
    PaintBackground(Picture1[1], 0xFFFFFF);
    picSymbol = new DrawingBox("picSymbol", Picture1[1]);
    picSymbol->SetBackColor(kSymbolOrange);
    picSymbol->resize(kSymbolPixels, kSymbolPixels);
    picSymbol->hide();
    lineLineSymbol = new LineShape("lineLineSymbol", Picture1[1]);
    lineLineSymbol->hide();
    // The template: placeSymbolWire copies its border style and colour to pointers 1 to 6, and it
    // stays hidden itself.
    lineWireStylePointer[0] = new LineShape("lineWireStylePointer(0)", Picture1[1]);
    lineWireStylePointer[0]->hide();
    for (int32_t i = 1; i <= 6; ++i) makeWire(i);
    SSPanel1 = MakePanel("SSPanel1",
                         "Click on the highlighted area of the connecting wire to toggle between solid and dotted.",
                         0, 0, 7665, 600, Picture1[0]);
    SSPanel1->setAlignment(Qt::AlignCenter);
    SSPanel1->setWordWrap(true);
    Command1[0] = MakeButton("Command1(0)", "Ok", 0, 0, 1350, 390, Picture1[0]);
    Command1[1] = MakeButton("Command1(1)", "Cancel", 0, 0, 1350, 390, Picture1[0]);
    for (int32_t i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    // The panel and buttons were made at 0, 0 and get their places only here.
    layOut();
}

// Wire i's clickable box with its line, and its list in its frame.
void frmSymbolConnectingLines::makeWire(int32_t i) {
    const QString index = QString("(%1)").arg(i);
    picConnectingLine[i] = new DrawingBox("picConnectingLine" + index, Picture1[1]);
    picConnectingLine[i]->SetBackColor(kBoxGreen);
    picConnectingLine[i]->setCursor(pointingHand());
    picConnectingLine[i]->hide();
    Line1[i] = new LineShape("Line1" + index, picConnectingLine[i]);
    Line1[i]->SetBorderStyle(LineShape::kDotted);
    // The list lives in a frame of its own, so showing, hiding or moving the frame carries the
    // list along.
    picComboWireStyle[i] = new QWidget(Picture1[1]);
    picComboWireStyle[i]->setObjectName("picComboWireStyle" + index);
    picComboWireStyle[i]->resize(kListWidth, kListHeight);
    picComboWireStyle[i]->hide();
    comboWireStyles[i] = new QComboBox(picComboWireStyle[i]);
    comboWireStyles[i]->setObjectName("comboWireStyles" + index);
    // Shifted up and left by 2 pixels, so that the frame clips the list's top and left border.
    comboWireStyles[i]->setGeometry(-kListInset, -kListInset, kListWidth, kListHeight);
    comboWireStyles[i]->setToolTip("The Current Wire Type Being Used");
    connect(picConnectingLine[i], &DrawingBox::MouseDown, this, [this, i] { picConnectingLine_MouseDown(i); });
    // QComboBox sends activated only for a user's choice, so the selection made by selectStyle
    // during Setup doesn't run the colour handler.
    connect(comboWireStyles[i], &QComboBox::activated, this, [this, i] { comboWireStyles_Click(i); });
}

void frmSymbolConnectingLines::resizeEvent(QResizeEvent*) { layOut(); }

// Places the fixed parts and centres the symbol, but leaves the wires alone; those are placed by
// Setup against the result. The lower part of the window is kept for the text and buttons: at 640
// by 400 the picture is 590 by 270 and the text begins right below it, at y 295.
void frmSymbolConnectingLines::layOut() {
    const int32_t w = width(), h = height();
    Picture1[0]->setGeometry(0, 0, w, h);
    Picture1[1]->setGeometry(25, 25, w - 50, h - 130);
    SSPanel1->setGeometry(25, 25 + h - 130, w - 50, SSPanel1->height());
    picSymbol->move((Picture1[1]->width() - picSymbol->width()) / 2,
                    (Picture1[1]->height() - picSymbol->height()) / 2);
    const int32_t okWidth = Command1[0]->width(), cancelWidth = Command1[1]->width();
    // The two buttons are centred as a pair with 50 pixels between them: two 90-pixel buttons in a
    // width of 640 start at 205 and 345.
    const QPoint ok((w - okWidth - cancelWidth - 50) / 2, h - Command1[0]->height() - 20);
    Command1[0]->move(ok);
    Command1[1]->move(ok.x() + okWidth + 50, ok.y());
}

int32_t frmSymbolConnectingLines::Setup(int32_t r, int32_t h, int32_t c) {
    // Refused before anything is stored, so the window keeps the cell address it had.
    if (r < 1 || c < 1) return -1;
    m_rung = r;
    m_side = h;
    m_column = c;
    for (int32_t i = 1; i <= 6; ++i) {
        picConnectingLine[i]->hide();
        picConnectingLine[i]->SetBackColor(ScreenSchemeColour(kSchemeHighlight));
        // Cleared for all six wires before the cell is read, so after a return of -2 ChosenWires
        // yields no choice at all.
        m_shown[static_cast<size_t>(i)] = false;
        const bool rungCell = h != 0;
        picConnectingLine[i]->resize(rungCell ? kBoxLength : kBoxThickness, rungCell ? kBoxThickness : kBoxLength);
        Line1[i]->SetEnds(rungCell ? QPoint(0, 4) : QPoint(4, 0), rungCell ? QPoint(50, 4) : QPoint(4, 50));
    }
    LadIndexCell cell{};
    GETLADINDEX(r, h, c, &cell);
    if (cell.symbolPointer == kWireCell) {
        setupWireCell(cell);
    } else if (cell.symbolPointer >= 1) {
        setupSymbolCell(cell);
    } else {
        return -2;
    }
    return 0;
}

// Two halves 40 pixels apart with one list above them; the middle segment bridges the gap.
void frmSymbolConnectingLines::setupWireCell(const LadIndexCell& cell) {
    const bool rungCell = m_side != 0;
    SetClientTwips(6000, rungCell ? 4500 : 6000);
    // While the window is hidden Qt holds back its resize event, so layOut is called directly; the
    // positions below depend on the new size of Picture1(1).
    layOut();
    shell::RefillWireStyleCombo(*comboWireStyles[5]);
    const int32_t t = Picture1[1]->width() / 2;
    const int32_t u = Picture1[1]->height();
    DrawingBox& first = *picConnectingLine[5];
    // The halves and the gap take 50 + 40 + 50 pixels, so a rung cell's pair starts 70 left of the
    // centre. In a column cell the pair starts at y 60, below the list, which ends at 41.
    first.move(rungCell ? QPoint(t - 70, u / 2 - 4) : QPoint(t - 4, 60));
    picComboWireStyle[5]->move(t - kListWidth / 2, 20);
    picComboWireStyle[5]->show();
    // One list serves both halves, so it starts from the style of wire 5.
    selectStyle(5, cell.wireStyles[4]);
    first.show();
    const QRect box = first.geometry();
    picConnectingLine[6]->move(rungCell ? QPoint(box.x() + box.width() + 40, box.y())
                                        : QPoint(box.x(), box.y() + box.height() + 40));
    picConnectingLine[6]->show();
    for (int32_t i = 5; i <= 6; ++i) {
        m_shown[static_cast<size_t>(i)] = true;
        showWireLine(i, cell);
    }
    const QRect second = picConnectingLine[6]->geometry();
    if (rungCell) {
        lineLineSymbol->SetEnds({box.x() + box.width(), box.y() + 4}, {second.x(), box.y() + 4});
    } else {
        lineLineSymbol->SetEnds({box.x() + 4, box.y() + box.height()}, {box.x() + 4, second.y()});
    }
    // Must follow showWireLine for both halves, since the bridge takes its look from their lines.
    bridgeWireHalves();
    lineLineSymbol->show();
}

void frmSymbolConnectingLines::setupSymbolCell(const LadIndexCell& cell) {
    const bool rungCell = m_side != 0;
    for (int32_t i = 1; i <= 6; ++i) shell::RefillWireStyleCombo(*comboWireStyles[i]);
    // Size first, layout second, wires third: placeSymbolWire reads the symbol's geometry, which
    // layOut has to centre in the resized picture beforehand.
    SetClientTwips(rungCell ? 10200 : 9000, rungCell ? 6000 : 7800);
    layOut();
    for (int32_t i = 1; i <= 6; ++i) {
        // A wire the cell lacks keeps m_shown false, and ChosenWires then leaves its entry empty.
        if (!hasWire(cell, i)) continue;
        placeSymbolWire(i);
        selectStyle(i, cell.wireStyles[i - 1]);
        picConnectingLine[i]->show();
        m_shown[static_cast<size_t>(i)] = true;
    }
    for (int32_t i = 1; i <= 6; ++i) {
        if (m_shown[static_cast<size_t>(i)]) showWireLine(i, cell);
    }
    picSymbol->Cls();
    const PaneRect box{0, 0, kSymbolPixels - 1, kSymbolPixels - 1};
    DRAWSYMBOL(static_cast<int32_t>(picSymbol->hDC()), m_rung, m_side, m_column, &box, 0, 1, 1.0f);
    picSymbol->Refresh();
    picSymbol->show();
}

// Box i against the symbol box, its pointer line from the template and its list at the pointer's outer end.
void frmSymbolConnectingLines::placeSymbolWire(int32_t i) {
    const bool rungCell = m_side != 0;
    picConnectingLine[i]->move(symbolWireBox(i, rungCell, picSymbol->geometry()));
    // Made on first need and reused by later calls of Setup; Picture1(1) owns it as its parent.
    if (lineWireStylePointer[i] == nullptr) {
        lineWireStylePointer[i] = new LineShape(QString("lineWireStylePointer(%1)").arg(i), Picture1[1]);
    }
    const PointerPlan plan = pointerPlan(i, rungCell, picConnectingLine[i]->geometry());
    lineWireStylePointer[i]->SetBorderStyle(lineWireStylePointer[0]->BorderStyle());
    lineWireStylePointer[i]->SetBorderColor(lineWireStylePointer[0]->BorderColor());
    lineWireStylePointer[i]->SetEnds(plan.start, plan.end);
    picComboWireStyle[i]->move(listPlace(plan.anchor, plan.anchorPoint));
    lineWireStylePointer[i]->show();
    picComboWireStyle[i]->show();
}

void frmSymbolConnectingLines::showWireLine(int32_t i, const LadIndexCell& cell) {
    // Bit i - 1 belongs to wire i: lineStyleBits 0x12 makes wires 2 and 5 dotted.
    const bool dotted = (cell.lineStyleBits >> (i - 1) & 1) != 0;
    Line1[i]->SetBorderStyle(dotted ? LineShape::kDotted : LineShape::kSolid);
    Line1[i]->SetBorderColor(engineStyleColour(cell.wireStyles[i - 1]));
}

void frmSymbolConnectingLines::bridgeWireHalves() {
    // One dotted half is enough to make the bridge dotted; its colour comes from wire 5 alone.
    const bool dotted = Line1[5]->Dotted() || Line1[6]->Dotted();
    lineLineSymbol->SetBorderStyle(dotted ? LineShape::kDotted : LineShape::kSolid);
    lineLineSymbol->SetBorderColor(Line1[5]->BorderColor());
}

void frmSymbolConnectingLines::selectStyle(int32_t i, int32_t style) {
    // An index of -1 leaves the list without a selection, and ChosenWires then reports no style
    // for that wire.
    comboWireStyles[i]->setCurrentIndex(shell::FindComboItemData(*comboWireStyles[i], style));
}

bool frmSymbolConnectingLines::isWireCell() const {
    return GETLADINDEXSYMBOLPTR(m_rung, m_side, m_column) == kWireCell;
}

void frmSymbolConnectingLines::picConnectingLine_MouseDown(int32_t i) {
    // Changes only the line on screen, which is itself the record of the choice: ChosenWires reads
    // it back through Dotted.
    Line1[i]->SetBorderStyle(Line1[i]->Dotted() ? LineShape::kSolid : LineShape::kDotted);
    if (isWireCell()) bridgeWireHalves();
}

void frmSymbolConnectingLines::comboWireStyles_Click(int32_t i) {
    const int32_t colour = shell::ShownWireStyleColour(comboWireStyles[i]->currentData().toInt());
    Line1[i]->SetBorderColor(colour);
    // A plain wire has just list 5, so its colour goes to the second half and the bridge as well.
    if (!isWireCell()) return;
    Line1[6]->SetBorderColor(colour);
    lineLineSymbol->SetBorderColor(colour);
}

std::array<std::optional<editing::WireChoice>, 6> frmSymbolConnectingLines::ChosenWires() const {
    std::array<std::optional<editing::WireChoice>, 6> wires;
    const bool wireCell = isWireCell();
    for (int32_t i = 1; i <= 6; ++i) {
        if (!m_shown[static_cast<size_t>(i)]) continue;
        // Both halves of a plain wire share the style of list 5 but keep their own dotting. With
        // style 3 chosen and only the second half dotted, entry 4 is solid with style 3 and entry
        // 5 dotted with style 3.
        const QComboBox& list = *comboWireStyles[wireCell ? 5 : i];
        editing::WireChoice choice{Line1[i]->Dotted(), std::nullopt};
        if (list.currentIndex() >= 0) choice.style = list.currentData().toInt();
        wires[static_cast<size_t>(i - 1)] = choice;
    }
    return wires;
}

void frmSymbolConnectingLines::ApplySkin() {
    shell::SkinWindow(this);
    const int32_t skin = shell::Program().skin.SkinColors[0];
    PaintBackground(Picture1[0], skin);
    PaintBackground(SSPanel1, skin);
    PaintBackground(Picture1[1], ScreenSchemeColour(kSchemeBackground));
    picSymbol->SetBackColor(ScreenSchemeColour(kSchemeBackground));
}

void frmSymbolConnectingLines::Command1_Click(int32_t index) {
    if (index == 1) {
        PRV_Cancel = true;
        reject();
    } else {
        accept();
    }
}

namespace editing {

void EditingWindows::ShowSymbolConnectingLines(int32_t rung, int32_t side, int32_t column) {
    frmSymbolConnectingLines window;
    window.Setup(rung, side, column);
    window.exec();
    // Setup's result isn't kept, so the address is checked again here; a cell refused with -2
    // merely gives six empty choices.
    if (!window.PRV_Cancel && rung >= 1 && column >= 1) {
        EditStep step;
        // The step is marked as changed only when storing reports a change. It goes out of scope
        // before the redraw, which also runs after Cancel.
        if (StoreWireChoices({rung, side, column}, window.ChosenWires())) step.Changed();
    }
    shell::RedrawDiagram();
}

} // namespace editing
