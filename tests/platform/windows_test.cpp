#include "platform/user/windows.h"

#include "platform/gdi/device_context.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace platform::user;

TEST(WindowRegistry, RegisteredWindowsAreFoundByTheirIds) {
    const WindowKind kinds[] = {WindowKind::ListBox, WindowKind::Label, WindowKind::EditControl,
                                WindowKind::PictureBox};
    std::set<platform::Handle> ids;
    for (WindowKind kind : kinds) {
        const platform::Handle id = registerWindow(std::make_unique<Window>(kind));
        ASSERT_NE(id, 0);
        ids.insert(id);
        ASSERT_NE(findWindow(id), nullptr);
        EXPECT_EQ(findWindow(id)->kind(), kind);
    }
    EXPECT_EQ(ids.size(), 4u);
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
    EXPECT_TRUE(platform::gdi::deleteDC(dc)) << "a device context is not removed as a window";
}

} // namespace
