// The transformer wire-style window: the turned pictures, the lists and
// wire boxes placed for the way the transformer lies, drawing a chosen
// style's wire, and its opener.

#include "app/forms/editing/frmXfmrWireStyles.h"

#include "app/base/cell_sides.h"
#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/base/wire_style_lists.h"
#include "app/editing/edit_step.h"
#include "app/editing/placed_symbol_edits.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/editing_windows.h"
#include "app/forms/editing/transformer_pictures.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

using shell::PixelsToTwips;
using shell::TwipsToPixels;

namespace {

// Shows a transformer's terminal wires over pictures of its windings and lets the user pick a
// style for each wire. The constructor builds six lists and six matching wire boxes; Setup then
// reads the transformer, tags the lists its type uses, loads the pictures, places the controls and
// selects the stored styles. Lists, wire boxes, tags and line segments share one index from 0 to
// 5. A selection, by the user or by Setup, draws the box's stored segments in the style's colour.
// The opener stores the chosen styles only when the window was not cancelled.
constexpr int32_t kStyleListWidth = 2565;
constexpr int32_t kStyleListHeight = 315;
constexpr int32_t kStyleListInset = 30;
constexpr int32_t kCentreTappedType = 5;
constexpr int32_t kThreePhaseType = 6;
constexpr int32_t kQuarterTurn = 90;
// The wire-style index (1..6) each list edits in its cell.
constexpr std::array<size_t, 6> kEditedIndex = {5, 6, 5, 6, 5, 6};

QSize twipsOf(const QSize& pixels) { return {PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height())}; }
QPoint pixelsOf(const QPoint& twips) { return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y())}; }
// Corner and size are converted separately, so a box's pixel size does not depend on where it
// lies.
QRect pixelsOf(const QRect& twips) {
    return {pixelsOf(twips.topLeft()), QSize(TwipsToPixels(twips.width()), TwipsToPixels(twips.height()))};
}

LadIndexCell cellAt(const editing::CellPlace& place) {
    LadIndexCell cell{};
    GETLADINDEX(place.rung, place.side, place.column, &cell);
    return cell;
}

} // namespace

frmXfmrWireStyles::frmXfmrWireStyles()
    : PlacedSymbolDialog("frmXfmrWireStyles", "Transformer Wire Styles", 9915, 5700) {
    PaintBackground(this, kDialogPink);
    Picture2 = new QWidget(this);
    Picture2->setObjectName("Picture2");
    SSFrame1 = new QFrame(Picture2);
    SSFrame1->setObjectName("SSFrame1");
    SSFrame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The pictures are created before the wire boxes and lists, so as earlier children of the
    // frame they lie beneath them. They stay hidden until Setup has loaded a transformer.
    for (int32_t k = 0; k < 2; ++k) {
        picLoadPicture[k] = new DrawingBox(QString("picLoadPicture(%1)").arg(k), SSFrame1);
        picLoadPicture[k]->setGeometry(TwipsRect(0, 0, 1515, 465));
        picLoadPicture[k]->hide();
    }
    for (int32_t k = 0; k < 6; ++k) makeWire(k);
    // Both buttons start at the corner; layOut gives them their places and reads their sizes, so
    // they must exist before it runs.
    Command1[0] = MakeButton("Command1(0)", "Ok", 0, 0, 1350, 405, Picture2);
    Command1[1] = MakeButton("Command1(1)", "Cancel", 0, 0, 1350, 405, Picture2);
    for (int32_t i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    layOut();
}

// Wire box k over the pictures and list k in its frame; boxes and lists 2 and 3 start hidden.
void frmXfmrWireStyles::makeWire(int32_t k) {
    const QString index = QString("(%1)").arg(k);
    picLine[k] = new DrawingBox("picLine" + index, SSFrame1);
    picLine[k]->setGeometry(TwipsRect(0, 0, 240, 570));
    picComboWireStyle[k] = new QWidget(SSFrame1);
    picComboWireStyle[k]->setObjectName("picComboWireStyle" + index);
    picComboWireStyle[k]->setGeometry(TwipsRect(0, 0, kStyleListWidth, kStyleListHeight));
    comboWireStyles[k] = new QComboBox(picComboWireStyle[k]);
    comboWireStyles[k]->setObjectName("comboWireStyles" + index);
    // The list starts 30 twips left of and above its container, which clips its left and top
    // edges. It therefore covers the container only up to 2535 of 2565 twips across.
    comboWireStyles[k]->setGeometry(TwipsRect(-kStyleListInset, -kStyleListInset, kStyleListWidth, kStyleListHeight));
    comboWireStyles[k]->setToolTip("The Current Wire Type Being Used");
    // The activated signal comes from a user's choice only, not from setCurrentIndex, which is why
    // selectStyle calls the handler itself.
    connect(comboWireStyles[k], &QComboBox::activated, this, [this, k] { comboWireStyles_Click(k); });
    const bool middle = k == 2 || k == 3;
    picLine[k]->setVisible(!middle);
    picComboWireStyle[k]->setVisible(!middle);
}

void frmXfmrWireStyles::resizeEvent(QResizeEvent*) { layOut(); }

// In twips: the frame 255 in from the corner, the buttons centred below it.
void frmXfmrWireStyles::layOut() {
    // At 9915 by 5700 twips the frame is 9405 by 4500. With buttons of 1350 by 405, Ok starts at
    // (9915 - 2700 - 300) / 2 = 3457 and both tops lie at 5055, which is 300 below the frame.
    const int32_t w = PixelsToTwips(width()), h = PixelsToTwips(height());
    Picture2->setGeometry(rect());
    SSFrame1->setGeometry(TwipsRect(255, 255, w - 510, h - 1200));
    const int32_t okWidth = PixelsToTwips(Command1[0]->width()), cancelWidth = PixelsToTwips(Command1[1]->width());
    const int32_t okLeft = (w - okWidth - cancelWidth - 300) / 2;
    const int32_t top = h - PixelsToTwips(Command1[0]->height()) - 240;
    Command1[0]->move(TwipsToPixels(okLeft), TwipsToPixels(top));
    Command1[1]->move(TwipsToPixels(okLeft + okWidth + 300), TwipsToPixels(top));
}

void frmXfmrWireStyles::Setup(int32_t r, int32_t h, int32_t c) {
    // The lists are filled before anything is selected, since selectStyle searches their entries
    // for the stored style.
    for (int32_t k = 0; k < 6; ++k) shell::RefillWireStyleCombo(*comboWireStyles[k]);
    // The lists of the first and last cells are used for every type. Tags are only ever set, never
    // cleared, so a window should be set up for one transformer only.
    for (const int32_t k : {0, 1, 4, 5}) tagList(k);
    const int32_t index = GETXFMRINDEXFROMLOCATION(r, h, c);
    // Without a transformer the lists are filled, but the pictures stay hidden and no stored style
    // is selected.
    if (index == 0) return;
    Xfmr transformer{};
    ACCESSXFMRSTRUCTURE(index, &transformer, 0);
    // Type 6 uses both middle lists and type 5 only list 3; for other types both stay hidden.
    if (transformer.type == kThreePhaseType) tagList(2);
    if (transformer.type == kThreePhaseType || transformer.type == kCentreTappedType) tagList(3);
    const XfmrLayoutCase layoutCase = LayoutCaseOf(h, transformer.rotated != 0);
    loadPictures(transformer, layoutCase);
    for (DrawingBox* box : picLine) box->SetBackColor(ScreenSchemeColour(kSchemeBackground));
    const QSize window = XfmrWindowTwips(layoutCase);
    SetClientTwips(window.width(), window.height());
    // The frame must have its new size now, because placeControls measures it next; a resize event
    // for a window not yet shown would come too late.
    layOut();
    // This must come before selectStyles: it stores the segments that selecting a style draws. The
    // other way round, the wires would be drawn from segments that are still all zero.
    placeControls(layoutCase);
    selectStyles(transformer);
    for (size_t k = 0; k < picLine.size(); ++k) {
        picComboWireStyle[k]->setVisible(m_tagged[k]);
        picLine[k]->setVisible(m_tagged[k]);
        // Raising puts the wire box above the pictures and lists it may overlap.
        picLine[k]->raise();
    }
    for (DrawingBox* picture : picLoadPicture) picture->show();
}

// The pictures turned as the transformer lies (a quarter turn for rung
// cells, half a turn more when rotated) in the screen's colours.
void frmXfmrWireStyles::loadPictures(const Xfmr& transformer, XfmrLayoutCase layoutCase) {
    const int32_t turn = (transformer.side == shell::kRungSide ? kQuarterTurn : 0) + XfmrExtraTurn(layoutCase);
    const std::array<int32_t, 2> bitmaps = {PrimaryPictureOf(transformer.type, transformer.labelled),
                                            SecondaryPictureOf(transformer.type)};
    for (size_t k = 0; k < bitmaps.size(); ++k) {
        QImage picture = TurnedPicture(TransformerPicture(bitmaps[k]), turn);
        // The background and wire colours come from the screen's scheme. ApplySkin paints the
        // frame in the same background entry, so the pictures blend into it.
        RecolourPicture(picture, ScreenSchemeColour(kSchemeBackground), ScreenSchemeColour(kSchemeWire));
        picLoadPicture[k]->SetPicture(picture);
    }
}

void frmXfmrWireStyles::placeControls(XfmrLayoutCase layoutCase) {
    // The layout is worked out in twips from the controls' present pixel sizes, so the frame must
    // be laid out and the pictures loaded beforehand.
    XfmrLayoutInput input;
    input.frame = twipsOf(SSFrame1->size());
    input.primary = twipsOf(picLoadPicture[0]->size());
    input.secondary = twipsOf(picLoadPicture[1]->size());
    input.listWidth = kStyleListWidth;
    input.twipsPerPixel = shell::TwipsPerPixel;
    // List 3 without list 2 occurs only for type 5; type 6 tags both and other types neither.
    input.centreTapOnly = !m_tagged[2] && m_tagged[3];
    const XfmrLayout layout = LayOutXfmrWireStyles(layoutCase, input);
    picLoadPicture[0]->move(pixelsOf(layout.primary));
    picLoadPicture[1]->move(pixelsOf(layout.secondary));
    for (size_t k = 0; k < picLine.size(); ++k) {
        picComboWireStyle[k]->move(pixelsOf(layout.lists[k]));
        // The box gets its size first, because the segments below are computed from its width and
        // height in pixels.
        picLine[k]->setGeometry(pixelsOf(layout.wireBoxes[k]));
        const auto i = static_cast<int32_t>(k);
        const WireBoxSegmentPair lines = XfmrWireBoxSegments(layoutCase, i, picLine[k]->width(), picLine[k]->height());
        SetWireBoxSegments(i, lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2, lines[1].x1, lines[1].y1,
                           lines[1].x2, lines[1].y2);
    }
}

// Lists 0/1 from the first cell, 2/3 from the middle cell, 4/5 from the
// last. A rotated centre-tapped transformer keeps its centre tap's style in
// the middle cell's left/top index, so list 3 shows that one.
void frmXfmrWireStyles::selectStyles(const Xfmr& transformer) {
    const std::array<editing::CellPlace, 3> cells = editing::TransformerCells(transformer);
    for (size_t k = 0; k < comboWireStyles.size(); ++k) {
        // Lists that the type does not use are left without a stored style being selected or
        // drawn.
        if (!m_tagged[k]) continue;
        // Two lists share a cell: k / 2 sends lists 0 and 1 to cell 0, 2 and 3 to cell 1, and 4
        // and 5 to cell 2.
        const LadIndexCell cell = cellAt(cells[k / 2]);
        size_t edited = kEditedIndex[k];
        if (k == 3 && transformer.type == kCentreTappedType && transformer.rotated != 0) edited = 5;
        // Wire-style indices count from 1 but the array from 0, so index 5 reads wireStyles[4].
        // List 3 normally reads wireStyles[5], but wireStyles[4] for a rotated transformer of type
        // 5.
        selectStyle(static_cast<int32_t>(k), cell.wireStyles[edited - 1]);
    }
}

// Selecting an entry draws the box's wire as a choice of the user does.
void frmXfmrWireStyles::selectStyle(int32_t k, int32_t style) {
    const int32_t position = shell::FindComboItemData(*comboWireStyles[k], style);
    // A negative position clears the selection, and then no wire is drawn.
    comboWireStyles[k]->setCurrentIndex(position);
    if (position >= 0) comboWireStyles_Click(k);
}

void frmXfmrWireStyles::SetWireBoxSegments(int32_t k, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                                           int32_t y3, int32_t x4, int32_t y4) {
    WireBoxSegments[static_cast<size_t>(k)] = {{{x1, y1, x2, y2}, {x3, y3, x4, y4}}};
}

void frmXfmrWireStyles::DrawWireBoxSegments(platform::Handle deviceContext, int32_t k, int32_t colour) {
    const auto dc = static_cast<int32_t>(deviceContext);
    const WireBoxSegmentPair& lines = WireBoxSegments[static_cast<size_t>(k)];
    LINEABS(dc, lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2, colour, 0, 0);
    // A negative x1 in the second segment means the box has only one line.
    if (lines[1].x1 >= 0) LINEABS(dc, lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2, colour, 0, 0);
}

// The new wire is drawn over the old one; the box is not cleared first.
void frmXfmrWireStyles::comboWireStyles_Click(int32_t k) {
    DrawingBox& box = *picLine[k];
    // Each entry carries its style index as item data, and the colour is looked up from that, not
    // from the entry's place in the list.
    DrawWireBoxSegments(box.hDC(), k, shell::ShownWireStyleColour(comboWireStyles[k]->currentData().toInt()));
    box.Refresh();
}

std::array<int32_t, 6> frmXfmrWireStyles::ChosenStyles() const {
    std::array<int32_t, 6> chosen{};
    for (size_t k = 0; k < chosen.size(); ++k) {
        // A list without a selection keeps the 0 from the initialisation.
        if (comboWireStyles[k]->currentIndex() >= 0) chosen[k] = comboWireStyles[k]->currentData().toInt();
    }
    return chosen;
}

void frmXfmrWireStyles::ApplySkin() {
    // The general skin goes first, so that the two backgrounds set below replace whatever it gave
    // these widgets.
    shell::SkinWindow(this);
    PaintBackground(Picture2, shell::Program().skin.SkinColors[0]);
    PaintBackground(SSFrame1, ScreenSchemeColour(kSchemeBackground));
}

void frmXfmrWireStyles::done(int result) {
    // Both accept and reject end in done, so the flag is cleared however the window closes.
    Form_Loaded = 0;
    PlacedSymbolDialog::done(result);
}

namespace editing {

void EditingWindows::ShowXfmrWireStyles(int32_t rung, int32_t side, int32_t column) {
    const std::optional<PlacedTransformer> placed = TransformerOfCell({rung, side, column});
    if (!placed) return;
    const Xfmr& transformer = placed->record;
    frmXfmrWireStyles window;
    // Setup gets the place held in the transformer's record, not the cell passed in, because it
    // looks the transformer up by that place.
    window.Setup(transformer.rung, transformer.side, transformer.column);
    shell::CenterFormOnScreen(&window);
    window.exec();
    // Cancel and the close box both set this flag; leaving here means nothing is stored or
    // redrawn.
    if (window.Form_Canceled != 0) return;
    EditStep step;
    // The step is marked as changed only when storing reports a change, while the diagram is
    // redrawn after Ok either way.
    if (StoreTransformerWireStyles(transformer, window.ChosenStyles())) step.Changed();
    shell::RedrawDiagram();
}

} // namespace editing
