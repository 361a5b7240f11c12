// Makes the band's toggle buttons and lists (the layer buttons, the
// drawing-tool buttons, the wire toolbar, the spacing toolbar) and the
// document and label toolbars, each at its place in its panel with its icon.
// Their handlers come with the toolbars; the document and label toolbars hand
// their clicks to the documents.

#include "app/forms/shell/frmMain.h"

#include "app/base/twips.h"
#include "app/documents/bars/document_toolbar.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/label_toolbar.h"
#include "app/forms/shell/made_controls.h"
#include "app/forms/shell/toolbar_icons.h"
#include "tr10.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

using shell::TwipsToPixels;

// Builds the controls of several toolbar panels from constant tables. A table row gives an array
// index, a left edge in twips, a tooltip and a picture; a loop turns it into a child widget of the
// panel and stores the pointer in the window's array at that index. Small helpers set name,
// tooltip and geometry, so the three frmMain methods differ mainly in tables and parents. The
// panels and toolbars serve as parents and must exist before these methods run. Clicks are
// connected here for the document and label buttons, not for the others.
constexpr int32_t kButtonTop = 30;       // twips, in every toolbar panel
constexpr int32_t kButtonSide = 360;     // twips
constexpr int32_t kSpacingButtonWidth = 375;  // twips
constexpr int32_t kToolbarStep = 375;    // twips from one document or label button to the next
constexpr int32_t kToolbarLeft = 45;     // twips
constexpr int32_t kListTop = 45;         // twips
constexpr int32_t kWireListWidth = 2385; // twips
constexpr int32_t kLayoutListWidth = 2055;  // twips
constexpr int32_t kPanelHeight = 435;    // twips

// Callers choose the left edge and width; top and height are shared, so controls placed here line
// up in one row. At 15 twips to the pixel, the default 360 gives a button 24 pixels square.
void place(QWidget* control, int32_t left, int32_t width = kButtonSide) {
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(kButtonTop), TwipsToPixels(width),
                         TwipsToPixels(kButtonSide));
}

// A ribbon button of a control array at its left edge (twips) in the panel.
RibbonButton* ribbon(QWidget* panel, const QString& name, int32_t index, int32_t left, const char* tip,
                     const QIcon& icon) {
    // The index goes into the button itself, and callers also use it for the array slot and the
    // name, so these must agree.
    auto* button = named(new RibbonButton(index, panel), name);
    button->setToolTip(tip);
    button->setIcon(icon);
    place(button, left);
    return button;
}

// A button that acts while it is held, at its left edge (twips) in the panel.
QToolButton* pressButton(QWidget* panel, const QString& name, int32_t left, const char* tip, const QIcon& icon,
                         int32_t width = kButtonSide) {
    // Unlike a RibbonButton, a plain QToolButton is given no index. A handler that needs one must
    // capture it when it is connected, as createDocumentToolbars does.
    auto* button = named(new QToolButton(panel), name);
    button->setToolTip(tip);
    button->setIcon(icon);
    button->setAutoRaise(true);
    place(button, left, width);
    return button;
}

// The height comes from the list's own size hint, so it follows the font and style; the table
// values fix just the place and width.
ListComboBox* list(QWidget* panel, const QString& name, int32_t left, int32_t width, const char* tip) {
    auto* made = named(new ListComboBox(panel), name);
    made->setToolTip(tip);
    made->setGeometry(TwipsToPixels(left), TwipsToPixels(kListTop), TwipsToPixels(width), made->sizeHint().height());
    return made;
}

// A sunken divider: a grey line with a white one beside it.
void divider(QWidget* panel, int32_t left) {
    // The white line lies 15 twips right of the grey one. Starting 2 pixels down and being 4
    // shorter than the panel leaves an equal margin at both ends: a 29 pixel panel gets a 25 pixel
    // line.
    for (const auto& [at, colour] : {std::pair{left, "#808080"}, {left + 15, "#FFFFFF"}}) {
        auto* line = new QFrame(panel);
        line->setStyleSheet(QStringLiteral("background-color: %1").arg(colour));
        line->setGeometry(TwipsToPixels(at), 2, 1, TwipsToPixels(kPanelHeight) - 4);
    }
}

using Picture = ButtonPicture::Kind;

// One table row. The index is the slot in the window's control array, not the position in the row
// of buttons. The left edge is in twips and stays 0 in tables whose buttons are spaced by a
// running position.
struct PlacedButton {
    int32_t index;
    int32_t left;
    const char* tip;
    ButtonPicture picture;
};

// Indexes start at 1, so slot 0 of ribDrawingTool is not filled from here. The edges advance by
// the button width, 30 + 360 = 390, so neighbours touch.
constexpr PlacedButton kDrawingTools[] = {
    {1, 30, "Line", {Picture::DrawingTool, "", tr10::kObjectLine}},
    {2, 390, "Circle", {Picture::DrawingTool, "", tr10::kObjectCircle}},
    {3, 750, "Ellipse", {Picture::DrawingTool, "", tr10::kObjectEllipse}},
    {4, 1110, "Square Box", {Picture::DrawingTool, "", tr10::kObjectSquareBox}},
    {5, 1470, "Rectangle", {Picture::DrawingTool, "", tr10::kObjectRectangle}},
    {6, 1830, "Rounded Square Box", {Picture::DrawingTool, "", tr10::kObjectRoundedSquareBox}},
    {7, 2190, "Rounded Rectangle", {Picture::DrawingTool, "", tr10::kObjectRoundedRectangle}},
    {8, 2550, "Text Box", {Picture::DrawingTool, "", tr10::kObjectTextBox}},
};

// The index also selects the entry in the two lookup arrays of createToolbarButtons, so it must
// stay within 0 to 3. The picture value repeats it, because LayerIcon takes the same numbering.
constexpr PlacedButton kLayerButtons[] = {
    {0, 30, "Grid Layer Visibility", {Picture::Layer, "", 0}},
    {1, 405, "Grid Layer Lock", {Picture::Layer, "", 1}},
    {2, 765, "Drawing Layer Visibility", {Picture::Layer, "", 2}},
    {3, 1140, "Drawing Layer Lock", {Picture::Layer, "", 3}},
};

// Listed by position, not by index, and there is no row for index 2. The first button starts at
// 3765, 45 twips after the wire list ends at 1335 + 2385 = 3720.
constexpr PlacedButton kWireButtons[] = {
    {3, 3765, "Clear All UNLOCKED Wire Numbers", {Picture::Theme, "edit-clear"}},
    {0, 4140, "Clear All LOCKED and UNLOCKED Wire Numbers", {Picture::Theme, "edit-clear-all"}},
    {1, 4515, "Generate Wire Numbers", {Picture::Theme, "format-list-ordered"}},
};

// The picture value is a set of flags: kDown selects the vertical icon and kWider the outward
// arrows, so 0 means horizontal and narrowing. The gap between buttons 2 and 3 holds the
// horizontal spacing label and a divider.
constexpr PlacedButton kSpacingButtons[] = {
    {1, 75, "Increase The Diagrams Horizontal Spacing", {Picture::Spacing, "", ButtonPicture::kWider}},
    {2, 450, "Decrease The Diagrams Horizontal Spacing", {Picture::Spacing, "", 0}},
    {3, 1470, "Increase The Diagrams Vertical Spacing",
     {Picture::Spacing, "", ButtonPicture::kDown | ButtonPicture::kWider}},
    {4, 1845, "Decrease The Diagrams Vertical Spacing", {Picture::Spacing, "", ButtonPicture::kDown}},
};

// The document toolbar's buttons left to right; indexes 5, 9 and 10 do not exist.
constexpr PlacedButton kDocumentButtons[] = {
    {6, 0, "Undo", {Picture::Theme, "edit-undo"}},
    {7, 0, "Redo", {Picture::Theme, "edit-redo"}},
    {1, 0, "Cut", {Picture::Theme, "edit-cut"}},
    {3, 0, "Copy", {Picture::Theme, "edit-copy"}},
    {4, 0, "Paste", {Picture::Theme, "edit-paste"}},
    {8, 0, "Print", {Picture::Theme, "document-print"}},
    {2, 0, "Find/Replace", {Picture::Theme, "edit-find-replace"}},
    {11, 0, "Insert A Hyperlink", {Picture::Theme, "insert-link"}},
    {12, 0, "Insert An Image", {Picture::Theme, "insert-image"}},
    {13, 0, "Insert A Text Frame", {Picture::Theme, "insert-text-frame"}},
    {14, 0, "Insert A Text File", {Picture::Theme, "document-import"}},
    {19, 0, "Display The Header And Footer Areas", {Picture::Theme, "view-pages-overview"}},
    {15, 0, "Set The Header And Footer Properties", {Picture::Theme, "document-properties"}},
    {16, 0, "Switch Between The Header And Footer On This Page", {Picture::Theme, "go-down"}},
    {17, 0, "Goto The First Page Header Or Footer", {Picture::Theme, "go-first"}},
    {18, 0, "Goto The Second Page Header Or Footer", {Picture::Theme, "go-next"}},
};

// The label toolbar's buttons left to right.
constexpr PlacedButton kLabelButtons[] = {
    {0, 0, "Print The Labels", {Picture::Theme, "document-print"}},
    {3, 0, "Apply Wire Numbers To Labels", {Picture::Theme, "format-list-ordered"}},
    {1, 0, "Wire Label Template Setup", {Picture::Theme, "document-edit"}},
    {2, 0, "Remove The Wire Label Template", {Picture::Theme, "edit-delete"}},
};

} // namespace

// Fills panels 17 (layers), 13 (drawing tools) and 14 (wires).
void frmMain::createToolbarButtons() {
    // The four layer buttons are separate members, so their addresses are listed to let the loop
    // assign by index. This list and the names below must keep the index order of kLayerButtons,
    // or a button would land in another layer's member.
    const std::array<RibbonButton**, 4> layers = {&ribGridLayerVisible, &ribGridLayerLock, &ribDrawingLayerVisible,
                                                  &ribDrawingLayerLock};
    const std::array<const char*, 4> layerNames = {"ribGridLayerVisible", "ribGridLayerLock",
                                                   "ribDrawingLayerVisible", "ribDrawingLayerLock"};
    for (const PlacedButton& button : kLayerButtons) {
        *layers[button.index] =
            ribbon(pnlToolBar[17], layerNames[button.index], button.index, button.left, button.tip,
                   PictureIcon(button.picture));
    }
    // Both layers and the reference boxes show in a new diagram; start-up
    // releases the button of a layer an opened diagram hides.
    ribGridLayerVisible->setChecked(true);
    ribDrawingLayerVisible->setChecked(true);
    // This button is not made here, so it has to exist before this method is called.
    ribReferenceBoxes->setChecked(true);
    for (const PlacedButton& tool : kDrawingTools) {
        ribDrawingTool[tool.index] = ribbon(pnlToolBar[13], QStringLiteral("ribDrawingTool(%1)").arg(tool.index),
                                            tool.index, tool.left, tool.tip, PictureIcon(tool.picture));
    }
    // Edges are hand-set for this panel: the line style buttons end at 390 and 780, the colour
    // button runs from 900 to 1260, and the list follows at 1335.
    QFrame* wires = pnlToolBar[14];
    ribLineStyle[0] = ribbon(wires, "ribLineStyle(0)", 0, 30, "Draw Solid Connecting Wires", WireIcon(false));
    ribLineStyle[1] = ribbon(wires, "ribLineStyle(1)", 1, 420, "Draw Dashed Connecting Wires", WireIcon(true));
    ribWireColors = ribbon(wires, "ribWireColors", 0, 900, "Select Between Wire Colors or Scheme Colors",
                           WireColoursIcon());
    comboWireStyles = list(wires, "comboWireStyles", 1335, kWireListWidth, "The Current Wire Type Being Used");
    // These are press buttons rather than ribbon buttons, so they carry no index of their own
    // beyond the one in their name.
    for (const PlacedButton& button : kWireButtons) {
        ribWires[button.index] = pressButton(wires, QStringLiteral("ribWires(%1)").arg(button.index), button.left,
                                             button.tip, PictureIcon(button.picture));
    }
}

// Lays the bar out left to right. The horizontal pair ends at 450 + 375 = 825, its label runs from
// 885 to 1335 and a divider stands at 1365; the vertical pair repeats this up to the divider at
// 2730, and the text layout caption and list come last.
void frmMain::createSpacingBar() {
    QFrame* bar = pnlToolBar[15];
    for (const PlacedButton& button : kSpacingButtons) {
        ribDiagramSpacing[button.index] = pressButton(bar, QStringLiteral("ribDiagramSpacing(%1)").arg(button.index),
                                                      button.left, button.tip, PictureIcon(button.picture),
                                                      kSpacingButtonWidth);
    }
    lblDiagramSpacingX = named(new QLabel(bar), "lblDiagramSpacingX");
    lblDiagramSpacingY = named(new QLabel(bar), "lblDiagramSpacingY");
    // The labels are wider than a button, 450 twips, and are created without text.
    for (const auto& [label, left] : {std::pair{lblDiagramSpacingX, 885}, {lblDiagramSpacingY, 2250}}) {
        label->setAlignment(Qt::AlignCenter);
        place(label, left, 450);
    }
    divider(bar, 1365);
    divider(bar, 2730);
    auto* caption = named(new QLabel("Text Layout:", bar), "lblTextLayout");
    caption->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    // The caption ends at 2820 + 945 = 3765, exactly where the list begins, so a longer text
    // cannot simply be given more width. It must be placed before the loop below, which measures
    // against its width.
    place(caption, 2820, 945);
    // The caption keeps to its room before the list, in a smaller font where needed.
    QFont font = caption->font();
    // Shrinks a copy of the font by half a point at a time: 9, 8.5, 8 and so on until the text
    // fits or the size is no longer above 6. A font sized in pixels reports -1 points, so the loop
    // does not run for it.
    while (QFontMetrics(font).horizontalAdvance(caption->text()) > caption->width() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    caption->setFont(font);
    comboDiagramSpacingTextLayout =
        list(bar, "comboDiagramSpacingTextLayout", 3765, kLayoutListWidth, "The Current Text Layout Style");
    // The order fixes the list indexes: 0 is the normal layout, 1 the maximum text area.
    comboDiagramSpacingTextLayout->addItems({"Normal", "Maximum Text Area"});
    // The window owns the timer, which is neither started nor connected here.
    timerSizeGrid = named(new QTimer(this), "timerSizeGrid");
}

// Both loops place buttons by a running position instead of the tables' left edge: the third
// button stands at 45 + 2 * 375 = 795. Reordering rows therefore moves buttons without changing
// their indexes.
void frmMain::createDocumentToolbars() {
    int32_t left = kToolbarLeft;
    for (const PlacedButton& button : kDocumentButtons) {
        QToolButton* made = pressButton(ssDocumentToolbar,
                                        QStringLiteral("ribDocumentToolbar(%1)").arg(button.index), left, button.tip,
                                        PictureIcon(button.picture));
        // Being checkable makes clicked carry the new checked state, which the handler receives as
        // pressed. Without it the argument would always be false.
        made->setCheckable(true);
        // The index is copied into the lambda, since the button itself does not know it. Naming
        // the window as context ends the connection when the window is destroyed.
        connect(made, &QToolButton::clicked, this,
                [index = button.index](bool pressed) { documents::ribDocumentToolbar_Click(index, pressed); });
        ribDocumentToolbar[button.index] = made;
        left += kToolbarStep;
    }
    // The label toolbar is a separate parent, so positions start again from its own left edge.
    left = kToolbarLeft;
    for (const PlacedButton& button : kLabelButtons) {
        QToolButton* made = pressButton(ssLabelToolbar, QStringLiteral("ribLabelToolbar(%1)").arg(button.index),
                                        left, button.tip, PictureIcon(button.picture));
        // Label buttons are not checkable, so the checked state would say nothing and the handler
        // is passed a fixed true.
        connect(made, &QToolButton::clicked, this,
                [index = button.index] { ribLabelToolbar_Click(index, true); });
        ribLabelToolbar[button.index] = made;
        left += kToolbarStep;
    }
}
