#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/base/drawn_icons.h"
#include "app/base/program_state.h"
#include "tests/support/widget_application.h"

#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Every control lies inside the window's fixed client area.
TEST(SymbolEditorWindow, ControlsLieInsideTheFixedWindow) {
    testing_support::ensureWidgetApplication();
    shell::Program().reset();
    frmSymbolEditor editor;
    EXPECT_EQ(editor.size(), QSize(9705 / 15, 7680 / 15));
    const QRect client = editor.rect();
    for (QWidget* control : editor.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow()) continue;
        EXPECT_TRUE(client.contains(control->geometry())) << control->objectName().toStdString();
    }
}

// A button's picture as a screen of ratio 1 shows it, and how many of its
// pixels are neither clear nor white.
QImage iconPicture(const QToolButton* button) {
    return button->icon().pixmap(button->iconSize(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}
int32_t inkOf(const QImage& picture) {
    int32_t ink = 0;
    for (int32_t y = 0; y < picture.height(); ++y) {
        for (int32_t x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) > 0 && (pixel & 0xFFFFFF) != 0xFFFFFF) ++ink;
        }
    }
    return ink;
}

// The tools show eleven different pictures, each drawing tool its object; the
// toolbar's theme icons turn the frame and the object with different arrows;
// the connection-point markers show our 12 x 12 picture.
TEST(SymbolEditorWindow, ButtonsAndMarkersShowTheirPictures) {
    testing_support::ensureWidgetApplication();
    shell::Program().reset();
    UseProgramIconTheme();
    frmSymbolEditor editor;
    std::vector<QImage> tools;
    for (const QToolButton* button : editor.SSRibbon1) {
        tools.push_back(iconPicture(button));
        EXPECT_TRUE(button->text().isEmpty()) << button->objectName().toStdString();
        EXPECT_GT(inkOf(tools.back()), 0) << button->objectName().toStdString();
    }
    for (size_t a = 0; a < tools.size(); ++a) {
        for (size_t b = a + 1; b < tools.size(); ++b) EXPECT_NE(tools[a], tools[b]) << "tools " << a << " and " << b;
    }
    for (const QToolButton* button : editor.ribToolBarButton) {
        if (button == nullptr) continue;
        EXPECT_GT(inkOf(iconPicture(button)), 0) << button->objectName().toStdString();
    }
    const auto toolBar = [&editor](size_t button) { return iconPicture(editor.ribToolBarButton[button]); };
    EXPECT_NE(toolBar(5), toolBar(7)) << "clockwise: the frame's arrow is not the object's";
    EXPECT_NE(toolBar(6), toolBar(8)) << "counter-clockwise: the frame's arrow is not the object's";
    EXPECT_NE(toolBar(5), toolBar(6));
    for (int32_t point = 1; point <= frmSymbolEditor::kConnectionPoints; ++point) {
        const QPixmap marker = editor.Image2[static_cast<size_t>(point)]->pixmap();
        EXPECT_EQ(marker.size(), QSize(12, 12)) << point;
        EXPECT_GT(inkOf(marker.toImage()), 0) << point;
    }
    editor.show();
    QDir().mkpath("/tmp/shots");
    editor.grab().save("/tmp/shots/symbol_editor_buttons.png");
}

} // namespace
