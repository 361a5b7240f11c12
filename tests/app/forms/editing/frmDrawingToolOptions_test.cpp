// The Drawing Tool Options window over the real main window: what Setup
// shows for a tool and for selections, and what its controls change.

#include "app/forms/editing/frmDrawingToolOptions.h"

#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/palette_grid.h"
#include "app/base/standard_colors.h"
#include "app/editing/drawing_options.h"
#include "app/editing/drawing_tools.h"
#include "app/editing/input_poll.h"
#include "app/editing/text_edits.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/drawing_option_pictures.h"
#include "app/forms/editing/selected_drawing_objects.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/shell/command_dispatch.h"
#include "platform/text/cp1252.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/wait_until.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <array>
#include <functional>
#include <vector>

namespace {

using shell::Program;
using testing_support::addDrawingObject;
using testing_support::InputStep;

// These type numbers serve three ways here: as the type passed to addDrawingObject, as the value
// of DrawingToolKind, and as the index into DrawingObjectTypeNames. DrawingToolKind 0 means that
// no tool is on.
constexpr int32_t kRectangle = 3;
constexpr int32_t kLine = 2;
constexpr int32_t kTextBox = 10;
constexpr int32_t kCircle = 17;

// Returns a copy, so an edit to the result does not reach the layer until
// SETDRAWINGOBJECTSTRUCTURE writes it back, as changeObject does.
DrawingObject layerObject(int32_t n) {
    DrawingObject object{};
    GETDRAWINGOBJECTSTRUCTURE(0, n, &object);
    return object;
}
// Reads the layer anew at each call, so it can be used on both sides of an action. The value is a
// slot number: 0 is the left edge, 1 the top, and the tr10 constants name others.
int32_t objectValue(int32_t n, int32_t value) { return layerObject(n).values[value]; }
// Reads the object, lets the callback edit the copy and writes the whole structure back, so fields
// the callback leaves alone keep their values. A change made to the layer from inside the callback
// would be overwritten by that copy.
void changeObject(int32_t n, const std::function<void(DrawingObject&)>& change) {
    DrawingObject object = layerObject(n);
    change(object);
    SETDRAWINGOBJECTSTRUCTURE(0, n, &object);
}
void setValue(int32_t n, int32_t value, int32_t to) {
    changeObject(n, [value, to](DrawingObject& object) { object.values[value] = to; });
}

// Adds the options window to the design-input fixture. The window hangs on the shared Program()
// state, so what SetUp puts there for these tests is taken out again in TearDown.
class DrawingToolOptionsTest : public testing_support::DesignInputTest {
public:
    void SetUp() override {
        // The base set-up comes first, as the main window and the Program() state used below
        // belong to it. The type names, the font list and the tool's font are in place before the
        // options window is loaded and initialised.
        DesignInputTest::SetUp();
        auto& names = Program().tables.DrawingObjectTypeNames;
        names[kLine] = "Line";
        names[kRectangle] = "Rectangle";
        names[kTextBox] = "Text Frame";
        names[kCircle] = "Circle";
        shell::BuildFontList();
        Program().designInput.DrawingTool.FontName = "Arial";
        Program().designInput.DrawingTool.FontSize = 10;
        editing::LoadDrawingOptionsWindow();
        editing::InitializeDrawingOptionsWindow();
        window().show();
        // From here on the kernel clock stands still unless a test advances it, so the repeat
        // timings in playOnClock come out the same on a slow machine.
        platform::kernel::useManualClock(1000, {0, 0, 1, 0});
    }
    void TearDown() override {
        // The options window goes before the base fixture is taken down. The type names and
        // CopyDataKind live in Program(), which outlasts one test, so they are put back to empty
        // and 0 for the next.
        delete shell::WidgetOf(Program().windows.DrawingOptionsWindow);
        Program().tables.DrawingObjectTypeNames = {};
        Program().session.CopyDataKind = 0;
        DesignInputTest::TearDown();
    }

    // Valid between SetUp and TearDown, while DrawingOptionsWindow points to a loaded window. The
    // result is dereferenced without a check, so a call outside that span has no window to return.
    static frmDrawingToolOptions& window() {
        return *dynamic_cast<frmDrawingToolOptions*>(Program().windows.DrawingOptionsWindow);
    }
    // The sections shown, top to bottom, by their Picture2 index.
    static std::vector<int32_t> shownSections() {
        // Pairs of top edge and index: sorting them orders by position first. Sections 1, 5 and 7
        // with tops at 0, 90 and 40 give {1, 7, 5}.
        std::vector<std::pair<int, int32_t>> shown;
        // Index 0 is left out because Picture2[0] is the page that holds the sections and moves
        // when the window scrolls.
        for (int32_t i = 1; i <= 7; ++i) {
            const QFrame* section = window().Picture2[static_cast<size_t>(i)];
            // isVisibleTo asks whether the section would show if the window did, so the answer
            // does not depend on the window being on screen. An index without a section is passed
            // over.
            if (section != nullptr && section->isVisibleTo(&window())) shown.emplace_back(section->y(), i);
        }
        std::sort(shown.begin(), shown.end());
        std::vector<int32_t> order;
        for (const auto& [top, index] : shown) order.push_back(index);
        return order;
    }
    // Every control the page shows lies inside the window, and the window on the screen's work area.
    static void expectWholePageInSight() {
        frmDrawingToolOptions& w = window();
        // frameGeometry includes the title bar and borders, so these too have to fit in the work
        // area.
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
        // findChildren goes down through the sections to the controls nested in them. Their own
        // coordinates are relative to their parents, hence the mapTo before the comparison with
        // the window's rectangle.
        for (const QWidget* control : w.findChildren<QWidget*>()) {
            if (!control->isVisibleTo(&w)) continue;
            const QRect place(control->mapTo(&w, QPoint(0, 0)), control->size());
            EXPECT_TRUE(w.rect().contains(place)) << control->objectName().toStdString() << " at y "
                                                  << place.top() << " to " << place.bottom() << " of "
                                                  << w.height();
        }
    }
    // The tests pass status 1 for an object selected alone and 2 for each object of a multiple
    // selection.
    static void select(int32_t object, int32_t status) { SETDRAWINGOBJECTSTATUS(0, object, status); }
    static int32_t fullSizeTop(int32_t object) {
        // Has to run before the read: it sets the object's values, and the top edge is then taken
        // from slot 1.
        SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2, object);
        return layerObject(object).values[1];
    }
    // The pictures are there to be looked at; no expectation reads them back.
    static void save(const char* name) { window().grab().save(QStringLiteral("/tmp/shots/%1.png").arg(name)); }

    // The middle of palette cell n of the window's layout.
    static QPoint paletteCell(int32_t n) {
        // Has to equal the layout the window itself uses for Picture1. If that changes, the points
        // found here land on other cells.
        const shell::PaletteLayout layout{3, 3, 0, 16, 8, 2, 16, 1, 16, 1};
        QRect cell;
        // Tries the points row by row with the window's own hit test until one falls in cell n,
        // then uses the rectangle which that call filled in. The centre keeps the press clear of
        // the cell's borders. If no point in the 160 by 60 area belongs to n, the result is the
        // point (0, 0).
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 160; ++x) {
                if (shell::GetPaletteCellAtPoint(x, y, layout, cell) == n) return cell.center();
            }
        }
        return {};
    }
    // Runs the script; every read of the buttons moves the clock on by the step.
    void playOnClock(std::vector<InputStep> steps, uint32_t stepMilliseconds) {
        // The clock moves in the ProcessEvents hook, which the button loop runs at each turn: 58
        // turns of 6 ms make 348 ms. The hook is taken out after the script, so a later play()
        // leaves the clock alone.
        Program().seams.ProcessEvents = [stepMilliseconds] { platform::kernel::advanceManualClock(stepMilliseconds); };
        play(std::move(steps));
        Program().seams.ProcessEvents = nullptr;
    }
};

// One row of the table below: how to bring about the state, and what the window must show for it
// after Setup.
struct SetupCase {
    const char* name;
    // Runs after the tool has been switched off and the layer emptied, so a case sets up just what
    // differs from that.
    std::function<void()> arrange;
    const char* caption;
    // Picture2 indices from top to bottom, in the form shownSections returns them.
    std::vector<int32_t> sections;
    bool selectionUsable;  // command rows, next/previous and filters
    bool styleUsable;      // palette, line styles, Order and Position
    bool sizeUsable;
    // The state of the Group box is kept apart from whether it can be clicked: for a text box and
    // a line selected together it is unchecked but usable.
    Qt::CheckState grouped;
    bool groupedUsable;
    Qt::CheckState locked;
    bool lockedUsable;
    bool anchorUsable;
    // True just for the two tool cases. With existing objects the Auto box is disabled.
    bool autoUsable;
};

// The cases share one window and run in turn, so Setup also has to undo what the case before left:
// a section shown for the text-box tool must be gone again for the next case.
TEST_F(DrawingToolOptionsTest, SetupShowsTheToolOrTheSelection) {
    // Read across the rows: a tool has style but no commands, a size can be set for one unlocked
    // object, and the Group box is usable when two objects are selected. Locking takes style, size
    // and anchoring away but leaves the Locked box usable, so the object can be unlocked.
    const SetupCase cases[] = {
        {"rectangle tool", [] { Program().designInput.DrawingToolKind = kRectangle; }, "Rectangle",
         {1, 7, 5, 4, 2}, false, true, false, Qt::Unchecked, false, Qt::Unchecked, false, true, true},
        {"one rectangle", [] { select(addDrawingObject(kRectangle, 10, 10, 60, 40), 1); }, "Rectangle",
         {1, 7, 5, 4, 2}, true, true, true, Qt::Unchecked, false, Qt::Unchecked, true, true, false},
        {"a circle", [] { select(addDrawingObject(kCircle, 10, 10, 60, 60), 1); }, "Circle", {1, 7, 5, 4, 2}, true,
         true, true, Qt::Unchecked, false, Qt::Unchecked, true, true, false},
        {"two of one group",
         [] {
             select(addDrawingObject(kRectangle, 10, 10, 60, 40), 2);
             select(addDrawingObject(kRectangle, 80, 10, 120, 40), 2);
             // The layer was emptied before arrange, so the two objects just added have the
             // numbers 1 and 2.
             for (int32_t n = 1; n <= 2; ++n) changeObject(n, [](DrawingObject& object) { object.group = 1; });
             // Called once status and group number are set on both objects, so that the container
             // is made from their final state.
             CREATEDOGROUPCONTAINER(0);
         },
         "Multiple Rectangles", {1, 7, 5, 4, 2}, true, true, false, Qt::Checked, true, Qt::Unchecked, true, false,
         false},
        {"a locked object", [] { select(addDrawingObject(kRectangle, 10, 10, 60, 40, true), 1); }, "Rectangle",
         {1, 7, 5, 4, 2}, true, false, false, Qt::Unchecked, false, Qt::Checked, true, false, false},
        {"text box and line",
         [] {
             // A text box and a line have no last section in common: neither 4 and 2, shown for
             // rectangles, nor 3, shown for the text box, is expected.
             select(addDrawingObject(kTextBox, 10, 10, 60, 40), 2);
             select(addDrawingObject(kLine, 80, 10, 120, 40), 2);
             CREATEDOGROUPCONTAINER(0);
         },
         "Mixed Objects", {1, 7, 5}, true, true, false, Qt::Unchecked, true, Qt::Unchecked, true, true, false},
        {"text-box tool", [] { Program().designInput.DrawingToolKind = kTextBox; }, "Text Box", {1, 7, 5, 3}, false,
         true, false, Qt::Unchecked, false, Qt::Unchecked, false, true, true},
        {"nothing", [] { addDrawingObject(kRectangle, 10, 10, 60, 40); }, "Mixed Drawing Objects", {1, 7, 5, 2}, true,
         false, false, Qt::Unchecked, false, Qt::Unchecked, true, false, false},
    };
    // The window as start-up places it by default, here low on the screen.
    const QRect room = window().screen()->availableGeometry();
    // 7545 / 15 is 503 pixels. With its lower edge at the bottom of the work area the window has
    // no room to grow downwards, so a higher page passes expectWholePageInSight only if Setup also
    // moves the window up.
    window().setGeometry(room.left() + 600, room.bottom() - 7545 / 15, window().width(), 7545 / 15);
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to no tool and no objects. The tool's anchor is switched on again because the Auto
        // box is disabled while the anchor is off, and autoUsable could then not come out true.
        Program().designInput.DrawingToolKind = 0;
        Program().designInput.DrawingTool.AnchorToGrid = 1;
        Program().designInput.DrawingTool.AutoAdjustSize = 1;
        RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 0);
        c.arrange();
        // Comes after arrange, as Setup takes the tool and the selection as they stand at the
        // call.
        window().Setup(-1, -1);
        frmDrawingToolOptions& w = window();
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_EQ(shownSections(), c.sections);
        EXPECT_EQ(w.pnlMenu[0]->isEnabled(), c.selectionUsable);
        EXPECT_EQ(w.ribNextObject[1]->isEnabled(), c.selectionUsable);
        EXPECT_EQ(w.chkTextboxes->isEnabled(), c.selectionUsable);
        EXPECT_EQ(w.Picture1->isEnabled(), c.styleUsable);
        EXPECT_EQ(w.optLine[0]->isEnabled(), c.styleUsable);
        // Order and Position act on objects that exist. A tool has a usable style but nothing to
        // reorder or move, so both conditions have to hold.
        EXPECT_EQ(w.ribZorder[0]->isEnabled(), c.styleUsable && c.selectionUsable);
        EXPECT_EQ(w.ribMove[0]->isEnabled(), c.styleUsable && c.selectionUsable);
        EXPECT_EQ(w.ribSize[0]->isEnabled(), c.sizeUsable);
        EXPECT_EQ(w.chkGroup->checkState(), c.grouped);
        EXPECT_EQ(w.chkGroup->isEnabled(), c.groupedUsable);
        EXPECT_EQ(w.chkLocked->checkState(), c.locked);
        EXPECT_EQ(w.chkLocked->isEnabled(), c.lockedUsable);
        EXPECT_EQ(w.chkLockToGrid[0]->isEnabled(), c.anchorUsable);
        EXPECT_EQ(w.chkLockToGrid[1]->isEnabled(), c.autoUsable);
        EXPECT_TRUE(w.ssframe1->isHidden());
        expectWholePageInSight();
        std::string name = std::string("drawing_options_") + c.name;
        // The case name becomes part of a file name: "one rectangle" is saved as
        // drawing_options_one_rectangle.png.
        std::replace(name.begin(), name.end(), ' ', '_');
        save(name.c_str());
    }
}

// Two selected text boxes that differ in bold and in anchoring: the window must show neither value
// as if it held for both.
TEST_F(DrawingToolOptionsTest, MixedValuesShowGreyBoxesNoOptionAndMixedStylePictures) {
    const int32_t first = addDrawingObject(kTextBox, 10, 10, 60, 40);
    const int32_t second = addDrawingObject(kTextBox, 80, 10, 130, 40);
    // 1 << 4 is 16, the bit for bold. Set in one box and clear in the other, it makes the
    // selection's bold mixed.
    setValue(first, tr10::kValueTextStyle, 1 << 4);
    setValue(second, tr10::kValueTextStyle, 0);
    select(first, 2);
    select(second, 2);
    // Acts on the highlighted objects, so it follows the two selections. It gives both boxes the
    // same anchor state; the next step then changes the first box alone, and in the other order
    // that difference would be wiped out.
    SETDOHIGHLIGHTEDOBJECTSLOCKTOGRID(0, 0);
    changeObject(first, [](DrawingObject& object) { object.optionBits = 2; });
    CREATEDOGROUPCONTAINER(0);
    window().Setup(-1, -1);
    EXPECT_EQ(window().windowTitle(), "Multiple Text Boxes");
    EXPECT_EQ(window().HelpContextID(), 8070);
    EXPECT_EQ(window().chkLockToGrid[0]->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(window().ribTextBold->isChecked());
    // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and compared as
    // images. The true asks for the mixed version of the Bold picture.
    EXPECT_EQ(window().ribTextBold->icon().pixmap(16).toImage(),
              QIcon(drawing_options::TextStylePicture(drawing_options::TextStyle::Bold, true)).pixmap(16).toImage());
    save("drawing_options_text_boxes");
}

// The rectangle in the layer is not selected. It is there to show that a colour chosen for the
// tool leaves existing objects alone.
TEST_F(DrawingToolOptionsTest, ARightPressOnTheRectangleToolsPaletteSetsItsFillColourOnly) {
    const int32_t object = addDrawingObject(kRectangle, 10, 10, 60, 40);
    DrawingObject before{};
    GETDRAWINGOBJECTSTRUCTURE(0, object, &before);
    Program().designInput.DrawingToolKind = kRectangle;
    window().Setup(-1, -1);
    QTest::mousePress(window().Picture1, Qt::RightButton, {}, paletteCell(4));
    // Checked between press and release: the colour is taken at the press. Palette cell 4 stands
    // for QBColor(4).
    EXPECT_EQ(Program().designInput.DrawingTool.FillColor, shell::QBColor(4));
    EXPECT_EQ(window().picColor[1]->palette().color(QPalette::Window), shell::QtColour(shell::QBColor(4)));
    save("drawing_options_palette_pressed");
    QTest::mouseRelease(window().Picture1, Qt::RightButton, {}, paletteCell(4));
    DrawingObject after{};
    GETDRAWINGOBJECTSTRUCTURE(0, object, &after);
    // Compares the whole structures, so a change to any field of the object fails the test, not
    // just one to its colours.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "a tool's style is no change of the diagram";
}

TEST_F(DrawingToolOptionsTest, ALeftPressColoursTheSelectionAndMarksTheDiagramModified) {
    select(addDrawingObject(kRectangle, 10, 10, 60, 40), 1);
    window().Setup(-1, -1);
    // Passing 0 clears the modified flag and passing 2 reads it. Clearing it after the object is
    // added and Setup has run leaves the click as the sole cause of a flag found set below.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    QTest::mouseClick(window().Picture1, Qt::LeftButton, {}, paletteCell(12));
    EXPECT_EQ(GETHIGHLIGHTEDOBJECTSFORECOLOR(drawing_options::LayerObjectTable(), drawing_options::LayerObjectCount()),
              shell::QBColor(12));
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
}

TEST_F(DrawingToolOptionsTest, HoldingMoveUpRepeatsOnTheClockUntilTheRelease) {
    // The expectations count single pixels, so the snap grid must not round the moves.
    SETSNAPGRIDENABLED(0);
    const int32_t object = addDrawingObject(kRectangle, 100, 300, 160, 340);
    select(object, 1);
    window().Setup(-1, -1);
    QToolButton* up = window().ribMove[0];
    const QPoint middle = up->rect().center();
    // Each read of the buttons is one turn of 6 ms: 58 reads end at 348 ms.
    playOnClock({{1, {}, up, middle, 58}}, 6);
    // 58 reads of 6 ms end at 348 ms, just short of the 350 ms at which repeating starts, so the
    // object has made the first step alone and its top is at 299.
    EXPECT_EQ(fullSizeTop(object), 300 - 1) << "one pixel up at once, no more before 0.35 s";
    // The first repeat at read 59 (354 ms), then one every 10 ms: every second
    // read up to read 79; the 20 reads after the release move nothing.
    playOnClock({{1, {}, up, middle, 79}, {0, {}, up, middle, 20}}, 6);
    // This press starts from 299. It moves one pixel at once, one at read 59 and one at each of
    // the reads 61, 63 and so on to 79, which are 10 more: 12 in all, so the top ends at 287.
    EXPECT_EQ(fullSizeTop(object), 300 - 1 - (1 + 1 + 10));
    // The loop reads the buttons itself while the mouse is held, so the button must also be seen
    // to come up when that loop ends.
    EXPECT_FALSE(up->isDown());
}

TEST_F(DrawingToolOptionsTest, ADoubleClickOnAButtonCountsTwice) {
    // As in the test before, a step has to be one pixel for the sum below to hold.
    SETSNAPGRIDENABLED(0);
    const int32_t object = addDrawingObject(kRectangle, 100, 300, 160, 340);
    select(object, 1);
    window().Setup(-1, -1);
    QToolButton* right = window().ribMove[3];
    const QPoint middle = right->rect().center();
    // The first press, held for one read: one pixel to the right, too short a time for a repeat.
    play({{1, {}, right, middle, 1}});
    // The second press of a double click comes as a double-click event only.
    play({{1, {}, nullptr, {}, 1}});
    // The event is built by hand with the left button as both the cause and the state, as Qt
    // reports the second press of a double click. sendEvent returns after the handler has run, so
    // the move is complete when the position is read.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(middle), QPointF(right->mapToGlobal(middle)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(right, &second);
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2, object);
    // One pixel for the ordinary press and one for the double-click event. A button that answers
    // to press events alone would stop at 101.
    EXPECT_EQ(layerObject(object).values[0], 100 + 2);
}

// Object 1 is selected, object 2 is a rectangle and object 3 a text box. With the filter checked,
// one press has to pass over object 2 and select object 3.
TEST_F(DrawingToolOptionsTest, NextObjectWithTextBoxesCheckedVisitsOnlyTextBoxes) {
    select(addDrawingObject(kRectangle, 10, 10, 60, 40), 1);
    addDrawingObject(kRectangle, 80, 10, 120, 40);
    const int32_t textBox = addDrawingObject(kTextBox, 140, 10, 200, 40);
    window().Setup(-1, -1);
    window().chkTextboxes->click();
    play({{1, {}, window().ribNextObject[0], window().ribNextObject[0]->rect().center(), 1}});
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, textBox), 1);
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, 2), 0);
}

// Covers the delayed path from the edit box to the layer: an edit starts tmrTextEnter, and the
// objects change when it fires.
TEST_F(DrawingToolOptionsTest, TypedTextReachesBothTextBoxesWhenTheTimerFiresAndEmptyRemovesIt) {
    const int32_t first = addDrawingObject(kTextBox, 10, 10, 60, 40);
    const int32_t second = addDrawingObject(kTextBox, 80, 10, 130, 40);
    select(first, 2);
    select(second, 2);
    window().Setup(-1, -1);
    // The blanks around the text are deliberate: both boxes are expected to receive "Pump 3"
    // without them.
    window().Text1->setPlainText("  Pump 3 ");
    EXPECT_TRUE(window().tmrTextEnter->isActive());
    EXPECT_EQ(objectValue(first, tr10::kValueText), 0) << "nothing before the timer fires";
    ASSERT_TRUE(testing_support::waitUntil([] { return !window().tmrTextEnter->isActive(); }));
    for (int32_t n : {first, second}) {
        // The slot holds a number into the layer's text table, not the text, so it goes through
        // LayerText. Zero or less means that the object has no text.
        EXPECT_EQ(drawing_options::LayerText(objectValue(n, tr10::kValueText)), "Pump 3") << n;
    }
    window().Text1->setPlainText("");
    ASSERT_TRUE(testing_support::waitUntil([] { return !window().tmrTextEnter->isActive(); }));
    // Either of two results counts as removed: the text table has no entries left, or its first
    // entry is empty.
    EXPECT_EQ(GETUBDRAWINGTEXT(0) > 0 ? drawing_options::LayerText(1) : QString(), QString());
    EXPECT_LE(objectValue(first, tr10::kValueText), 0);
}

// Auto depends on the anchor: clearing the anchor has to uncheck and disable Auto, and store 0 for
// both in the tool, so that the next object drawn does not get one without the other.
TEST_F(DrawingToolOptionsTest, UncheckingAnchorUnderTheRectangleToolClearsAutoInTheTool) {
    Program().designInput.DrawingToolKind = kRectangle;
    Program().designInput.DrawingTool.AnchorToGrid = 1;
    Program().designInput.DrawingTool.AutoAdjustSize = 1;
    window().Setup(-1, -1);
    // Without this the later check for an unchecked box would also pass if Auto had been off from
    // the start.
    ASSERT_TRUE(window().chkLockToGrid[1]->isChecked());
    window().chkLockToGrid[0]->click();
    EXPECT_FALSE(window().chkLockToGrid[1]->isChecked());
    EXPECT_FALSE(window().chkLockToGrid[1]->isEnabled());
    EXPECT_EQ(Program().designInput.DrawingTool.AnchorToGrid, 0);
    EXPECT_EQ(Program().designInput.DrawingTool.AutoAdjustSize, 0);
}

TEST_F(DrawingToolOptionsTest, AChosenFontGivesEachTextBoxTheNearestOfItsSizes) {
    const int32_t large = addDrawingObject(kTextBox, 10, 10, 60, 40);
    const int32_t small = addDrawingObject(kTextBox, 80, 10, 130, 40);
    // Both sizes lie outside the offered range of 6 to 40: the nearest to 48 is 40 and the nearest
    // to 3 is 6. Each box is fitted from its own size, so the two stay different after the font
    // change.
    setValue(large, tr10::kValueFontSize, 48);
    setValue(small, tr10::kValueFontSize, 3);
    select(large, 2);
    select(small, 2);
    window().Setup(-1, -1);
    const int32_t liberation = shell::FindListItem(window().cmbTextFont[1], "Liberation Sans");
    // The font has to be installed on the machine that runs the test; a negative index means the
    // list does not have it.
    ASSERT_GE(liberation, 0);
    window().cmbTextFont[1]->setCurrentIndex(liberation);
    EXPECT_EQ(objectValue(large, tr10::kValueFontSize), 40) << "the largest size offered";
    EXPECT_EQ(objectValue(small, tr10::kValueFontSize), 6) << "the smallest size offered";
    EXPECT_EQ(drawing_options::FontTableName(objectValue(small, tr10::kValueFont)), "Liberation Sans");
    EXPECT_EQ(window().cmbTextSize->currentIndex(), -1) << "mixed sizes select none";
    // For a text box the kValueLineStyle slot holds the text height. It has to be worked out again
    // from the new font and size, or the box would keep the height of its old font.
    EXPECT_EQ(objectValue(small, tr10::kValueLineStyle),
              shell::FontTextHeight("Liberation Sans", 6, 0)) << "the text height follows";
}

// CopyDataKind stays 1 through both halves, so it is the tool alone that turns the Paste row off
// in the second.
TEST_F(DrawingToolOptionsTest, PasteRowFollowsTheCopyAndIsOffUnderATool) {
    Program().session.CopyDataKind = 1;
    window().Setup(-1, -1);
    EXPECT_TRUE(window().ribMenu[2]->isEnabled());
    Program().designInput.DrawingToolKind = kRectangle;
    window().Setup(-1, -1);
    EXPECT_FALSE(window().ribMenu[2]->isEnabled());
    EXPECT_FALSE(window().pnlMenu[2]->isEnabled());
}

// The command rows fire cut, copy, paste, delete and save as template
// through the main window's command bar, as no menu item does (without a
// caption); the Order buttons reorder the selection themselves.
TEST_F(DrawingToolOptionsTest, TheCommandRowsFireTheirMainCommandsAndTheOrderButtonsReorder) {
    shell::ConnectMainCommands(*m_window);
    std::vector<std::pair<void (*)(const CommandItem&), CommandItem>> runs;
    // The hook records the command instead of running it, so Cut and Delete leave the objects and
    // the selection in place for the rows after them.
    Program().seams.RunMainCommand = [&runs](void (*row)(const CommandItem&), const CommandItem& item) {
        runs.emplace_back(row, item);
    };
    addDrawingObject(kRectangle, 10, 10, 60, 40);
    const int32_t front = addDrawingObject(kRectangle, 80, 10, 120, 40);
    select(front, 1);
    Program().session.CopyDataKind = 1;
    window().Setup(-1, -1);
    // The position in this list is the pnlMenu row, so row 2, Paste, must give command 131.
    const std::array<int32_t, 5> commands = {129, 130, 131, 132, 137};
    for (size_t row = 0; row < commands.size(); ++row) {
        runs.clear();
        play({{1, {}, window().pnlMenu[row], window().pnlMenu[row]->rect().center(), 1}});
        ASSERT_EQ(runs.size(), 1u) << row;
        // Compares the function itself as well as the number, so a row that sends the right number
        // with another command's function fails.
        EXPECT_EQ(runs[0].first, shell::FindCommand(commands[row])->run) << row;
        EXPECT_EQ(runs[0].second.id, commands[row]) << row;
        EXPECT_TRUE(runs[0].second.caption.isEmpty()) << row;
    }
    runs.clear();
    const int32_t left = objectValue(front, 0);
    play({{1, {}, window().ribZorder[1], window().ribZorder[1]->rect().center(), 1}});
    // Objects are drawn in the order of their numbers. The selected object was number 2, so
    // finding its left edge in object 1 shows that it has moved behind the other.
    EXPECT_EQ(objectValue(1, 0), left) << "the selection is drawn first";
    EXPECT_TRUE(runs.empty());
}

// Once a text box is made the tool has ended and the window still shows the
// text box's page: what is typed there while no text box is highlighted is
// what the next boxes start with.
TEST_F(DrawingToolOptionsTest, TextTypedWhileNoTextBoxIsHighlightedStartsTheNextTextBoxes) {
    Program().Settings.zoomWindowEnabled = false;
    // The pane takes input while the main window is the active one, as a press in it makes it.
    const auto drawTextBox = [this](QPoint from, QPoint to) {
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
        editing::SelectDrawingTool(kTextBox);
        // The left button goes down at the first point for two reads and is held at the second for
        // four. tickThroughScript then runs the script to its end before the objects are counted.
        play({{1, {}, pane(), from, 2}, {1, {}, pane(), to, 4}});
        tickThroughScript();
        return GETUBDRAWINGOBJECTS(0);
    };
    drawTextBox({150, 120}, {260, 200});
    // The user leaves the new box's editor for the window, which commits the box.
    editing::CommitTextEdits();
    // The state this test is about: no tool is on, yet the page and its text field still belong to
    // text boxes.
    ASSERT_EQ(Program().designInput.DrawingToolKind, 0);
    ASSERT_EQ(window().windowTitle(), "Text Box");
    ASSERT_TRUE(window().Text1->isEnabled());
    QTest::keyClicks(window().Text1, "Pump 3");
    // Checked straight after the last key, without waiting for tmrTextEnter: with no text box
    // highlighted the text goes to the tool at once.
    EXPECT_EQ(Program().designInput.DrawingTool.Text, "Pump 3");
    const int32_t next = drawTextBox({420, 360}, {560, 440});
    EXPECT_EQ(drawing_options::LayerText(objectValue(next, tr10::kValueText)), "Pump 3");
}

// Esc ends the drawing tool whichever window has the keyboard: the options
// window, its text box too, which has no use for Esc (what was typed there
// stays the tool's text), and the library window, unless that window is
// marking symbols for copying, where Esc ends the marking alone.
TEST_F(DrawingToolOptionsTest, EscEndsTheToolFromTheWindowThatHasTheKeyboard) {
    struct Case {
        const char* name;
        // A function rather than a pointer, so that the widget is looked up when its case runs.
        std::function<QWidget*()> keyboard;
        bool marking;
        bool toolEnds;
    };
    // The library needs its symbols before one can be marked, and has to be shown before its list
    // can take the keyboard.
    m_library->LoadLibraryProcedure("Default Library", 0, true);
    m_library->show();
    const std::vector<Case> cases = {
        {"an options check box", [] { return static_cast<QWidget*>(window().chkLockToGrid[0]); }, false, true},
        {"the options text box", [] { return static_cast<QWidget*>(window().Text1); }, false, true},
        {"the library list", [this] { return static_cast<QWidget*>(m_library->lstLibraries); }, false, true},
        {"the library list, marking", [this] { return static_cast<QWidget*>(m_library->lstLibraries); }, true, false},
    };
    for (const Case& c : cases) {
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs)) << c.name;
        // Button 8 is the text-box tool, as the next line confirms. Each case starts with the tool
        // on and the options window shown.
        QTest::mouseClick(m_window->ribDrawingTool[8], Qt::LeftButton);
        ASSERT_EQ(Program().designInput.DrawingToolKind, kTextBox) << c.name;
        ASSERT_TRUE(window().isVisible()) << c.name;
        QWidget* keyboard = c.keyboard();
        // The window is made active before the widget is given the focus: hasFocus stays false for
        // a widget whose window is not the active one.
        keyboard->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(keyboard->window(), testing_support::kWaitDeadlineMs)) << c.name;
        keyboard->setFocus();
        ASSERT_TRUE(testing_support::waitUntil([keyboard] { return keyboard->hasFocus(); })) << c.name;
        // Typed in one case only. The text has to outlive that Esc and the cases after it, which
        // the last line of the test checks.
        if (keyboard == window().Text1) QTest::keyClicks(keyboard, "Pump");
        if (c.marking) {
            // Marking belongs to copy mode, so the mode is switched on first.
            m_library->SetLibraryCopyMode(true);
            m_library->MarkLibrarySymbol(2);
        }
        QTest::keyPress(keyboard, Qt::Key_Escape);
        // The poll runs while Esc is still down, as it can during a real key press. In the marking
        // case the key has already ended the marking, and the poll must not take the same press as
        // a reason to end the tool too.
        editing::PollDiagramKeys();
        QTest::keyRelease(keyboard, Qt::Key_Escape);
        // The tool, its button and the options window go together: all three are on or all three
        // are off. LibraryCopyMode is expected to be off in each case, as Esc ends the marking
        // where there was one.
        EXPECT_EQ(Program().designInput.DrawingToolKind == 0, c.toolEnds) << c.name;
        EXPECT_EQ(m_window->ribDrawingTool[8]->Value(), !c.toolEnds) << c.name;
        EXPECT_EQ(window().isVisible(), !c.toolEnds) << c.name;
        EXPECT_FALSE(m_library->LibraryCopyMode) << c.name;
        // Where Esc ended only the marking, the keyboard stays where it was.
        if (!c.toolEnds) {
            EXPECT_TRUE(keyboard->hasFocus()) << c.name;
        }
        // A tool left on ends as its released button ends it.
        if (Program().designInput.DrawingToolKind != 0) QTest::mouseClick(m_window->ribDrawingTool[8], Qt::LeftButton);
    }
    EXPECT_EQ(Program().designInput.DrawingTool.Text, "Pump");
}

// A window the user makes lower than its page scrolls: the scroll bar and
// the wheel, over the sections or over the bar, reach the rest.
TEST_F(DrawingToolOptionsTest, TheWidthIsFixedAndALowerWindowScrollsByTheBarAndTheWheel) {
    // Equal minimum and maximum fix the width at 2610 / 15, which is 174 pixels; the height is
    // left to the user.
    EXPECT_EQ(window().minimumWidth(), window().maximumWidth());
    EXPECT_EQ(window().width(), 2610 / 15);
    Program().designInput.DrawingToolKind = kTextBox;
    window().Setup(-1, -1);
    window().resize(window().width(), 120);
    // What does not fit is the bar's range: a page of 400 pixels in a window of 120 would give a
    // maximum of 280, where the page's lower edge meets that of the window.
    const int overflow = window().Picture2[0]->height() - window().height();
    ASSERT_GT(overflow, 0);
    EXPECT_EQ(window().VScroll1->maximum(), overflow);
    EXPECT_EQ(window().VScroll1->pageStep(), 25);
    window().VScroll1->setValue(10);
    // The bar's value is the number of pixels by which the page is moved up.
    EXPECT_EQ(window().Picture2[0]->y(), -10);
    // A notch over a section reaches the window, as no control there takes it.
    for (QWidget* under : {static_cast<QWidget*>(&window()), static_cast<QWidget*>(window().VScroll1)}) {
        window().VScroll1->setValue(0);
        // An angle of -120 is one notch of the wheel towards the user. It must move the page by 54
        // pixels, three rows of 18, the same over the bar as over the window.
        QWheelEvent down(QPointF(2, 2), QPointF(under->mapToGlobal(QPoint(2, 2))), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &down);
        EXPECT_EQ(window().Picture2[0]->y(), -54) << "three rows a notch over " << under->objectName().toStdString();
    }
    // Asks for less than the window allows: the height must stop at 750 / 15, which is 50 pixels.
    window().resize(window().width(), 10);
    EXPECT_GE(window().height(), 750 / 15);
    // Set to 1 beforehand, so that the 0 found below is the work of closing the window.
    Program().tables.ToolWindowPlacement[shell::kDrawingOptionsWindow].visible = 1;
    window().close();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(Program().tables.ToolWindowPlacement[shell::kDrawingOptionsWindow].visible, 0);
    // The window object has to survive its closing, since Program() still points to it and Setup
    // can be called on it again.
    EXPECT_NE(Program().windows.DrawingOptionsWindow, nullptr) << "hidden, not closed";
}

} // namespace
