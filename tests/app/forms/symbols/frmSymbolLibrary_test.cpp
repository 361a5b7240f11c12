/*
 * Drives a real symbol library window through the shared window fixture. A test writes small
 * library files into a temporary place, loads one through the window's own controls, acts by menu
 * commands, clicks, keys or resizes, then reads the window's public state, its drawn cells and the
 * collected messages. The order matters: a file has to exist before load, and a redraw is asked
 * for by setting LibraryRedrawRequested and then carried out by CheckForUpdate. Symbol numbers and
 * positions count from 1, with 0 in LibrarySelection standing for no symbol. The last test needs
 * no window and pins three limits.
 */
#include "app/forms/symbols/frmSymbolLibrary.h"

#include "app/base/ini_values.h"
#include "app/base/standard_colors.h"
#include "app/symbols/symbol_editor_limits.h"
#include "app/symbols/symbol_editor_state.h"
#include "app/symbols/symbol_library_save.h"
#include "tests/app/forms/symbols/library_window_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/scripted_input.h"
#include "tr10.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <fstream>

namespace {

using library_window_tests::DrawnSymbol;
using library_window_tests::kGrey;
using library_window_tests::LibraryWindowTest;
using testing_support::InputStep;

// The whole title, compared for equality after a failed load, so that a leftover library name or
// fill percentage would show up.
constexpr char kNoLibrary[] = "Symbol Library (No Library Loaded)";

class SymbolLibraryWindow : public LibraryWindowTest {};

// The second argument of load picks the way the library is named: left out, the text is a
// description; 1 makes it a file name. "Other Library" is written second yet stands at index 0,
// which proves the sorting.
TEST_F(SymbolLibraryWindow, LoadsALibraryByDescriptionAndByFileName) {
    writeLibrary("lib.slb", contacts(3));
    writeLibrary("other.slb", contacts(2), "Other Library");
    load("Test Library");
    EXPECT_EQ(m_window->windowTitle(), "Symbol Library - Test Library,  1% Full");
    EXPECT_EQ(m_window->LibrarySymbolCount, 3);
    EXPECT_EQ(m_window->LibrarySelection[0], 1) << "the first symbol is current";
    EXPECT_EQ(m_window->lblSymbolName->text().trimmed(), "S1");
    EXPECT_TRUE(m_window->picSelectionFrame->isVisible());
    EXPECT_TRUE(m_window->GetMenuItemEnable(5));
    EXPECT_TRUE(m_window->ZoomPercentCombo->isEnabled());
    m_window->ClearLibrary();
    EXPECT_EQ(m_window->lstLibraries->itemText(0), "Other Library") << "the list is sorted";
    load("other.slb", 1);
    EXPECT_EQ(m_window->windowTitle(), "Symbol Library - Other Library,  1% Full");
    EXPECT_EQ(m_window->LibrarySymbolCount, 2);
    EXPECT_TRUE(messages().empty());
}

// No load, redraw or CheckForUpdate follows the save here, so the count going from 2 to 3 shows
// that the save itself reached the open window.
TEST_F(SymbolLibraryWindow, ASymbolSavedIntoTheLibraryShowsAtOnce) {
    writeLibrary("lib.slb", contacts(2));
    load("Test Library");
    // The editor's tables are sized before the object is appended to its working list; the class,
    // the class type and that one line are all the test gives the new symbol before it is saved.
    symbols::SizeSymbolEditorTables();
    shell::Program().symbols.CurrentSymbolClass = 24;
    shell::Program().symbols.CurrentSymbolClassType = 10;
    DrawingObjectShort line{};
    line.group = 1;
    line.kind = 2;
    symbols::AppendWorkingObject(symbols::EditorState(), line);
    ASSERT_EQ(symbols::SaveSymbolToLibrary(m_place.path("lib.slb"), "S9"), 0);
    EXPECT_EQ(m_window->LibrarySymbolCount, 3);
    EXPECT_EQ(m_window->LibraryDisplayCount, 3);
    EXPECT_TRUE(messages().empty());
}

TEST_F(SymbolLibraryWindow, AFailedLoadSaysWhyAndLeavesOnlyTheFileMenu) {
    writeLibrary("newer.slb", contacts(1), "Newer");
    const float version = 1.01f;
    // Opening with both in and out keeps the rest of the library; out alone would empty it. The
    // temporary stream closes at the end of the statement, so the four bytes at offset 75 are on
    // disk before the library is loaded.
    std::fstream(m_place.file("newer.slb"), std::ios::in | std::ios::out | std::ios::binary)
        .seekp(75)
        .write(reinterpret_cast<const char*>(&version), sizeof version);
    writeLibrary("cut.slb", contacts(2), "Cut");
    const int16_t tooMany = 9;
    // Two bytes at offset 188 are overwritten with 9 in the same way, leaving a file that opens
    // but cannot be read through. That gives the read error rather than the version message.
    std::fstream(m_place.file("cut.slb"), std::ios::in | std::ios::out | std::ios::binary)
        .seekp(188)
        .write(reinterpret_cast<const char*>(&tooMany), sizeof tooMany);
    struct Case {
        QString text;
        int32_t type;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"Lost Library", 0, "The library 'LOST LIBRARY' cannot be found."},
        {"Newer", 0,
         "The library you are trying to load was created with a version of The Trellisande program that is newer "
         "than the one that you are currently running and cannot be loaded. You will need to upgrade to a newer "
         "version of The Trellisande program before you can load this library."},
        {"Cut", 0, "Error reading the library [Cut]."},
    };
    // Every turn first loads a good library, so the checks prove that the failed load took that
    // one down again. Without it the empty title and disabled menus could simply be left from the
    // turn before.
    for (const Case& c : cases) {
        writeLibrary("lib.slb", contacts(2));
        load("Test Library");
        load(c.text, c.type);
        // This has to be an ASSERT: back() on an empty vector is undefined, so the test must stop
        // here if no message came.
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back(), c.message);
        EXPECT_EQ(m_window->windowTitle(), kNoLibrary) << c.message;
        EXPECT_TRUE(m_window->GetMenuItemEnable(1)) << c.message;
        // Menu 1 stays usable and 2 to 5 are switched off; together with the enabled library list
        // this leaves the user a way to choose another library.
        for (int32_t menu = 2; menu <= 5; ++menu) EXPECT_FALSE(m_window->GetMenuItemEnable(menu)) << c.message;
        EXPECT_FALSE(m_window->ZoomPercentCombo->isEnabled());
        EXPECT_TRUE(m_window->lstLibraries->isEnabled());
        EXPECT_EQ(m_window->LibrarySelection[0], 0);
    }
    m_window->ClearLibrary();
    load("gone.slb", 1);
    EXPECT_EQ(messages().back(), "The library 'GONE.SLB' cannot be found.");
    // A library whose file went after it was chosen.
    shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].name = "gone.slb";
    shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].extra = "Gone";
    // This path takes the library from the recent file slot instead of the list. The message names
    // it by the slot's extra text in upper case, so "Gone" becomes GONE, where the load by file
    // name above reported GONE.SLB.
    EXPECT_EQ(m_window->LoadLibraryInSymbolLibrary(-1, -1, 0), -1);
    EXPECT_EQ(messages().back(), "The library GONE cannot be found.");
    EXPECT_EQ(m_window->windowTitle(), kNoLibrary);
}

TEST_F(SymbolLibraryWindow, AnEmptyLibraryShowsNoCellAndNoFrame) {
    writeLibrary("lib.slb", {});
    load("Test Library");
    EXPECT_EQ(m_window->windowTitle(), "Symbol Library - Test Library,  0% Full");
    EXPECT_FALSE(m_window->picSelectionFrame->isVisible());
    EXPECT_EQ(m_window->LibrarySelection[0], 0);
    // Both points lie inside the area the first 38-pixel cell would take, one close to its corner
    // and one near its middle. Equal colours mean that no picture was drawn there.
    const QImage picture = cells();
    EXPECT_EQ(picture.pixel(2, 2), picture.pixel(20, 20));
}

TEST_F(SymbolLibraryWindow, ACellIsItsOutlineAndItsCentredPicture) {
    writeLibrary("lib.slb", {{"Coil", 18, 24}, {"Contact", 10, 24}});
    load("Test Library");
    const int32_t cell = 38;
    const QImage drawn = cells();
    // The second cell drawn again by hand on a grey picture of the same size;
    // the picture's corner is 19 - 15.5 = 3.5 from the cell's, rounded to 4.
    PictureBox expected(9, nullptr);
    expected.resize(drawn.size());
    expected.Surface();
    expected.setBackColor(kGrey);
    const auto dc = static_cast<int32_t>(expected.hDC());
    // With 38-pixel cells the second one starts at x = 38, so its outline runs from 39 to 2 * 38 -
    // 2 = 74 across and from 1 to 36 down, one pixel inside the cell.
    RECTANGLEABS(dc, cell + 1, 1, 2 * cell - 2, cell - 2, shell::QBColor(4), 0, 1);
    // The ranges are indexed from 0, so entry 1 belongs to the second symbol, "Contact".
    const symbols::PictureRange range = m_window->LibraryPictureRanges[1];
    DRAWSYMBOLFROMDATA(dc, 1, GETLIBPICDATAARRAYPTR(), m_window->PictureCommandCount, range.first, range.last, cell + 4,
                       4, 0, 1, -1, 0, 1.0f, -1, -1);
    // Just the second cell is compared, as the hand-drawn picture holds nothing else. The first
    // cell's outline is checked by the colour of one pixel below.
    EXPECT_EQ(drawn.copy(cell, 0, cell, cell), expected.Surface().copy(cell, 0, cell, cell));
    EXPECT_EQ(platform::gdi::fromPixel(drawn.pixel(1, 1)), static_cast<uint32_t>(shell::QBColor(2)))
        << "motors' colour";

    shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, "Windows", "Symbol Library Show Class Colors",
                         "False");
    // The changed setting shows once the cells are drawn again. The second cell's outline, colour
    // 4 in the comparison above, is then expected in colour 0.
    m_window->LibraryRedrawRequested = true;
    m_window->CheckForUpdate();
    EXPECT_EQ(platform::gdi::fromPixel(cells().pixel(cell + 1, 1)), static_cast<uint32_t>(shell::QBColor(0)));
}

TEST_F(SymbolLibraryWindow, ScrollingByRowsDrawsWhatAFullRedrawDraws) {
    writeLibrary("lib.slb", contacts(18));
    load("Test Library");
    ASSERT_EQ(m_window->LibraryCellsAcross, 4);
    ASSERT_EQ(m_window->LibraryRowsShown, 2);
    ASSERT_TRUE(m_window->VScroll1->isEnabled());
    // Eighteen symbols in rows of four make five rows, the last one holding two. With two rows
    // shown the top row can be 0 to 3.
    EXPECT_EQ(m_window->VScroll1->maximum(), 3);
    // The order gives steps of one and of two rows in both directions: +1, +2, -1, -2, +1, +1.
    // With two rows shown, a two-row step has no row in common with the picture before, while a
    // one-row step keeps one.
    for (const int value : {1, 3, 2, 0, 1, 2}) {
        m_window->VScroll1->setValue(value);
        // The scrolled picture is taken before the full redraw is requested; taken later, it would
        // be compared with itself.
        const QImage scrolled = cells();
        m_window->LibraryRedrawRequested = true;
        m_window->CheckForUpdate();
        EXPECT_EQ(scrolled, cells()) << "to row " << value;
        EXPECT_EQ(m_window->FirstShownPosition, value * 4 + 1);
    }
}

TEST_F(SymbolLibraryWindow, ZoomStepsAddInSinglePrecisionWithinTheLimits) {
    writeLibrary("lib.slb", contacts(5));
    load("Test Library");
    // Command 43 sets 100%, which is also the upper limit, hence the disabled zoom-in button.
    // Command 41 goes one step of a tenth down, and command 51 is the 20% entry at the other end.
    fire(43);
    EXPECT_EQ(m_window->LibraryZoom, 1.0f);
    EXPECT_FALSE(m_window->cmdZoomIn->isEnabled());
    for (int n = 0; n < 8; ++n) fire(41);
    // Exactly 0.2f is expected although repeated subtraction in single precision drifts; the lower
    // limit catches the last step.
    EXPECT_EQ(m_window->LibraryZoom, 0.2f);
    EXPECT_FALSE(m_window->cmdZoomOut->isEnabled());
    openMenu(4);
    EXPECT_TRUE(checked(51));
    EXPECT_EQ(m_window->ZoomPercentCombo->currentText(), "20%");
    fire(43);
    fire(41);
    fire(41);
    // Taking 0.1f twice from 1.0f in single precision gives 0.79999995f, not 0.8f. The combo box
    // rounds this to 80%, but none of the zoom entries 43 to 51 is checked. Comparing with 0.8f
    // here would fail.
    EXPECT_EQ(m_window->LibraryZoom, 0.79999995f);
    EXPECT_EQ(m_window->ZoomPercentCombo->currentText(), "80%");
    openMenu(4);
    for (int32_t id = 43; id <= 51; ++id) EXPECT_FALSE(checked(id)) << id;
    // The return value is the zoom in force before the call, or 0.0f if nothing changed, as the
    // second call shows. At 0.5 the 38-pixel cell shrinks to 19.
    EXPECT_EQ(m_window->ZoomLibraryProcedure(0.5f, 1, 1), 0.79999995f);
    EXPECT_EQ(m_window->PRV_GridCellBoxSize, 19);
    EXPECT_EQ(shell::Program().Settings.symbolLibraryZoom, 0.5f) << "kept for the settings";
    EXPECT_EQ(m_window->ZoomLibraryProcedure(0.5f, 1, 1), 0.0f) << "no change";
    // Qt sends textActivated when the user picks an entry, not when code sets the current one, so
    // the test emits it directly. The cell becomes 38 * 0.7 = 26.6, rounded to 27.
    m_window->ZoomPercentCombo->textActivated("70%");
    EXPECT_EQ(m_window->PRV_GridCellBoxSize, 27);
}

TEST_F(SymbolLibraryWindow, TheWindowKeepsRoomForACellAndItsSmallestSize) {
    writeLibrary("lib.slb", contacts(5));
    load("Test Library");
    m_window->resize(60, 130);
    m_window->ZoomLibraryProcedure(1.0f, -1, 1);
    // A width of 60 set by code is widened by the zoom call to 71, which is one 38-pixel cell and
    // 33 pixels for the rest.
    EXPECT_EQ(m_window->width(), 71);
    // The user drags the window's border: the size arrives from the window system.
    m_window->windowHandle()->resize(100, 50);
    // The new size arrives as an event, so the correction to the smallest size happens during this
    // call.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window->size(), QSize(302, 122));
}

TEST_F(SymbolLibraryWindow, RestoringFromMaximisedBringsBackTheFirstPosition) {
    writeLibrary("lib.slb", contacts(18));
    load("Test Library");
    m_window->VScroll1->setValue(2);
    // Row 2 with four cells across starts at position 2 * 4 + 1 = 9, the value that must come back
    // after restoring.
    ASSERT_EQ(m_window->FirstShownPosition, 9);
    m_window->showMaximized();
    QCoreApplication::processEvents();
    m_window->CheckForUpdate();
    EXPECT_EQ(m_window->FirstShownPosition, 1) << "everything fits the maximised window";
    m_window->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window->FirstShownPosition, 9);
    // The position is already back while the redraw is still pending; the cells follow at the next
    // CheckForUpdate.
    EXPECT_TRUE(m_window->LibraryRedrawRequested);
}

TEST_F(SymbolLibraryWindow, EscapeInAControlEndsTheMarking) {
    writeLibrary("lib.slb", contacts(4));
    load("Test Library");
    m_window->activateWindow();
    // Keyboard focus works in the active window, so the test waits for activation before it sends
    // Escape to the library list. The key goes to that control, not to the cells.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
    testing_support::ScriptedInput input;
    input.play({{1, {platform::user::VK_SHIFT}, m_window->Picture1, cellPoint(2), 2}});
    ASSERT_TRUE(m_window->LibraryCopyMode);
    m_window->lstLibraries->setFocus();
    QTest::keyClick(m_window->lstLibraries, Qt::Key_Escape);
    EXPECT_FALSE(m_window->LibraryCopyMode);
    // Ending the marking drops the marked symbol 2 and leaves the current symbol 1 as it was.
    EXPECT_EQ(m_window->LibrarySelection, std::vector<int32_t>{1});
}

TEST_F(SymbolLibraryWindow, WholeCellsGiveTheWindowsWidthAndHeight) {
    // Of 200 pixels, five whole 38-pixel cells fit (190), and 35 pixels are added for the rest,
    // giving 225.
    EXPECT_EQ(m_window->AdjustLibFormWidth(200), 5 * 38 + 17 + 18);
    const int32_t frame = m_window->frameGeometry().height() - m_window->height();
    const int32_t combo = m_window->lstLibraries->height();
    // The integer division has to come before the multiplication, as it drops the part of a cell
    // that does not fit. With a combo box 24 pixels high, 171 / 38 is 4, so the height is frame +
    // 152 + 24 + 11.
    EXPECT_EQ(m_window->AdjustLibFormHeight(200), frame + (200 - combo - 5) / 38 * 38 + combo + 11);
}

TEST_F(SymbolLibraryWindow, ShiftMarksAPlainClickOnlyEndsMarkingAndAMarkTwiceRestores) {
    writeLibrary("lib.slb", contacts(6));
    load("Test Library");
    const QImage before = cells();
    testing_support::ScriptedInput input;
    input.play({{1, {platform::user::VK_SHIFT}, m_window->Picture1, cellPoint(2), 2},
                {1, {platform::user::VK_SHIFT}, m_window->Picture1, cellPoint(3), 2}});
    EXPECT_TRUE(m_window->LibraryCopyMode);
    // The current symbol stays first and the marks follow in the order they were clicked.
    EXPECT_EQ(m_window->LibrarySelection, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(m_window->PressedLibrarySymbol, -1);
    EXPECT_NE(cells(), before);
    // Fill mode and a rung are set so that a plain click would have something to place. The
    // pending calls are cleared first, so that the empty list at the end speaks for this click
    // alone.
    m_window->LibraryFillCellMode = true;
    m_window->AutoSetRung = 2;
    shell::ClearPendingCalls();
    input.play({{1, {}, m_window->Picture1, cellPoint(4), 2}});
    EXPECT_FALSE(m_window->LibraryCopyMode);
    EXPECT_EQ(m_window->LibrarySelection, std::vector<int32_t>{1}) << "the click only ended the marking";
    EXPECT_EQ(cells(), before) << "each mark inverted back";
    EXPECT_EQ(shell::PendingCalls(), std::vector<std::string>{}) << "its release placed nothing";
}

TEST_F(SymbolLibraryWindow, LooksAsItShouldAtItsDefaultSize) {
    writeLibrary("lib.slb", {{"Motor", 18},
                             {"Contact NO", 10},
                             {"Contact NC", 10},
                             {"Coil", 18},
                             {"Switch", 10},
                             {"Lamp", 18},
                             {"Relay", 10},
                             {"Timer", 18},
                             {"Horn", 10},
                             {"Fuse", 10},
                             {"Meter", 18}});
    // The library is cleared and the window sized before loading, so the pictures start from a
    // known 567 by 236 window. The saved images are for looking at; the one value checked is the
    // zoom of 0.5 after command 48.
    m_window->ClearLibrary();
    m_window->resize(567, 236);
    load("Test Library");
    m_window->lstLibraries->setCurrentIndex(0);
    m_window->CheckForUpdate();
    save(m_window.get(), "zoom-100");
    testing_support::ScriptedInput input;
    input.play({{1, {platform::user::VK_SHIFT}, m_window->Picture1, cellPoint(3), 2},
                {1, {platform::user::VK_SHIFT}, m_window->Picture1, cellPoint(5), 2}});
    save(m_window.get(), "mark");
    // The marks are taken away before zooming, so that they do not appear in the pictures that
    // follow.
    m_window->ResetCopySelections();
    fire(48);
    EXPECT_EQ(m_window->LibraryZoom, 0.5f);
    save(m_window.get(), "zoom-50");
    fire(43);
    fire(61);
    fire(62);
    fire(66);
    save(m_window.get(), "categories");
}

// The cell test relies on the first value: half of 31 is the 15.5 taken from the cell's middle at
// 19 to place the picture. A change to any of these constants has to be made here too.
TEST(SymbolEditorLimits, AreTheSymbolBoxTheObjectsAndTheFrameTable) {
    EXPECT_EQ(symbols::SymbolGridSize, 31);
    EXPECT_EQ(symbols::MaxObjectsPerFrame, 200);
    EXPECT_EQ(symbols::FrameTableEntries, 65);
}

} // namespace
