/*
 * Checks the registry that maps ids to windows and the functions that reach a window through its
 * id. registerWindow takes ownership of a Window and returns its id, which stays valid until
 * unregisterWindow. Ids have the same type as device context handles, so a lookup must tell the
 * two apart. Calls given an unsuitable id report it in their result, as -1, 0 or false, and change
 * nothing.
 */
#include "platform/user/windows.h"

#include "platform/gdi/device_context.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace platform::user;

TEST(WindowRegistry, RegisteredWindowsAreFoundByTheirIds) {
    const WindowKind kinds[] = {WindowKind::ListBox, WindowKind::Label, WindowKind::EditControl,
                                WindowKind::PictureBox, WindowKind::TopLevel};
    // A set drops duplicates, so its size matches the number of kinds only if every id is
    // different.
    std::set<platform::Handle> ids;
    for (WindowKind kind : kinds) {
        const platform::Handle id = registerWindow(std::make_unique<Window>(kind));
        ASSERT_NE(id, 0);
        ids.insert(id);
        ASSERT_NE(findWindow(id), nullptr);
        EXPECT_EQ(findWindow(id)->kind(), kind);
    }
    EXPECT_EQ(ids.size(), std::size(kinds));
    for (platform::Handle id : ids) {
        EXPECT_TRUE(unregisterWindow(id));
        EXPECT_EQ(findWindow(id), nullptr);
        EXPECT_FALSE(unregisterWindow(id)) << "an id is released once";
    }
}

TEST(WindowRegistry, OtherObjectsAndNoWindowAreRefused) {
    EXPECT_EQ(registerWindow(nullptr), 0);
    EXPECT_EQ(findWindow(0), nullptr);

    const platform::Handle dc = platform::gdi::createCompatibleDC(0);
    EXPECT_EQ(findWindow(dc), nullptr);
    EXPECT_FALSE(unregisterWindow(dc));
    // Deleting still succeeds, which shows that the refused unregisterWindow left the device
    // context alone.
    EXPECT_TRUE(platform::gdi::deleteDC(dc)) << "a device context is not removed as a window";
}

TEST(WindowRegistry, ListBoxesInsertAndDeleteLinesAtPositions) {
    const platform::Handle list = registerWindow(std::make_unique<Window>(WindowKind::ListBox));
    using Lines = std::vector<std::string>;
    EXPECT_EQ(listBoxLineCount(list), 0);
    // An insert returns the position the line got. The list grows from b to a, b, then a, b, d,
    // and at last a, b, c, d, since inserting at 2 pushes d down.
    EXPECT_EQ(listBoxInsertLine(list, 0, "b"), 0);
    EXPECT_EQ(listBoxInsertLine(list, 0, "a"), 0);
    EXPECT_EQ(listBoxInsertLine(list, -1, "d"), 2) << "-1 appends";
    EXPECT_EQ(listBoxInsertLine(list, 2, "c"), 2);
    EXPECT_EQ(listBoxInsertLine(list, 5, "past the end"), -1);
    EXPECT_EQ(listBoxInsertLine(list, -2, "before the start"), -1);
    EXPECT_EQ(findWindow(list)->lines(), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(listBoxLineCount(list), 4);

    // The last line goes first, then the first one, which leaves b and c at positions 0 and 1;
    // position 2 is therefore out of range below.
    EXPECT_TRUE(listBoxDeleteLine(list, 3));
    EXPECT_TRUE(listBoxDeleteLine(list, 0));
    EXPECT_FALSE(listBoxDeleteLine(list, 2));
    EXPECT_FALSE(listBoxDeleteLine(list, -1));
    EXPECT_EQ(findWindow(list)->lines(), (Lines{"b", "c"}));
    unregisterWindow(list);
}

TEST(WindowRegistry, TextGoesToAnyWindowAndLinesOnlyToListBoxes) {
    const platform::Handle label = registerWindow(std::make_unique<Window>(WindowKind::Label));
    setWindowText(label, "Log Is Running");
    EXPECT_EQ(findWindow(label)->text(), "Log Is Running");
    EXPECT_EQ(listBoxInsertLine(label, 0, "line"), -1);
    EXPECT_FALSE(listBoxDeleteLine(label, 0));
    // A window that is not a list box counts as having no lines, the same answer as for an empty
    // list box.
    EXPECT_EQ(listBoxLineCount(label), 0);
    EXPECT_TRUE(findWindow(label)->lines().empty());
    unregisterWindow(label);

    // No window: nothing happens.
    setWindowText(0, "lost");
    EXPECT_EQ(listBoxInsertLine(0, 0, "lost"), -1);
    EXPECT_EQ(listBoxLineCount(0), 0);
    EXPECT_FALSE(listBoxDeleteLine(0, 0));
}

TEST(WindowRegistry, ScreenAndClientPointsOfARegisteredWindow) {
    auto window = std::make_unique<Window>(WindowKind::PictureBox);
    // The origin is set before the move, after which the local pointer is empty.
    window->setClientOrigin({300, 120});
    const platform::Handle id = registerWindow(std::move(window));
    int32_t x = 310, y = 100;
    // The point is changed in place by subtracting the client origin: 310 - 300 = 10 and 100 - 120
    // = -20. A point above or left of the client area just turns negative.
    EXPECT_TRUE(screenToClient(id, x, y));
    EXPECT_EQ((std::array{x, y}), (std::array{10, -20}));
    EXPECT_FALSE(screenToClient(id + 1000, x, y));
    EXPECT_EQ((std::array{x, y}), (std::array{10, -20})) << "an unknown window leaves the point";
    // Adds the origin again, so the round trip must end at the starting point.
    EXPECT_TRUE(clientToScreen(id, x, y));
    EXPECT_EQ((std::array{x, y}), (std::array{310, 100}));
    EXPECT_FALSE(clientToScreen(id + 1000, x, y));
    EXPECT_EQ((std::array{x, y}), (std::array{310, 100})) << "an unknown window leaves the point";
    unregisterWindow(id);
}

} // namespace
